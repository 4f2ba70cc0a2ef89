/*
 * Plays a programme with its adverts from the stub through the real media engine and checks the
 * tracking requests that result. The fixture's helpers follow the chain an app would: episode
 * list, then asset information, which supplies both the advert data and the stream address.
 * Everything is asynchronous, so each step pumps the event loop until its result arrives or a time
 * limit passes, and the later steps build on that result.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "../catalogue/CatalogueStubFixture.h"
#include "data/cms/ads/CmsQzInStreamAdvertisingService.h"
#include "data/cms/assets/CmsAssetDataProvider.h"
#include "data/cms/feeds/VelmoraServiceUriHelper.h"
#include "data/cms/providers/CmsVelmoraEpisodeDataProvider.h"
#include "data/cms/security/WinRTDecryptor.h"
#include "platform/media/AdaptivePlugin.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/QtMediaEngine.h"
#include "platform/media/ads/AdHandlerPlugin.h"
#include "platform/media/ads/FreeWheelPlugin.h"
#include "support/FakeSignInService.h"
#include "support/StubService.h"

namespace rewinda::testing {
namespace {

using namespace std::chrono_literals;
using namespace data;
using platform::media::MediaPlayer;

// The programme with a pre-roll and a mid-roll at 30 s, played through Qt Multimedia from the stub.
class PlaybackStubTest : public CatalogueStubFixture {
protected:
    // A skip or fatal failure in the base SetUp returns from that function alone, so it is checked
    // again here. One advert file stands for the whole generated set; without it the tests are
    // skipped rather than failed.
    void SetUp() override {
        CatalogueStubFixture::SetUp();
        if (::testing::Test::IsSkipped() || HasFatalFailure()) {
            return;
        }
        if (!QFile::exists(StubService::DefaultMediaDir() + QStringLiteral("/ads/ad-05s.mp4"))) {
            GTEST_SKIP() << "test media not generated: run ./dev build (stubservice/media/generate.sh)";
        }
    }

    // Fetches the brand's whole episode list and returns the first match, or null when nothing
    // arrived or matched. It uses EXPECT because the fatal ASSERT macros need a function that
    // returns void, so callers must check for null.
    std::shared_ptr<EpisodeModel> Episode(const QString& programmeId) {
        std::optional<EpisodeList> episodes;
        auto brand = std::make_shared<BrandModel>();
        brand->SetEpisodesLink(
            VelmoraServiceUriHelper::GetBrandEpisodesUri(QStringLiteral("pocket-planets")));
        CmsVelmoraEpisodeDataProvider(maker, uriEncoder).GetAllEpisodes(brand, [&](const EpisodeList& e) {
            episodes = e;
        });
        EXPECT_TRUE(Arrives(episodes));
        for (const auto& episode : episodes.value_or(EpisodeList{})) {
            if (episode->ProgrammeId() == programmeId) {
                return episode;
            }
        }
        return nullptr;
    }

    std::shared_ptr<AssetInformation> Asset(const std::shared_ptr<EpisodeModel>& episode) {
        std::shared_ptr<AssetInformation> info;
        CmsAssetDataProvider provider(maker, uriEncoder, std::make_shared<WinRTDecryptor>());
        provider.GetAssetInformation(
            episode, [&](const auto& i) { info = i; }, true, [](const Error&) {});
        // The error callback does nothing, so a failed fetch shows up as this wait running out,
        // with null returned.
        EXPECT_TRUE(PumpUntil([&] { return info != nullptr; }));
        return info;
    }

    // Turns each logged tracking request into "slot:event". A request without an event parameter
    // counts as an impression: slid=preroll0 alone gives "preroll0:impression", and with
    // event=midpoint it gives "preroll0:midpoint".
    QStringList TrackedEvents() const {
        QStringList events;
        for (const QJsonValue& request : Stub().Requests(QStringLiteral("/ad/l/1"))) {
            const QJsonObject query = request[QStringLiteral("query")].toObject();
            events.append(query[QStringLiteral("slid")].toString() + u':' +
                          query[QStringLiteral("event")].toString(QStringLiteral("impression")));
        }
        return events;
    }
};

// Playback starts at 24 s, the mid-roll is due at 30 s, and the test waits for a position past 32
// s. Getting there shows that the programme carried on after the mid-roll, in about 8 s of
// programme time plus the two adverts.
TEST_F(PlaybackStubTest, PlaysThePreRollThenTheProgrammeAndItsMidRollWithTheirTracking) {
    const auto episode = Episode(QStringLiteral("PP-0002"));
    ASSERT_TRUE(episode);
    const auto info = Asset(episode);
    ASSERT_TRUE(info);
    ASSERT_EQ(info->Status(), QStringLiteral("OK"));
    const QUrl adUri = CmsQzInStreamAdvertisingService(std::make_shared<FakeSignInService>())
                           .GetInStreamAdsUri(QStringLiteral("d-1"), info->Adverts());
    ASSERT_FALSE(adUri.isEmpty());

    auto scheduler = std::make_shared<platform::system::QtScheduler>();
    MediaPlayer player(std::make_unique<platform::media::QtMediaEngine>(),
                       [] { return std::make_unique<platform::media::QtMediaEngine>(); });
    player.SetMediaEndedBehavior(platform::media::MediaEndedBehavior::Reset);
    auto handler = std::make_shared<platform::media::AdHandlerPlugin>(http, scheduler);
    auto ads = std::make_shared<platform::media::FreeWheelPlugin>(http);
    player.AddPlugin(handler);
    player.AddPlugin(ads);
    player.AddPlugin(std::make_shared<platform::media::AdaptivePlugin>());
    player.Initialize();
    QStringList failures;
    QObject::connect(&player, &MediaPlayer::mediaFailed, [&](const QString& text) { failures.append(text); });
    std::vector<platform::media::AdvertisingState> adStates;
    QObject::connect(handler.get(), &platform::media::AdHandlerPlugin::adStateChanged,
                     [&](platform::media::AdvertisingState state) { adStates.push_back(state); });

    // The adverts are loaded before the source is set, so they are in place when playback begins.
    // The pre-roll adds no marker, which leaves the single one at 30 s.
    std::optional<bool> loaded;
    ads->LoadAds(adUri, [&](bool ok) { loaded = ok; });
    ASSERT_TRUE(Arrives(loaded));
    ASSERT_TRUE(*loaded);
    ASSERT_EQ(player.Markers().size(), 1);
    EXPECT_EQ(player.Markers()[0].time, 30s);

    // Start close to the mid-roll so that the session is short.
    player.SetStartupPosition(24s);
    player.SetSource(info->DecryptedTokenUri());
    // Both waits also end on a media failure, so the assertion after them can print its text at
    // once instead of timing out without a reason.
    ASSERT_TRUE(PumpUntil([&] { return player.IsAdvertising() || !failures.isEmpty(); }, 20s));
    ASSERT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
    ASSERT_TRUE(PumpUntil([&] { return player.Position() > 32s || !failures.isEmpty(); }, 60s))
        << "position " << player.Position().count();
    ASSERT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
    EXPECT_EQ(player.CurrentState(), platform::media::MediaElementState::Playing);
    EXPECT_EQ(ads->HandledAds().size(), 2);
    ASSERT_GE(adStates.size(), 6u);

    const QStringList events = TrackedEvents();
    for (const QString& slot : {QStringLiteral("preroll0"), QStringLiteral("midroll1")}) {
        for (const QString& event :
             {QStringLiteral("impression"), QStringLiteral("start"), QStringLiteral("firstQuartile"),
              QStringLiteral("midpoint"), QStringLiteral("thirdQuartile"), QStringLiteral("complete")}) {
            // Two slots with six events each make 12 expected entries. Order and duplicates are
            // not checked.
            EXPECT_TRUE(events.contains(slot + u':' + event)) << (slot + u':' + event).toStdString();
        }
    }
}

// No advert plugin is added here, so the second constructor argument, which makes further engines
// in the test above, can stay empty.
TEST_F(PlaybackStubTest, AnUnreachableStreamFailsAsAnUnsupportedSourceWithoutItsAddress) {
    MediaPlayer player(std::make_unique<platform::media::QtMediaEngine>(), {});
    QStringList failures;
    QObject::connect(&player, &MediaPlayer::mediaFailed, [&](const QString& text) { failures.append(text); });
    // The query value serves as a marker: if the address were copied into the failure text, the
    // word would turn up in it.
    player.SetSource(Stub().Url(QStringLiteral("/media/programmes/nothing-here/master.m3u8?token=secret")));
    ASSERT_TRUE(PumpUntil([&] { return !failures.isEmpty(); }, 20s));
    EXPECT_TRUE(failures[0].contains(QStringLiteral("MF_MEDIA_ENGINE_ERR_SRC_NOT_SUPPORTED")));
    EXPECT_FALSE(failures[0].contains(QStringLiteral("secret")));
}

}  // namespace
}  // namespace rewinda::testing
