/*
 * Pins down the exact advert addresses built by the in-stream and on-page services. In-stream
 * requests are made from an asset's advert data and a visitor id, with one slot for each break;
 * on-page requests are made from a page, brand or collection name and an image size. Whole strings
 * are compared wherever possible, because parameter order, separators and encoding are all part of
 * the expected result. Missing data usually gives an empty address, while a missing service or
 * collection throws.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "../CatalogueTest.h"
#include "data/cms/ads/CmsQzInStreamAdvertisingService.h"
#include "data/cms/ads/CmsQzOnPageAdvertisingService.h"
#include "support/FakeSignInService.h"

namespace rewinda::testing {
namespace {

using namespace data;
using Size = SupportedCollectionSponsorImageDimensions;

// The address with its random page-view number replaced by "V", so that it can be compared.
QString Stable(const QUrl& url) {
    // Only digits match, so a malformed number would stay in the text and fail the comparison.
    static const QRegularExpression pvrn(QStringLiteral("pvrn=[0-9]+"));
    return url.toString(QUrl::FullyEncoded).replace(pvrn, QStringLiteral("pvrn=V"));
}

// A null type becomes a null string, which the slot rule treats differently from an empty one.
AdvertBreakInformation Break(const char* type, int offset) {
    AdvertBreakInformation adBreak;
    adBreak.SetType(type ? QString::fromLatin1(type) : QString());
    adBreak.SetBreakOffset(offset);
    return adBreak;
}

class AdvertisingUriTest : public CatalogueTest {
protected:
    // The values are chosen to show encoding: the asset id contains slashes and the section id a
    // space. The duration is text, as the tests also need one that isn't a number.
    std::shared_ptr<AssetAdvertInformation> Adverts(QList<AdvertBreakInformation> breaks,
                                                    const char* duration = "1800") {
        auto adverts = std::make_shared<AssetAdvertInformation>();
        adverts->SetFwNetworkId(99);
        adverts->SetFwAssetId(QStringLiteral("1/2345/0012"));
        adverts->SetSiteSectionId(QStringLiteral("episode section"));
        adverts->SetDuration(QString::fromLatin1(duration));
        adverts->Breaks() = breaks;
        return adverts;
    }
    // Returns what follows the guid value. The 6 is the length of "&guid=", and the visitor id's
    // length is added to it, so this works only for requests made for "device-7".
    QString Slots(const QUrl& url) const {
        const QString text = url.toString(QUrl::FullyEncoded);
        return text.mid(text.indexOf(QStringLiteral("&guid=")) + 6 + QStringLiteral("device-7").size());
    }

    // Declared before inStream, whose initialiser uses it; tests change the sign-in state through
    // this shared object after the service has been built.
    std::shared_ptr<FakeSignInService> signIn = std::make_shared<FakeSignInService>();
    CmsQzInStreamAdvertisingService inStream{signIn};
    CmsQzOnPageAdvertisingService onPage;
};

TEST_F(AdvertisingUriTest, InStreamRequestWithOneSlotPerBreak) {
    // Break offsets are milliseconds and come out as seconds, so 600000 becomes tpos=600. The
    // number in slid counts all slots from 0, while cpsq counts midrolls only, from 1: the break
    // at 1200000 is midroll2 with cpsq=2.
    const auto adverts =
        Adverts({Break("pre", 0), Break("cen", 600000), Break("cen", 1200000), Break("post", 1800000)});
    const QUrl url = inStream.GetInStreamAdsUri(QStringLiteral("device-7"), adverts);
    EXPECT_EQ(
        url.toString(QUrl::FullyEncoded),
        kOrigin + QStringLiteral("/ad/g/1?nw=99&flag=+exvt+sltp+qtcb&metr=1031&resp=xml&caid=1%2F2345%2F0012"
                                 "&csid=rewinda_player_section&vdur=1800&prof=481516%3Arewinda_console_live"
                                 "&vcid=device-7;&_fw_vcid2=481516:device-7&guid=device-7"
                                 ";slid=preroll0&tpos=0&tpcl=preroll&ptgt=a"
                                 ";slid=midroll1&tpos=600&tpcl=midroll&ptgt=a&cpsq=1"
                                 ";slid=midroll2&tpos=1200&tpcl=midroll&ptgt=a&cpsq=2"
                                 ";slid=postroll3&tpos=1800&tpcl=postroll&ptgt=a"));
    // The counters start again for every request.
    EXPECT_EQ(inStream.GetInStreamAdsUri(QStringLiteral("device-7"), adverts), url);
}

TEST_F(AdvertisingUriTest, SlotKinds) {
    // The type decides the slot, whatever the offset: "PRE" at 9000 is still a preroll. Case is
    // ignored, a null type means preroll, and an empty or unknown type means midroll. Seconds are
    // cut towards zero, so 1999 gives 1 and -1500 gives -1.
    const struct {
        const char* type;
        int offset;
        const char* slot;
    } cases[] = {
        {nullptr, 0, ";slid=preroll0&tpos=0&tpcl=preroll&ptgt=a"},
        {"", 5000, ";slid=midroll0&tpos=5&tpcl=midroll&ptgt=a&cpsq=1"},
        {"PRE", 9000, ";slid=preroll0&tpos=9&tpcl=preroll&ptgt=a"},
        {"odd", -1500, ";slid=midroll0&tpos=-1&tpcl=midroll&ptgt=a&cpsq=1"},
        {"Post", 1999, ";slid=postroll0&tpos=1&tpcl=postroll&ptgt=a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            Slots(inStream.GetInStreamAdsUri(QStringLiteral("device-7"), Adverts({Break(c.type, c.offset)}))),
            QString::fromLatin1(c.slot));
    }
}

TEST_F(AdvertisingUriTest, VisitorDurationAndAbsentInputs) {
    // For a signed-in user the account's id replaces the device id in all three visitor fields.
    signIn->signedIn = true;
    signIn->token = std::make_shared<UserToken>();
    signIn->token->SetUserUuid(QStringLiteral("uuid-42"));
    QString url = inStream.GetInStreamAdsUri(QStringLiteral("device-7"), Adverts({Break("pre", 0)}, "30:00"))
                      .toString(QUrl::FullyEncoded);
    EXPECT_TRUE(url.contains(QStringLiteral("&vcid=uuid-42;&_fw_vcid2=481516:uuid-42&guid=uuid-42;")));
    EXPECT_FALSE(url.contains(QStringLiteral("device-7")));
    // "30:00" is not a plain number, so the duration is sent as 0.
    EXPECT_TRUE(url.contains(QStringLiteral("&vdur=0&")));
    // Still signed in but without a token: the visitor fields are left empty and do not fall back
    // to the device id.
    signIn->token.reset();
    url = inStream.GetInStreamAdsUri(QStringLiteral("device-7"), Adverts({Break("pre", 0)})).toString();
    EXPECT_TRUE(url.contains(QStringLiteral("&vcid=;&_fw_vcid2=481516:&guid=;")));

    // Without breaks there is no slot to ask for, so no request is made.
    EXPECT_TRUE(inStream.GetInStreamAdsUri(QStringLiteral("d"), Adverts({})).isEmpty());
    EXPECT_TRUE(inStream.GetInStreamAdsUri(QStringLiteral("d"), nullptr).isEmpty());
    EXPECT_TRUE(inStream.GetOnPauseAdUri(nullptr).isEmpty());
    EXPECT_THROW(CmsQzInStreamAdvertisingService(nullptr), ArgumentNullException);
}

TEST_F(AdvertisingUriTest, PauseImage) {
    // The pause slot is fixed, so an empty break list still gives an address. This request carries
    // the asset's own section, with its space encoded, where the in-stream one uses a fixed
    // section.
    EXPECT_EQ(
        Stable(inStream.GetOnPauseAdUri(Adverts({}))),
        kOrigin + QStringLiteral("/ad/g/1?nw=99&resp=ad&caid=1%2F2345%2F0012&csid=episode%20section&vdur=1800"
                                 "&prof=g_image2&pvrn=V;;slid=pauseAd&tpos=0&tpcl=pause_midroll&ptgt=a"));
}

TEST_F(AdvertisingUriTest, SponsorshipImages) {
    // On-page requests use this network number, not the 99 from the asset's advert data.
    const QString head = kOrigin + QStringLiteral("/ad/g/1?nw=481516");
    EXPECT_EQ(
        Stable(onPage.GetConsoleSponsorshipUri()),
        head + QStringLiteral(
                   "&csid=rewinda_app_section/home&pvrn=V&resp=ad;;ptgt=s&envp=g_image2&slid=1&w=127&h=58"));
    EXPECT_EQ(
        Stable(onPage.GetAppSponsorshipUri(400, 144)),
        head + QStringLiteral("&csid=rewinda_app_section/home&pvrn=V&resp=ad;;ptgt=s&envp=481516:g_image2"
                              "&slid=1&w=400&h=144"));
    // The asset id adds a caid parameter with its slash encoded, while the slashes that divide the
    // section path stay as they are.
    EXPECT_EQ(
        Stable(onPage.GetBrandSponsorshipUri(QStringLiteral("the-show"), QStringLiteral("1/2"), 156, 116)),
        head +
            QStringLiteral("&caid=1%2F2&csid=rewinda_app_section/programmes/the-show&pvrn=V&resp=ad;;ptgt=s"
                           "&envp=481516:g_image2&slid=1&w=156&h=116"));
    auto episode = std::make_shared<EpisodeModel>();
    episode->SetWebSafeBrandNameString(QStringLiteral("show{0}&x"));
    // A name is a value, never part of the format: braces and separators are carried, encoded.
    EXPECT_EQ(
        Stable(onPage.GetBrandSponsorshipUri(episode)),
        head + QStringLiteral("&csid=rewinda_app_section/programmes/show%7B0%7D%26x&pvrn=V&resp=ad;;ptgt=s"
                              "&envp=g_image2&slid=1&w=156&h=116"));
    // The typed null pointer selects the overload that takes an episode.
    EXPECT_TRUE(onPage.GetBrandSponsorshipUri(std::shared_ptr<EpisodeModel>()).isEmpty());
    // The other comparisons hide the page-view number, so its presence as digits is checked here
    // on the unaltered address.
    EXPECT_TRUE(onPage.GetConsoleSponsorshipUri().query().contains(
        QRegularExpression(QStringLiteral("pvrn=[0-9]+&"))));
}

TEST_F(AdvertisingUriTest, CollectionSponsorship) {
    auto collection = std::make_shared<CollectionModel>();
    collection->SetWebSafeName(QStringLiteral("summer-box-sets"));
    EXPECT_EQ(Stable(onPage.GetCollectionSponsorshipUri(collection, Size::w100xh56)),
              kOrigin + QStringLiteral(
                            "/ad/g/1?nw=481516&csid=rewinda_app_section/pmlsd/collections/summer-box-sets"
                            "&pvrn=V&resp=ad;;ptgt=s&envp=g_image2&slid=1&w=100&h=56"));
    // Only 100x56 and 156x116 give an address here; the two other sizes below give an empty one.
    EXPECT_TRUE(Stable(onPage.GetCollectionSponsorshipUri(collection, Size::w156xh116))
                    .endsWith(QStringLiteral("&w=156&h=116")));
    EXPECT_TRUE(onPage.GetCollectionSponsorshipUri(collection, Size::w76xh67).isEmpty());
    EXPECT_TRUE(onPage.GetCollectionSponsorshipUri(collection, Size::w200xh113).isEmpty());
    // A collection without a name gives an empty address, but a null collection is treated as a
    // caller's error and throws.
    collection->SetWebSafeName(QString());
    EXPECT_TRUE(onPage.GetCollectionSponsorshipUri(collection, Size::w156xh116).isEmpty());
    EXPECT_THROW(onPage.GetCollectionSponsorshipUri(nullptr, Size::w156xh116), ArgumentNullException);
}

}  // namespace
}  // namespace rewinda::testing
