/*
 * Runs a MediaPlayer against a simulated engine whose time moves when a test advances the rig's
 * scheduler, so positions and states can be compared exactly. The fixture registers a 60 s
 * programme that stalls for 1 s at 10 s, and logs the player's state at each change signal. The
 * tests set a source, advance time past the opening and then check states, positions and signal
 * counts. Adverts are imitated by setting the advertising state by hand.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "platform/media/MediaPlayer.h"
#include "support/SimulatedMediaRig.h"

namespace rewinda::platform::media {
namespace {

using namespace std::chrono_literals;
using testing::SimulatedMediaRig;

// The query value stands out on purpose: the failure tests check that it does not turn up in the
// reported text.
const QUrl kProgramme(QStringLiteral("https://media.test/programme/master.m3u8?token=secret"));

class MediaPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SimulatedMedia item;
        item.duration = 60s;
        item.stalls = {{10s, 1s}};
        rig.media->Add(kProgramme, item);
        player = rig.MakePlayer();
        // Connected before a test can set a source, so the log includes Opening.
        QObject::connect(player.get(), &MediaPlayer::currentStateChanged,
                         [this] { states.push_back(player->CurrentState()); });
    }

    // Declared before the player, so it is destroyed after the player that was made from it.
    SimulatedMediaRig rig;
    std::unique_ptr<MediaPlayer> player;
    std::vector<MediaElementState> states;
};

TEST_F(MediaPlayerTest, OpensStartsAtTheStartupPositionAndDerivesOneStateFromTheEngine) {
    QSignalSpy started(player.get(), &MediaPlayer::mediaStarted);
    player->SetStartupPosition(5s);
    player->SetSource(kProgramme);
    EXPECT_EQ(player->CurrentState(), MediaElementState::Opening);
    // Long enough for the opening to finish; the position checked next is still exactly the
    // startup position.
    rig.scheduler->AdvanceBy(100ms);
    EXPECT_EQ(player->CurrentState(), MediaElementState::Playing);
    EXPECT_EQ(player->Position(), 5s);
    EXPECT_EQ(started.count(), 1);
    rig.scheduler->AdvanceBy(5s);  // reaches the stall at 10 s
    EXPECT_EQ(player->CurrentState(), MediaElementState::Buffering);
    // The stall lasts 1 s, after which playback goes on without a call from outside.
    rig.scheduler->AdvanceBy(1s);
    EXPECT_EQ(player->CurrentState(), MediaElementState::Playing);
    player->Pause();
    EXPECT_FALSE(player->CanPause());
    EXPECT_TRUE(player->IsPlayResumeEnabled());
    player->PlayResume();
    // Resuming after a pause is not a second start.
    EXPECT_EQ(started.count(), 1);
    // Opening leads through Paused before Playing, so a listener sees a pause that nobody asked
    // for.
    EXPECT_EQ(states,
              (std::vector{MediaElementState::Opening, MediaElementState::Paused, MediaElementState::Playing,
                           MediaElementState::Buffering, MediaElementState::Playing,
                           MediaElementState::Paused, MediaElementState::Playing}));
}

TEST_F(MediaPlayerTest, SeeksAreToldApartFromProgressAndOnlyProgressReachesMarkers) {
    player->AddMarker({20s, kAdvertisementMarkerType.toString(), QStringLiteral("mid1")});
    player->AddMarker({40s, kAdvertisementMarkerType.toString(), QStringLiteral("mid2")});
    QSignalSpy reached(player.get(), &MediaPlayer::markerReached);
    QSignalSpy progressed(player.get(), &MediaPlayer::progressed);
    QSignalSpy seeked(player.get(), &MediaPlayer::seeked);
    player->SetSource(kProgramme);
    rig.scheduler->AdvanceBy(100ms);
    player->SetPosition(30s);  // jumps over the first marker
    EXPECT_EQ(seeked.count(), 1);
    // Taken after the seek, so the growth checked below comes from playback alone.
    const auto progressBefore = progressed.count();
    // 30 s plus 11 s ends at 41 s, just past the marker at 40 s. The marker at 20 s was skipped by
    // the seek and must not be reported, which leaves one signal.
    rig.scheduler->AdvanceBy(11s);  // plays over the second
    EXPECT_GT(progressed.count(), progressBefore);
    ASSERT_EQ(reached.count(), 1);
    EXPECT_EQ(reached.at(0).at(0).value<TimelineMarker>().id, QStringLiteral("mid2"));
    // Targets outside the programme are clamped, here to 0 and below to the 60 s duration.
    player->SetPosition(-5s);
    EXPECT_EQ(player->Position(), 0s);
    player->SetPosition(10min);
    EXPECT_EQ(player->Position(), 60s);
}

TEST_F(MediaPlayerTest, EndResetsToTheStartWhenAskedAndAnUnknownSourceFailsAsUnsupported) {
    QSignalSpy ended(player.get(), &MediaPlayer::mediaEnded);
    player->SetMediaEndedBehavior(MediaEndedBehavior::Reset);
    player->SetSource(kProgramme);
    // Covers the 60 s programme and its 1 s stall, with 1 s left for opening.
    rig.scheduler->AdvanceBy(62s);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(player->Position(), 0s);
    // Reset goes back to the start but does not play again.
    EXPECT_EQ(player->CurrentState(), MediaElementState::Paused);

    QSignalSpy failed(player.get(), &MediaPlayer::mediaFailed);
    // This address was not added to the rig, so the engine cannot open it.
    player->SetSource(QUrl(QStringLiteral("https://media.test/missing.m3u8?token=secret")));
    rig.scheduler->AdvanceBy(1s);
    ASSERT_EQ(failed.count(), 1);
    const QString text = failed.at(0).at(0).toString();
    EXPECT_TRUE(text.contains(QStringLiteral("MF_MEDIA_ENGINE_ERR_SRC_NOT_SUPPORTED")));
    EXPECT_FALSE(text.contains(QStringLiteral("secret")));
    EXPECT_EQ(player->CurrentState(), MediaElementState::Closed);
}

TEST_F(MediaPlayerTest, FailuresWhilePlayingBecomeFixedTexts) {
    struct Case {
        MediaEngineError error;
        const char* code;
    } const cases[] = {{MediaEngineError::Decode, "MF_MEDIA_ENGINE_ERR_DECODE"},
                       {MediaEngineError::Network, "MF_MEDIA_ENGINE_ERR_NETWORK"},
                       {MediaEngineError::AccessDenied, "MF_MEDIA_ENGINE_ERR_ACCESS_DENIED"}};
    // One player serves all cases, so it must also accept a new source after a failure has closed
    // it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SimulatedMedia item;
        item.duration = 60s;
        item.failure = SimulatedMedia::Failure{10s, c.error};
        // The code in the query gives each case an address of its own in the rig.
        const QUrl source(QStringLiteral("https://media.test/failing.m3u8?token=secret&case=") +
                          QString::fromLatin1(c.code));
        rig.media->Add(source, item);
        QSignalSpy failed(player.get(), &MediaPlayer::mediaFailed);
        player->SetSource(source);
        rig.scheduler->AdvanceBy(12s);
        ASSERT_EQ(failed.count(), 1);
        // Checks the beginning of the text, since the code is also part of the address and a mere
        // match could come from there.
        EXPECT_TRUE(failed.at(0).at(0).toString().startsWith(QString::fromLatin1(c.code)));
        EXPECT_FALSE(failed.at(0).at(0).toString().contains(QStringLiteral("secret")));
        EXPECT_EQ(player->CurrentState(), MediaElementState::Closed);
        // The position stays where the failure struck, although the player is closed by now.
        EXPECT_EQ(player->Position(), 10s);
    }
}

TEST_F(MediaPlayerTest, AnAdvertHoldsTheStartBackUntilItIsOver) {
    // Sets the advert state from within the opened signal, before the programme has begun to play.
    QObject::connect(player.get(), &MediaPlayer::mediaOpened,
                     [this] { player->SetAdvertisingState(AdvertisingState::Linear); });
    player->SetSource(kProgramme);
    rig.scheduler->AdvanceBy(100ms);
    player->Pause();  // the page pauses the programme for every advert
    rig.scheduler->AdvanceBy(5s);
    EXPECT_EQ(player->CurrentState(), MediaElementState::Paused);
    EXPECT_EQ(player->Position(), 0s);
    // Ending the advert starts the programme without PlayResume, even though Pause was called in
    // the meantime.
    player->SetAdvertisingState(AdvertisingState::None);
    EXPECT_EQ(player->CurrentState(), MediaElementState::Playing);
}

TEST_F(MediaPlayerTest, ScrubsAreRefusedDuringAdvertsAndCompleteWithASeek) {
    QSignalSpy completed(player.get(), &MediaPlayer::scrubbingCompleted);
    player->SetSource(kProgramme);
    rig.scheduler->AdvanceBy(100ms);
    player->SetAdvertisingState(AdvertisingState::Linear);
    // A refused scrub returns false, and the next attempt succeeds once the advert state is
    // cleared.
    EXPECT_FALSE(player->StartScrub(1s));
    player->SetAdvertisingState(AdvertisingState::None);
    ASSERT_TRUE(player->StartScrub(1s));
    EXPECT_TRUE(player->IsScrubbing());
    player->CompleteScrub(25s);
    EXPECT_FALSE(player->IsScrubbing());
    // The position given on completion counts, not the 1 s at which the scrub began.
    EXPECT_EQ(player->Position(), 25s);
    EXPECT_EQ(completed.count(), 1);
}

TEST_F(MediaPlayerTest, VisualMarkersAreKeptOncePerTime) {
    player->AddVisualMarker({20s});
    // The same time again adds nothing, so three calls leave two markers.
    player->AddVisualMarker({20s});
    player->AddVisualMarker({40s});
    EXPECT_EQ(player->VisualMarkers().size(), 2);
    player->ClearVisualMarkers();
    EXPECT_TRUE(player->VisualMarkers().isEmpty());
}

}  // namespace
}  // namespace rewinda::platform::media
