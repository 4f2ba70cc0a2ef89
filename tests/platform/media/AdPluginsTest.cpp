#include <gtest/gtest.h>

#include <QSignalSpy>

#include "platform/media/ads/AdHandlerPlugin.h"
#include "platform/media/ads/FreeWheelPlugin.h"
#include "support/SimulatedMediaRig.h"

namespace rewinda::platform::media {
namespace {

using namespace std::chrono_literals;
using testing::FakeReply;

const QUrl kProgramme(QStringLiteral("http://media.test/programme.m3u8"));
const QUrl kAdServer(QStringLiteral("http://ads.test/ad/g/1?nw=1&resp=xml"));

QByteArray Creative(const QString& id, const QString& media) {
    return QStringLiteral(R"(<Ad id="%1"><InLine>
<Impression>http://ads.test/imp/%1</Impression><Error>http://ads.test/err/%1?c=[ERRORCODE]</Error>
<Creatives><Creative><Linear><Duration>00:00:04</Duration><TrackingEvents>
<Tracking event="start">http://ads.test/start/%1</Tracking>
<Tracking event="firstQuartile">http://ads.test/q1/%1</Tracking>
<Tracking event="midpoint">http://ads.test/q2/%1</Tracking>
<Tracking event="thirdQuartile">http://ads.test/q3/%1</Tracking>
<Tracking event="complete">http://ads.test/complete/%1</Tracking>
</TrackingEvents><MediaFiles><MediaFile delivery="progressive" type="video/mp4">%2</MediaFile></MediaFiles>
</Linear></Creative></Creatives></InLine></Ad>)")
        .arg(id, media)
        .toUtf8();
}

QByteArray Schedule(const QString& midOffset) {
    const QByteArray open = "<vmap:AdSource><vmap:VASTAdData><VAST version=\"3.0\">";
    const QByteArray close = "</VAST></vmap:VASTAdData></vmap:AdSource></vmap:AdBreak>";
    return "<vmap:VMAP xmlns:vmap=\"http://www.iab.net/videosuite/vmap\" version=\"1.0\">"
           "<vmap:AdBreak timeOffset=\"start\" breakType=\"linear\" breakId=\"pre\">" +
           open + Creative(QStringLiteral("p1"), QStringLiteral("http://ads.test/clip.mp4")) + close +
           "<vmap:AdBreak timeOffset=\"" + midOffset.toUtf8() + "\" breakType=\"linear\" breakId=\"mid\">" +
           open + Creative(QStringLiteral("broken"), QStringLiteral("http://ads.test/missing.mp4")) +
           Creative(QStringLiteral("m1"), QStringLiteral("http://ads.test/clip.mp4")) + close +
           "</vmap:VMAP>";
}

class AdPluginsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig.AddMedia(kProgramme.toString(), 60s);
        rig.AddMedia(QStringLiteral("http://ads.test/clip.mp4"), 4s);
        rig.http->ScriptPattern(
            QRegularExpression(QStringLiteral("^http://ads\\.test/(imp|err|start|q1|q2|q3|complete)/")),
            {FakeReply::Status(204)});
        player = rig.MakePlayer();
        handler = std::make_shared<AdHandlerPlugin>(rig.http, rig.scheduler);
        scheduler = std::make_shared<FreeWheelPlugin>(rig.http);
        player->AddPlugin(handler);
        player->AddPlugin(scheduler);
        player->Initialize();
    }

    QStringList TrackingPaths() const {
        QStringList paths;
        for (const auto& request : rig.http->Requests()) {
            if (request.url.host() == u"ads.test" && !request.url.path().startsWith(u"/ad/")) {
                paths.append(request.url.path() +
                             (request.url.hasQuery() ? u"?"_qs + request.url.query() : QString()));
            }
        }
        return paths;
    }

    bool Load(const QUrl& url) {
        bool done = false;
        bool ok = false;
        scheduler->LoadAds(url, [&](bool succeeded) {
            done = true;
            ok = succeeded;
        });
        rig.scheduler->RunPending();
        EXPECT_TRUE(done);
        return ok;
    }

    testing::SimulatedMediaRig rig;
    std::unique_ptr<MediaPlayer> player;
    std::shared_ptr<AdHandlerPlugin> handler;
    std::shared_ptr<FreeWheelPlugin> scheduler;
};

TEST_F(AdPluginsTest, PreRollPlaysBeforeTheProgrammeAndAMidRollWhenPlaybackReachesIt) {
    rig.http->Script(kAdServer, {FakeReply::Ok(Schedule(QStringLiteral("00:00:20")))});
    QSignalSpy adStates(handler.get(), &AdHandlerPlugin::adStateChanged);
    ASSERT_TRUE(Load(kAdServer));
    ASSERT_EQ(player->Markers().size(), 1);
    EXPECT_EQ(player->Markers()[0].time, 20s);
    EXPECT_EQ(scheduler->Advertisements().size(), 2);

    player->SetSource(kProgramme);
    rig.scheduler->AdvanceBy(100ms);
    EXPECT_EQ(player->AdvertisingState(), AdvertisingState::Loading);
    rig.scheduler->AdvanceBy(300ms);
    EXPECT_EQ(player->AdvertisingState(), AdvertisingState::Linear);
    EXPECT_EQ(player->CurrentState(), MediaElementState::Paused);
    EXPECT_EQ(player->Position(), 0s);
    rig.scheduler->AdvanceBy(4s);
    rig.scheduler->RunPending();
    EXPECT_EQ(player->AdvertisingState(), AdvertisingState::None);
    EXPECT_EQ(player->CurrentState(), MediaElementState::Playing);
    EXPECT_EQ(TrackingPaths(), (QStringList{u"/imp/p1"_qs, u"/start/p1"_qs, u"/q1/p1"_qs, u"/q2/p1"_qs,
                                            u"/q3/p1"_qs, u"/complete/p1"_qs}));

    rig.scheduler->AdvanceBy(20s);
    rig.scheduler->RunPending();
    EXPECT_TRUE(player->IsAdvertising());
    EXPECT_FALSE(player->CanPause());
    const auto heldAt = player->Position();
    rig.scheduler->AdvanceBy(6s);
    rig.scheduler->RunPending();
    EXPECT_FALSE(player->IsAdvertising());
    EXPECT_EQ(player->CurrentState(), MediaElementState::Playing);
    EXPECT_GE(player->Position(), heldAt);
    EXPECT_TRUE(TrackingPaths().contains(u"/err/broken?c=405"_qs));
    EXPECT_TRUE(TrackingPaths().contains(u"/complete/m1"_qs));
    EXPECT_EQ(scheduler->HandledAds(), (QSet<QString>{u"pre"_qs, u"mid"_qs}));

    // A seek back over a played break does not play it again.
    player->SetPosition(10s);
    rig.scheduler->AdvanceBy(15s);
    EXPECT_FALSE(player->IsAdvertising());
    std::vector<AdvertisingState> seen;
    for (const auto& args : adStates) {
        seen.push_back(args.at(0).value<AdvertisingState>());
    }
    EXPECT_EQ(seen,
              (std::vector{AdvertisingState::Loading, AdvertisingState::Linear, AdvertisingState::None,
                           AdvertisingState::Loading, AdvertisingState::Linear, AdvertisingState::None}));
}

TEST_F(AdPluginsTest, AnEmptyAdAddressIsAnEmptyScheduleCompleteAtOnce) {
    bool completed = false;
    scheduler->LoadAds(QUrl(), [&](bool ok) { completed = ok; });
    EXPECT_TRUE(completed);
    EXPECT_TRUE(rig.http->Requests().empty());
    player->SetSource(kProgramme);
    rig.scheduler->AdvanceBy(100ms);
    EXPECT_EQ(player->CurrentState(), MediaElementState::Playing);
}

TEST_F(AdPluginsTest, FailedOrUnusableAnswersEndTheLoadAndThePlayerPlaysWithoutBreaks) {
    rig.http->Script(kAdServer, {FakeReply::Status(500), FakeReply::Ok("<html/>")});
    EXPECT_FALSE(Load(kAdServer));
    EXPECT_FALSE(Load(kAdServer));
    EXPECT_FALSE(Load(QUrl(QStringLiteral("file:///tmp/ads.xml"))));
    EXPECT_TRUE(player->Markers().isEmpty());
}

TEST_F(AdPluginsTest, AReloadClearsTheOldMarkersAndASupersededReplyCompletesAsFailed) {
    const QUrl second(QStringLiteral("http://ads.test/ad/g/1?nw=1&resp=xml&second=1"));
    rig.http->Script(kAdServer, {FakeReply::Ok(Schedule(QStringLiteral("00:00:20")))});
    rig.http->Script(second, {FakeReply::Ok(Schedule(QStringLiteral("00:00:30")))});
    ASSERT_TRUE(Load(kAdServer));
    player->AddVisualMarker({20s});

    std::vector<bool> results;
    scheduler->LoadAds(kAdServer, [&](bool ok) { results.push_back(ok); });
    scheduler->LoadAds(second, [&](bool ok) { results.push_back(ok); });
    EXPECT_TRUE(player->VisualMarkers().isEmpty());
    rig.scheduler->RunPending();
    EXPECT_EQ(results, (std::vector{false, true}));
    ASSERT_EQ(player->Markers().size(), 1);
    EXPECT_EQ(player->Markers()[0].time, 30s);
}

TEST_F(AdPluginsTest, AnAdvertThatNeverStartsIsSkippedAfterTheTimeout) {
    SimulatedMedia slow;
    slow.duration = 4s;
    slow.openDelay = 1h;
    rig.media->Add(QUrl(QStringLiteral("http://ads.test/clip.mp4")), slow);
    rig.http->Script(kAdServer, {FakeReply::Ok(Schedule(QStringLiteral("00:00:20")))});
    ASSERT_TRUE(Load(kAdServer));
    player->SetSource(kProgramme);
    rig.scheduler->AdvanceBy(100ms);
    EXPECT_TRUE(player->IsAdvertising());
    rig.scheduler->AdvanceBy(AdHandlerPlugin::kStartTimeout);
    rig.scheduler->RunPending();
    EXPECT_FALSE(player->IsAdvertising());
    EXPECT_EQ(player->CurrentState(), MediaElementState::Playing);
    EXPECT_TRUE(TrackingPaths().contains(u"/err/p1?c=402"_qs));
}

}  // namespace
}  // namespace rewinda::platform::media
