#include <gtest/gtest.h>

#include <QUrlQuery>

#include <functional>

#include "../CatalogueTest.h"
#include "data/cms/feeds/VelmoraServiceUriHelper.h"

namespace rewinda::testing {
namespace {

using data::UriEncoder;
using data::VelmoraCmsSettings;
using H = data::VelmoraServiceUriHelper;

QString Encoded(const QUrl& url) {
    return url.toString(QUrl::FullyEncoded);
}

class FeedUriTest : public CatalogueTest {};

TEST_F(FeedUriTest, FeedTemplatesOnTheCatalogueRoot) {
    const QString root = kOrigin + QStringLiteral("/pmlsd/");
    const struct {
        std::function<QUrl()> build;
        const char* path;
    } cases[] = {
        {[] { return H::GetAtoZUri(); }, "atoz.atom"},
        {[] { return H::GetAtoZLetterUri(QStringLiteral("B")); }, "atoz/b/rewinda.atom"},
        {[] { return H::GetAtoZLetterUri(QStringLiteral("0-9")); }, "atoz/0-9/rewinda.atom"},
        {[] { return H::GetCatchUpUri(QStringLiteral("2016/01/05")); },
         "rewinda/episode-list/date/2016/01/05.atom"},
        {[] { return H::GetBrandLink(QStringLiteral("the-show")); }, "the-show.atom"},
        {[] { return H::GetBrandEpisodesUri(QStringLiteral("the-show")); }, "the-show/rewinda.atom"},
        {[] { return H::GetBrandEpisodesUri(QString()); }, "/rewinda.atom"},
        {[] { return H::GetBrandPeopleAlsoWatchedUri(QStringLiteral("the-show")); },
         "the-show/rewinda/recommendations.atom"},
        {[] { return H::GetSearchUri(UriEncoder().UrlEncode(QStringLiteral("red dwarf"))); },
         "search/Rewinda/red%20dwarf.atom"},
        {[] { return H::QzRecommendsUri(); }, "collections/rewinda-recommends/rewinda.atom"},
        {[] { return H::CollectionsUri(); }, "collections/xbox-collections/rewinda.atom"},
        {[] { return H::CollectionsFlattenedUri(); }, "collections/xbox-collections/flattened/rewinda.atom"},
        {[] { return H::GenresUri(); }, "tags.atom"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Encoded(c.build()), root + QString::fromLatin1(c.path));
    }
}

TEST_F(FeedUriTest, NamesFromFeedsStayOnePathSegment) {
    // A web-safe name from a feed cannot climb out of its segment or add a query.
    EXPECT_EQ(Encoded(H::GetBrandEpisodesUri(QStringLiteral("../admin?x=1#y"))),
              kOrigin + QStringLiteral("/pmlsd/..%2Fadmin%3Fx%3D1%23y/rewinda.atom"));
    EXPECT_EQ(Encoded(H::GetAtoZLetterUri(QStringLiteral("A/B"))),
              kOrigin + QStringLiteral("/pmlsd/atoz/a%2Fb/rewinda.atom"));
    EXPECT_EQ(Encoded(H::GetCatchUpUri(QStringLiteral("2016/01/0?5"))),
              kOrigin + QStringLiteral("/pmlsd/rewinda/episode-list/date/2016/01/0%3F5.atom"));
}

TEST_F(FeedUriTest, TextDocumentsOnTheRegistrationRoot) {
    EXPECT_EQ(Encoded(H::QzFaqTextService()), kOrigin + QStringLiteral("/xbox/faq.txt"));
    EXPECT_EQ(Encoded(H::QzTandCTextService()), kOrigin + QStringLiteral("/xbox/tandc.txt"));
    EXPECT_EQ(Encoded(H::QzContactUsTextService()), kOrigin + QStringLiteral("/xbox/privacy.txt"));
    EXPECT_EQ(Encoded(H::QzPrivacyPolicyTextService()), kOrigin + QStringLiteral("/web/help/contact-us"));
}

TEST_F(FeedUriTest, TheNextAddressFollowsAChangedRoot) {
    VelmoraCmsSettings::SetVelmoraPmlsdServiceRoot(QStringLiteral("https://other.example/feeds/"));
    EXPECT_EQ(Encoded(H::GenresUri()), QStringLiteral("https://other.example/feeds/tags.atom"));
}

TEST(UriEncoderTest, EncodesEverythingButUnreservedAndDecodesBack) {
    const UriEncoder encoder;
    EXPECT_EQ(encoder.UrlEncode(QStringLiteral("a b/c+d~e_f.g-h")), QStringLiteral("a%20b%2Fc%2Bd~e_f.g-h"));
    EXPECT_EQ(encoder.UrlEncode(QStringLiteral("Café & co")), QStringLiteral("Caf%C3%A9%20%26%20co"));
    EXPECT_EQ(encoder.UrlDecode(QStringLiteral("Caf%C3%A9+%26%2fx")), QStringLiteral("Café+&/x"));
    EXPECT_TRUE(encoder.UrlEncode(QString()).isNull());
}

}  // namespace
}  // namespace rewinda::testing
