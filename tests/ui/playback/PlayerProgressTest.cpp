/*
 * Plays a programme on virtual time and checks what the page reports about the viewing and which
 * resume position it stores. Open() brings the page to a playing programme, PlayTo() moves time
 * until a position is reached and Leave() goes back, which ends the viewing. Messages are counted
 * by the recorder, while the stored position is read from the storage object shared with the view
 * model. The device clock follows the same scheduler, so the measured viewing time and the
 * playhead advance together. Adverts are switched off through ads->answer before Open() where they
 * would disturb the numbers.
 */
#include "data/cms/storage/Progress.h"
#include "data/foundation/DeviceFamily.h"
#include "playback/plugins/ForwardRewindPlugin.h"
#include "ui/playback/PlayerPageFixture.h"

namespace rewinda::testing {
namespace {

using data::TimeSpan;
using platform::media::MediaElementState;

// SetUp registers this stream as 240 s long, which puts the quarters at 60, 120 and 180 s and 95
// per cent at 228 s.
const QUrl kShort(u"http://media.test/short/master.m3u8?token=t"_s);

// The device clock on the rig's virtual time.
struct VirtualClock final : platform::system::Clock {
    explicit VirtualClock(std::shared_ptr<ManualScheduler> s) : scheduler(std::move(s)) {}
    // Adds the scheduler's time to a fixed noon: at 30000 ms the clock reads 12:00:30. It moves
    // when the test advances the scheduler, so a slow machine does not change the measured times.
    QDateTime UtcNow() const override {
        return QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC).addMSecs(scheduler->Now().count());
    }
    std::shared_ptr<ManualScheduler> scheduler;
};

// The player page on virtual time with a 4-minute programme, a viewer who is not signed in and a local
// store that keeps what is saved.
struct PlayerProgress : PlayerPageFixture {
    std::shared_ptr<FakeStorage> storage = std::make_shared<FakeStorage>();

    void SetUp() override {
        PlayerPageFixture::SetUp();
        data::IoC::Register<platform::system::Clock>(std::make_shared<VirtualClock>(rig.scheduler));
        // The test keeps its own pointer to the same storage, which lets StoredSeconds() see what
        // the view model saved.
        vm->StorageDevice = storage;
        rig.AddMedia(kShort.toString(), 4min);
        recorder.Record<shell::PlayerMilestone25Message>()
            .Record<shell::PlayerMilestone50Message>()
            .Record<shell::PlayerMilestone75Message>()
            .Record<shell::PlayerCompletedMessage>()
            .Record<shell::PlayerPlayMessage>()
            .Record<shell::PlayerResumePreviousMessage>()
            .Record<shell::PlayerPauseMessage>()
            .Record<shell::PlayerResumedAfterPauseMessage>()
            .Record<shell::PlayerPlayheadMovedMessage>()
            .Record<shell::PlayerAbandonMessage>();
    }

    // Opens the player on the episode, resuming from the local record or from the start, and waits until
    // the programme plays (after the pre-roll when there are adverts).
    void Open(bool resume, const QUrl& stream = kShort) {
        auto episode = std::make_shared<data::EpisodeModel>();
        episode->SetProgrammeId(u"PP-0003"_s);
        episode->SetMediaAssetId(u"asset-3"_s);
        auto model = std::make_shared<shell::PlayerPageModel>();
        model->SetEpisode(episode);
        model->SetResumeSelected(resume);
        ASSERT_TRUE(frame->Navigate(
            u"PlayerPageView"_s,
            shell::NavigationParameter::SerializeNavigationParameter(QVariant::fromValue(model))));
        rig.scheduler->RunPending();
        ASSERT_TRUE(assets->done);
        auto info = std::make_shared<data::AssetInformation>();
        info->SetStatus(u"OK"_s);
        info->SetDecryptedTokenUri(stream);
        assets->done(info);
        rig.scheduler->RunPending();
        // With adverts, 6 s covers the 5 s pre-roll; without them 500 ms is enough. The programme
        // is therefore already slightly under way when this returns, and ads->answer has to be set
        // beforehand.
        rig.scheduler->AdvanceBy(ads->answer.isEmpty() ? 500ms : 6s);
        ASSERT_EQ(Player()->CurrentState(), MediaElementState::Playing);
    }
    // Advances in quarter seconds and may stop a little past the target; a position already passed
    // returns at once. The programme has to be playing, because a position that stands still would
    // keep the loop going.
    void PlayTo(std::chrono::milliseconds position) {
        while (Player()->Position() < position) {
            rig.scheduler->AdvanceBy(250ms);
        }
    }
    void Leave() {
        frame->GoBack();
        rig.scheduler->RunPending();
    }
    // Gives nothing both when no user was ever saved and when the user has no record for this
    // asset. Fractions are cut off, so 90.75 s reads as 90.
    std::optional<int> StoredSeconds() const {
        if (storage->user) {
            for (const auto& record : storage->user->ProgressList()) {
                if (record->MediaAssetId() == u"asset-3") {
                    return int(record->Position().TotalSeconds());
                }
            }
        }
        return std::nullopt;
    }
    static double Seconds(TimeSpan span) { return span.TotalSeconds(); }
};

TEST_F(PlayerProgress, MilestonesAndCompletionAreEachReportedOnceWithTheViewingSinceTheLastReport) {
    ads->answer = QUrl();
    Open(false);
    EXPECT_EQ(recorder.Count<shell::PlayerPlayMessage>(), 1);
    PlayTo(60s);
    // The position has reached 60 s here, yet the report comes a moment later, within the next
    // second of play.
    EXPECT_EQ(recorder.Count<shell::PlayerMilestone25Message>(), 0);
    PlayTo(61s);
    ASSERT_EQ(recorder.Count<shell::PlayerMilestone25Message>(), 1);
    EXPECT_NEAR(Seconds(recorder.Messages<shell::PlayerMilestone25Message>()[0].RecentTimeWatched()), 60.5,
                1.0);
    PlayTo(121s);
    ASSERT_EQ(recorder.Count<shell::PlayerMilestone50Message>(), 1);
    // The recent time starts again at each report: from the one near 60 s to this one near 120 s
    // makes 60.
    EXPECT_NEAR(Seconds(recorder.Messages<shell::PlayerMilestone50Message>()[0].RecentTimeWatched()), 60,
                1.0);
    PlayTo(181s);
    EXPECT_EQ(recorder.Count<shell::PlayerMilestone75Message>(), 1);
    PlayTo(228s);  // 95 per cent is 3:48
    EXPECT_EQ(recorder.Count<shell::PlayerCompletedMessage>(), 0);
    PlayTo(229s);
    ASSERT_EQ(recorder.Count<shell::PlayerCompletedMessage>(), 1);
    const auto completed = recorder.Messages<shell::PlayerCompletedMessage>()[0];
    // Unlike the recent time of the milestones, this duration covers the whole viewing, so the
    // earlier reports have not reduced it.
    EXPECT_NEAR(Seconds(completed.DurationContentWatched()), 228.5, 1.0);
    EXPECT_NEAR(Seconds(completed.TotalContentWatched()), 228.5, 1.5);
    PlayTo(235s);
    EXPECT_EQ(recorder.Count<shell::PlayerMilestone25Message>(), 1);
    EXPECT_EQ(recorder.Count<shell::PlayerCompletedMessage>(), 1);
    // Leaving after 96 per cent counts the episode as finished: no local resume point is kept.
    Leave();
    // 235 of 240 s is about 98 per cent. The progress is still saved once, but without a record
    // for this asset, and leaving is reported even though completion already was.
    EXPECT_EQ(storage->saves, 1);
    EXPECT_FALSE(StoredSeconds());
    EXPECT_EQ(recorder.Count<shell::PlayerAbandonMessage>(), 1);
}

TEST_F(PlayerProgress, APauseIsReportedAndStoredAndTheNextPlayResumesFromWhereTheViewerLeft) {
    ads->answer = QUrl();
    Open(false);
    PlayTo(40s);
    Page()->TogglePlayPause();
    ASSERT_EQ(Player()->CurrentState(), MediaElementState::Paused);
    ASSERT_EQ(recorder.Count<shell::PlayerPauseMessage>(), 1);
    EXPECT_NEAR(Seconds(recorder.Messages<shell::PlayerPauseMessage>()[0].RecentTimeWatched()), 40, 1.0);
    // Checked before time moves on, so the pause itself has to store the position, not the later
    // leaving.
    EXPECT_NEAR(StoredSeconds().value_or(-1), 40, 1);
    rig.scheduler->AdvanceBy(30s);
    Page()->TogglePlayPause();
    EXPECT_EQ(recorder.Count<shell::PlayerResumedAfterPauseMessage>(), 1);
    PlayTo(90s);
    Leave();
    const auto abandons = recorder.Messages<shell::PlayerAbandonMessage>();
    ASSERT_EQ(abandons.size(), 1u);
    // About 120 s of virtual time have passed since the start, but the elapsed time follows the
    // programme and stays near 90.
    EXPECT_NEAR(Seconds(abandons[0].ElapsedTime()), 90, 1.0);
    EXPECT_NEAR(Seconds(abandons[0].TotalContentWatched()), 90, 1.5);  // the paused 30 s do not count
    EXPECT_NEAR(StoredSeconds().value_or(-1), 90, 1);
    const int stored = *StoredSeconds();

    // From here the counts belong to the second viewing alone. The storage is not cleared, since
    // it holds the point to resume from.
    recorder.Clear();
    Open(true);
    EXPECT_EQ(vm->ResumePosition(), TimeSpan::FromSeconds(stored));
    EXPECT_GE(Player()->Position(), std::chrono::seconds(stored));
    EXPECT_EQ(recorder.Count<shell::PlayerResumePreviousMessage>(), 1);
    PlayTo(125s);
    // Resumed beyond 25 per cent: only 50 per cent is reached.
    EXPECT_EQ(recorder.Count<shell::PlayerMilestone25Message>(), 0);
    EXPECT_EQ(recorder.Count<shell::PlayerMilestone50Message>(), 1);
}

TEST_F(PlayerProgress, SuspensionWaitsForTheResumePositionToBeStored) {
    platform::system::ApplicationLifecycle lifecycle{*rig.scheduler, nullptr};
    shell::ShutdownDeferralIntrest::AttachTo(lifecycle);
    lifecycle.Launch();
    ads->answer = QUrl();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    Open(false);
    PlayTo(75s);
    bool suspended = false;
    lifecycle.Suspend([&] { suspended = true; });
    rig.scheduler->RunPending();
    EXPECT_TRUE(suspended);
    // The callback has already run without any time being advanced, so the position must be in the
    // store by then.
    EXPECT_NEAR(StoredSeconds().value_or(-1), 75, 1);
}

// The first half leaves 1 s into the pre-roll, when there is no programme position worth keeping,
// and expects no save at all.
TEST_F(PlayerProgress, LeavingDuringABreakStoresAPointJustBeforeItAndDuringThePreRollNothing) {
    Play();  // the fixture's programme: a pre-roll and a mid-roll at 0:30
    rig.scheduler->RunPending();
    rig.scheduler->AdvanceBy(1s);
    ASSERT_TRUE(Player()->IsAdvertising());
    Leave();
    EXPECT_EQ(storage->saves, 0);

    recorder.Clear();
    Open(false, kProgramme);
    PlayTo(29s);
    // From 29 s, two more seconds carry the playhead to the break at 30 s and into its advert.
    rig.scheduler->AdvanceBy(2s);
    ASSERT_TRUE(Player()->IsAdvertising());
    Leave();
    // Five seconds before the break: 30 - 5 = 25.
    EXPECT_EQ(StoredSeconds(), 25);
}

TEST_F(PlayerProgress, ConsoleTrickPlayMovesThePlayheadOnceAndItsPauseIsNoPauseOfTheViewers) {
    // The device family is shared by the whole process. The old identifier is read before the
    // constructor body overrides it, and the destructor puts it back even when an ASSERT leaves
    // the test early.
    struct ConsoleFamily {
        QString before = data::DeviceFamily::Current()->Identifier();
        ConsoleFamily() { data::DeviceFamily::Current()->OverrideDetectedDeviceFamily(u"Windows.Xbox"_s); }
        ~ConsoleFamily() { data::DeviceFamily::Current()->OverrideDetectedDeviceFamily(before); }
    } console;
    ads->answer = QUrl();
    Open(false);
    PlayTo(20s);
    auto trickPlay = Player()->FindPlugin<playback::ForwardRewindPlugin>();
    ASSERT_TRUE(trickPlay);
    trickPlay->FastForward();
    EXPECT_EQ(Player()->CurrentState(), MediaElementState::Paused);
    // Fast-forward pauses the programme for its own purpose, so the viewer is not reported as
    // having paused.
    EXPECT_EQ(recorder.Count<shell::PlayerPauseMessage>(), 0);
    EXPECT_EQ(recorder.Count<shell::PlayerPlayheadMovedMessage>(), 1);
    rig.scheduler->AdvanceBy(4s);
    trickPlay->Rewind();
    trickPlay->Rewind();
    trickPlay->FastForward();
    // The further presses belong to the move already reported. They end in normal play without a
    // second message.
    EXPECT_EQ(recorder.Count<shell::PlayerPlayheadMovedMessage>(), 1);
    EXPECT_EQ(Player()->CurrentState(), MediaElementState::Playing);
}

}  // namespace
}  // namespace rewinda::testing
