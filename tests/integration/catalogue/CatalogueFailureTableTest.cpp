/*
 * Checks, for one catalogue operation after another, what the caller sees when its feed fails.
 * Rows() builds a table of operations, each with the stub path to break, whether an error page is
 * announced, and how the failure is reported. Check() puts a fault on that path, starts the
 * operation, pumps the event loop and compares the number of sends, announcements, failure
 * callbacks and results with the row. The tests run the table with server errors, which are
 * resent, and with unreadable replies, which are not; the last one lets a feed recover in time.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CatalogueStubFixture.h"
#include "data/cms/assets/CmsAssetDataProvider.h"
#include "data/cms/feeds/VelmoraServiceUriHelper.h"
#include "data/cms/providers/CmsAtoZDataProvider.h"
#include "data/cms/providers/CmsCatchUpDataProvider.h"
#include "data/cms/providers/CmsCollectionDataProvider.h"
#include "data/cms/providers/CmsGenreDataProvider.h"
#include "data/cms/providers/CmsQzRecommendsDataProvider.h"
#include "data/cms/providers/CmsSearchDataProvider.h"
#include "data/cms/providers/CmsVelmoraBrandDataProvider.h"
#include "data/cms/providers/CmsVelmoraEpisodeDataProvider.h"
#include "data/cms/security/WinRTDecryptor.h"

namespace rewinda::testing {
namespace {

using namespace data;
using H = VelmoraServiceUriHelper;

// How a failure reaches the caller.
enum class Reported { FailureCallback, Nothing, EmptyResult };

// One operation and its expected outcome. `path` is a pattern, hence the escaped dots, and it is
// not owned: the text must outlive the row. `announced` stands for exactly one
// NavigateToErrorMessage, or none.
struct Row {
    const char* name;
    const char* path;  // the stub path the fault is put on
    bool announced;
    Reported reported;
    // Starts the operation; `failed` is its failure callback, `delivered` tells whether a result came
    // and whether it was empty.
    std::function<void(ErrorCallback failed, std::function<void(bool empty)> delivered)> start;
};

class CatalogueFailureTableTest : public CatalogueStubFixture {
protected:
    // Builds the rows afresh on each call, with the models they need. The lambdas hold shared
    // pointers by value, since they run after this function has returned, and the providers in
    // them are temporaries or locals that go out of scope before the reply is in.
    std::vector<Row> Rows() {
        auto brand = std::make_shared<BrandModel>();
        brand->SetEpisodesLink(H::GetBrandEpisodesUri(QStringLiteral("harbour-lights")));
        // Only the web-safe name is set, so the provider has to work out the address of the
        // episode feed from it.
        auto episode = std::make_shared<EpisodeModel>();
        episode->SetWebSafeBrandNameString(QStringLiteral("harbour-lights"));
        auto collection = std::make_shared<CollectionModel>();
        collection->SetBrandsLink(
            Stub().Url(QStringLiteral("/pmlsd/collections/weekend-box-sets/rewinda.atom")));
        auto day = std::make_shared<CatchUpDayModel>();
        // Taken from the server clock rather than fixed, so the path below names the day the
        // provider will ask for; 1 May 2024 would give
        // /pmlsd/rewinda/episode-list/date/2024/05/01.atom.
        day->SetCatchUpDate(dateTime->ServerNow());
        const QString dayPath = QStringLiteral("/pmlsd/rewinda/episode-list/date/") +
                                day->CatchUpDate().ToString(u"yyyy/MM/dd") + QStringLiteral(".atom");
        // Row::path is a bare pointer, so the bytes need storage that outlives this function. Each
        // call assigns the array anew, so use the catch-up row of the latest table only.
        static QByteArray dayPathText;
        dayPathText = dayPath.toUtf8();
        auto asset = std::make_shared<EpisodeModel>();
        asset->SetAssetInfoServiceUrl(Stub().Url(QStringLiteral("/ais/PROD/1-0101-001")));
        const auto m = maker;
        const auto e = uriEncoder;
        const auto clock = dateTime;
        using D = std::function<void(bool)>;
        return {
            {"search", "/pmlsd/search/.*", true, Reported::FailureCallback,
             [m, e](ErrorCallback f, D d) {
                 CmsSearchDataProvider(m, e).GetSearchResults(
                     QStringLiteral("harbour"), [d](const auto& r) { d(r.isEmpty()); }, f);
             }},
            {"genres", "/pmlsd/tags\\.atom", true, Reported::FailureCallback,
             [m, e](ErrorCallback f, D d) {
                 CmsGenreDataProvider(m, e).GetAll([d](const auto& r) { d(r.isEmpty()); }, f);
             }},
            {"genre page", "/pmlsd/tags/drama/rewinda\\.atom", true, Reported::FailureCallback,
             [m, e, this](ErrorCallback f, D d) {
                 // The one row that captures `this`, for Stub(), so it must run while the fixture
                 // is alive.
                 CmsGenreDataProvider(m, e).GetBrands(
                     Stub().Url(QStringLiteral("/pmlsd/tags/drama/rewinda.atom")),
                     [d](const auto& r, const QUrl&) { d(r.isEmpty()); }, f);
             }},
            {"collections", "/pmlsd/collections/xbox-collections/rewinda\\.atom", true,
             Reported::FailureCallback,
             [m, e](ErrorCallback f, D d) {
                 CmsCollectionDataProvider(m, e).GetAll([d](const auto& r) { d(r.isEmpty()); }, f);
             }},
            {"flattened collections", "/pmlsd/collections/xbox-collections/flattened/rewinda\\.atom", false,
             Reported::Nothing,
             [m, e](ErrorCallback, D d) {
                 // This call takes no failure callback, so when the feed fails the caller simply
                 // never hears back.
                 CmsCollectionDataProvider(m, e).GetAllFlattened([d](const auto& r) { d(r.isEmpty()); });
             }},
            {"collection content", "/pmlsd/collections/weekend-box-sets/rewinda\\.atom", true,
             Reported::FailureCallback,
             [m, e, collection](ErrorCallback f, D d) {
                 CmsCollectionDataProvider(m, e).GetContent(
                     collection, [d](const auto& r) { d(r.isEmpty()); }, f);
             }},
            {"letters", "/pmlsd/atoz\\.atom", true, Reported::Nothing,
             [m, e](ErrorCallback, D d) {
                 auto provider = std::make_shared<CmsAtoZDataProvider>(m, e);
                 provider->GetAllAtoZLetters([d](const auto& r) { d(r.isEmpty()); }, false);
             }},
            {"letter page", "/pmlsd/atoz/h/rewinda\\.atom", true, Reported::FailureCallback,
             [m, e](ErrorCallback f, D d) {
                 CmsAtoZDataProvider(m, e).GetBrandsForAtoZLetter(
                     QStringLiteral("H"), [d](const auto& r, const QUrl&) { d(r.isEmpty()); }, f);
             }},
            {"catch-up day", dayPathText.constData(), true, Reported::FailureCallback,
             [m, e, clock, day](ErrorCallback f, D d) {
                 CmsCatchUpDataProvider(m, e, clock)
                     .GetAllEpisodes(
                         day, [d](const auto& r) { d(r.isEmpty()); }, f);
             }},
            {"recommended programmes", "/pmlsd/collections/rewinda-recommends/rewinda\\.atom", false,
             Reported::Nothing,
             [m, e](ErrorCallback, D d) {
                 CmsQzRecommendsDataProvider(m, e).GetRecommendedBrands(
                     [d](const auto& r) { d(r.isEmpty()); });
             }},
            {"client version", "/pmlsd/collections/rewinda-recommends/rewinda\\.atom", false,
             Reported::EmptyResult,
             [m, e](ErrorCallback, D d) {
                 // Reads the same feed as the row before but reports differently: the callback
                 // does run, with no value, where the recommended programmes stay silent.
                 CmsQzRecommendsDataProvider(m, e).GetRecommendedBrandsPlatformClientVersion(
                     [d](std::optional<double> v) { d(!v.has_value()); });
             }},
            {"programme episodes", "/pmlsd/harbour-lights/rewinda\\.atom", true, Reported::Nothing,
             [m, e, brand](ErrorCallback, D d) {
                 CmsVelmoraEpisodeDataProvider(m, e).GetAllEpisodes(brand,
                                                                    [d](const auto& r) { d(r.isEmpty()); });
             }},
            {"programme episodes with presentation", "/pmlsd/harbour-lights/rewinda\\.atom", true,
             Reported::Nothing,
             [m, e, brand](ErrorCallback, D d) {
                 CmsVelmoraEpisodeDataProvider(m, e).GetAllEpisodes(
                     brand, [d](const auto& r) { d(r.isEmpty()); }, {});
             }},
            {"programme and episodes", "/pmlsd/harbour-lights/rewinda\\.atom", true, Reported::Nothing,
             [m, e](ErrorCallback, D d) {
                 CmsVelmoraEpisodeDataProvider(m, e).GetBrandAndAllEpisodesFromRewindaFeed(
                     H::GetBrandEpisodesUri(QStringLiteral("harbour-lights")),
                     [d](const auto&, const auto& r) { d(r.isEmpty()); });
             }},
            {"episodes from an episode", "/pmlsd/harbour-lights/rewinda\\.atom", true, Reported::Nothing,
             [m, e, episode](ErrorCallback, D d) {
                 CmsVelmoraEpisodeDataProvider(m, e).GetAllEpisodesFromEpisode(
                     episode, [d](const auto&, const auto& r) { d(r.isEmpty()); });
             }},
            {"people also watched", "/pmlsd/harbour-lights/rewinda/recommendations\\.atom", false,
             Reported::EmptyResult,
             [m, e](ErrorCallback, D d) {
                 CmsVelmoraEpisodeDataProvider(m, e).GetPeopleAlsoWatchedFromEpisode(
                     QStringLiteral("harbour-lights"), [d](const auto& r) { d(r.isEmpty()); });
             }},
            {"asset information", "/ais/PROD/1-0101-001", true, Reported::FailureCallback,
             [m, e, asset](ErrorCallback f, D d) {
                 // The model is never empty itself, so a missing status counts as the empty result
                 // here.
                 CmsAssetDataProvider(m, e, std::make_shared<WinRTDecryptor>())
                     .GetAssetInformation(
                         asset, [d](const auto& info) { d(info->Status().isEmpty()); }, true, f);
             }},
            {"programme", "/pmlsd/harbour-lights\\.atom", false, Reported::Nothing,
             [m, e](ErrorCallback, D d) {
                 // A null brand would count as an empty result; the row expects the callback not
                 // to run at all.
                 CmsVelmoraBrandDataProvider(m, e).GetBrandFromBrandLink(
                     H::GetBrandLink(QStringLiteral("harbour-lights")),
                     [d](const auto& b) { d(b == nullptr); });
             }},
        };
    }

    // Runs `row` against the stub with `fault` on its path; checks sends, announcement and report.
    void Check(const Row& row, const QJsonObject& fault, int expectedSends) {
        // Names the row in each message below, as the checks are the same lines for the whole
        // table.
        SCOPED_TRACE(row.name);
        // The counts below are exact and several rows share a path (four read
        // /pmlsd/harbour-lights/rewinda.atom), so requests and messages left by the previous row
        // must be gone first. The fault is added after the reset so that the reset cannot touch
        // it.
        ASSERT_TRUE(Stub().Reset());
        recorder.Clear();
        QJsonObject onPath = fault;
        onPath.insert(QStringLiteral("path"), QString::fromUtf8(row.path));
        ASSERT_TRUE(Stub().AddFault(onPath));
        int results = 0;
        bool emptyResult = false;
        row.start(RecordFailure(), [&](bool empty) {
            ++results;
            emptyResult = empty;
        });
        // Only a lower bound, to get past the resends; whether there was one send too many is
        // checked after the last wait.
        ASSERT_TRUE(
            PumpUntil([&] { return Stub().Requests(QString::fromUtf8(row.path)).size() >= expectedSends; }));
        // The last reply is read off the UI thread, so its outcome comes some time after the request:
        // wait for every outcome the row expects, then a little longer for any it does not.
        const int announcements = row.announced ? 1 : 0;
        const int failures = row.reported == Reported::FailureCallback ? 1 : 0;
        // For Nothing, both `failures` and `deliveries` are 0, so either callback running makes
        // the row fail.
        const int deliveries = row.reported == Reported::EmptyResult ? 1 : 0;
        (void)PumpUntil([&] {
            return recorder.Count<NavigateToErrorMessage>() >= announcements && Failures() >= failures &&
                   results >= deliveries;
        });
        PumpFor(std::chrono::milliseconds(150));
        EXPECT_EQ(Stub().Requests(QString::fromUtf8(row.path)).size(), expectedSends);
        EXPECT_EQ(recorder.Count<NavigateToErrorMessage>(), announcements);
        EXPECT_EQ(Failures(), failures);
        EXPECT_EQ(results, deliveries);
        // Results come only in EmptyResult rows, where real content after a failed read would be
        // wrong.
        if (results) {
            EXPECT_TRUE(emptyResult);
        }
        // Where both happen, the error page must be announced before the caller's failure callback
        // runs, and nothing else may have been recorded.
        if (row.announced && row.reported == Reported::FailureCallback) {
            EXPECT_EQ(recorder.Order(), (std::vector<std::type_index>{typeid(NavigateToErrorMessage),
                                                                      typeid(FailureCallbackRan)}));
        }
    }
};

TEST_F(CatalogueFailureTableTest, ServerErrorsAreSentThreeTimesThenHandledAsTheTableSays) {
    for (const Row& row : Rows()) {
        // The fault has no count, so it holds for every attempt: the first send and two resends,
        // then the failure is final.
        Check(row, {{QStringLiteral("status"), 503}}, 3);
    }
}

TEST_F(CatalogueFailureTableTest, UnreadableRepliesAreNotResent) {
    for (const Row& row : Rows()) {
        // The reply arrives but cannot be read, so one send is expected, against three for a 503.
        Check(row, {{QStringLiteral("malformed"), true}}, 1);
        Check(row, {{QStringLiteral("truncateBytes"), 300}}, 1);
        // A well-formed page in place of a feed fails the feeds; asset information takes any root and
        // answers with a record without status instead, which no caller plays.
        if (QByteArray(row.path).startsWith("/pmlsd/")) {
            Check(row,
                  {{QStringLiteral("body"), QStringLiteral("<html><body>Gateway timeout</body></html>")},
                   {QStringLiteral("contentType"), QStringLiteral("text/html")}},
                  1);
        }
    }
}

TEST_F(CatalogueFailureTableTest, ARecoveredFeedIsQuiet) {
    // A copy, since the table is a temporary. The front row is the search, whose path is a literal
    // and so stays valid.
    const Row row = Rows().front();
    // Two failures are the most a feed can have and still recover, as it is sent three times at
    // most: 500, 500, then the real reply.
    ASSERT_TRUE(Stub().AddFault({{QStringLiteral("path"), QString::fromUtf8(row.path)},
                                 {QStringLiteral("status"), 500},
                                 {QStringLiteral("count"), 2}}));
    std::optional<bool> empty;
    row.start(RecordFailure(), [&](bool e) { empty = e; });
    ASSERT_TRUE(Arrives(empty));
    // The search must deliver its real content, and the failed attempts must leave no trace in
    // messages or callbacks.
    EXPECT_FALSE(*empty);
    EXPECT_EQ(recorder.Count<NavigateToErrorMessage>(), 0);
    EXPECT_EQ(Failures(), 0);
}

}  // namespace
}  // namespace rewinda::testing
