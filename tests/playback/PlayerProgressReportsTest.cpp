/*
 * Drives a PlayerPageViewModel over fake services and checks what leaves it: the messages about
 * play, resume, completion and abandonment, and the watch position saved locally or to the history
 * service. Start binds an episode and then answers the asset request through the callback the fake
 * captured, so a test acts on a session that already has its stream. Local saves are read back
 * from the storage fake as pairs of asset id and seconds. The base services sit in a global
 * container, which is cleared before each session is built and again after each test.
 */
#include <gtest/gtest.h>

#include "data/cms/storage/Progress.h"
#include "playback/PlayerPageViewModel.h"
#include "shell/navigation/PlayerPageModel.h"
#include "support/MessengerRecorder.h"
#include "support/PlayerTestDoubles.h"

namespace rewinda::playback {
namespace {

using namespace Qt::StringLiterals;
using data::TimeSpan;
using namespace testing;

// A player view model whose session has its episode and asset information, resumed at `resumeSeconds`
// from the local record (not signed in) or from the gateway's (signed in).
struct PlayerProgressReportsTest : ::testing::Test {
    std::shared_ptr<FakeSignIn> signIn = std::make_shared<FakeSignIn>();
    std::shared_ptr<FakeAssets> assets = std::make_shared<FakeAssets>();
    std::shared_ptr<FakeStorage> storage = std::make_shared<FakeStorage>();
    std::shared_ptr<FakeHistory> history = std::make_shared<FakeHistory>();
    std::shared_ptr<FakeServerClock> clock = std::make_shared<FakeServerClock>();
    MessengerRecorder recorder;
    std::shared_ptr<PlayerPageViewModel> vm;

    // The message types are registered once, ahead of MakeViewModel. Its recorder.Clear() has to
    // leave these registrations in place, because the tests count messages from sessions built
    // after it.
    void SetUp() override {
        recorder.Record<shell::PlayerPlayMessage>()
            .Record<shell::PlayerResumeNewMessage>()
            .Record<shell::PlayerResumePreviousMessage>()
            .Record<shell::PlayerCompletedMessage>()
            .Record<shell::PlayerAbandonMessage>()
            .Record<shell::PlayerMilestone25Message>()
            .Record<shell::PlayerPlayheadMovedMessage>();
        MakeViewModel();
    }
    // A fresh session over fresh doubles.
    void MakeViewModel() {
        data::IoC::Clear();
        RegisterViewModelBaseServices(std::make_shared<FakeInternet>());
        // Counts start from zero for each session, so a test that loops over cases can expect
        // absolute numbers.
        recorder.Clear();
        assets = std::make_shared<FakeAssets>();
        storage = std::make_shared<FakeStorage>();
        history = std::make_shared<FakeHistory>();
        // signIn and clock are carried over from the previous session, unlike the other doubles.
        // Start therefore sets the sign-in flag each time, and a record dated from clock->now
        // before a rebuild keeps its age.
        vm = std::make_shared<PlayerPageViewModel>(signIn);
        vm->AssetDataProvider = assets;
        vm->StorageDevice = storage;
        vm->UserHistoryService = history;
        vm->DateTimeService = clock;
    }
    void TearDown() override { data::IoC::Clear(); }

    // Dates count back from the fake clock, not the real one, so a record can sit exactly on an
    // age limit.
    std::shared_ptr<data::Progress> Record(const QString& id, int seconds, int daysAgo) {
        auto record = std::make_shared<data::CmsProgress>();
        record->SetMediaAssetId(id);
        record->SetPosition(TimeSpan::FromSeconds(seconds));
        record->SetLastUpdateDate(clock->now - TimeSpan::FromDays(daysAgo));
        return record;
    }

    // isResume becomes the model's ResumeSelected. Local records must be in storage before this
    // call, since the resume position is settled here: a test reads ResumePosition straight
    // afterwards.
    void Start(bool isResume, bool signedIn = false) {
        signIn->signedIn = signedIn;
        auto episode = std::make_shared<data::EpisodeModel>();
        episode->SetProgrammeId(u"1/0101/001"_s);
        episode->SetMediaAssetId(u"asset-1"_s);
        auto model = std::make_shared<shell::PlayerPageModel>();
        model->SetEpisode(episode);
        model->SetResumeSelected(isResume);
        vm->BindToData(QVariant::fromValue(model));
        // The callback is checked before it is invoked. An ASSERT in a helper leaves the helper,
        // not the test that called it.
        ASSERT_TRUE(assets->done);
        auto info = std::make_shared<data::AssetInformation>();
        info->SetStatus(u"OK"_s);
        info->SetDecryptedTokenUri(QUrl(u"http://media.test/programme/master.m3u8"_s));
        assets->done(info);
        ASSERT_TRUE(vm->AssetInformation());
    }
    // Needs a stored user, because storage->user is dereferenced. The cast to int drops any
    // fraction of a second.
    QList<std::pair<QString, int>> Stored() const {
        QList<std::pair<QString, int>> result;
        for (const auto& record : storage->user->ProgressList()) {
            result.append({record->MediaAssetId(), int(record->Position().TotalSeconds())});
        }
        return result;
    }
};

TEST_F(PlayerProgressReportsTest, TheFirstPlayTellsAFreshStartFromARecentAndAnOldResume) {
    // Each case expects exactly one of the three counters to be 1. The limit between a previous
    // and a new resume lies somewhere from 10 to 31 minutes after the last update.
    struct Case {
        const char* name;
        std::optional<int> updatedMinutesAgo;  // none: no local record
        int play, resumeNew, resumePrevious;
    } const cases[] = {
        {"no record", std::nullopt, 1, 0, 0},
        {"updated 10 minutes ago", 10, 0, 0, 1},
        {"updated 31 minutes ago", 31, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first play is reported once per session, so each case needs a session of its own.
        MakeViewModel();
        if (c.updatedMinutesAgo) {
            auto user = std::make_shared<data::CmsQzUserModel>();
            auto record = Record(u"asset-1"_s, 600, 0);
            // Record() counts age in whole days; the date is replaced here to get an age in
            // minutes.
            record->SetLastUpdateDate(clock->now - TimeSpan::FromMinutes(*c.updatedMinutesAgo));
            user->ProgressList().append(record);
            storage->user = user;
        }
        Start(c.updatedMinutesAgo.has_value());
        vm->TrackVideoPlayOrResume();
        vm->TrackVideoPlayOrResume();  // once per session
        EXPECT_TRUE(vm->HasPlaybackStarted());
        EXPECT_EQ(recorder.Count<shell::PlayerPlayMessage>(), c.play);
        EXPECT_EQ(recorder.Count<shell::PlayerResumeNewMessage>(), c.resumeNew);
        EXPECT_EQ(recorder.Count<shell::PlayerResumePreviousMessage>(), c.resumePrevious);
        if (c.resumePrevious) {
            // The stored 600 seconds come back as ten minutes.
            EXPECT_EQ(recorder.Messages<shell::PlayerResumePreviousMessage>()[0].VideoPosition(),
                      TimeSpan(0, 10, 0));
        }
    }
}

TEST_F(PlayerProgressReportsTest,
       CompletionAndAbandonCountFromTheResumePositionAndABackwardJumpCompletesNothing) {
    auto user = std::make_shared<data::CmsQzUserModel>();
    user->ProgressList().append(Record(u"asset-1"_s, 600, 1));
    storage->user = user;
    Start(true);
    ASSERT_EQ(vm->ResumePosition(), TimeSpan(0, 10, 0));
    // Nine minutes lies before the resume point of ten, so nothing is reported. The completion
    // flag must stay false too, or the real completion below would be swallowed.
    vm->TrackVideoCompletion(TimeSpan(0, 9, 0), TimeSpan(0, 1, 0), TimeSpan(0, 0, 30), true);
    EXPECT_EQ(recorder.Count<shell::PlayerCompletedMessage>(), 0);
    EXPECT_FALSE(vm->HasTrackedVideoCompletion());
    vm->TrackVideoCompletion(TimeSpan(0, 58, 0), TimeSpan(0, 48, 0), TimeSpan(0, 0, 30), true);
    ASSERT_EQ(recorder.Count<shell::PlayerCompletedMessage>(), 1);
    const auto completed = recorder.Messages<shell::PlayerCompletedMessage>()[0];
    // Watched time runs from the resume point: 58:00 less 10:00 is 48:00, not the full 58:00.
    EXPECT_EQ(completed.DurationContentWatched(), TimeSpan(0, 48, 0));
    EXPECT_EQ(completed.TotalContentWatched(), TimeSpan(0, 48, 0));
    EXPECT_TRUE(completed.IsNextEpisodeAvailable());
    EXPECT_FALSE(completed.IsCreditSqueezeAvailable());
    EXPECT_TRUE(completed.Episode());

    vm->TrackVideoAbandon(TimeSpan(0, 5, 0), TimeSpan(0, 2, 0), TimeSpan(0, 0, 10));
    // A second abandon adds no message. The elapsed time of 5:00 checked below shows that the
    // first call is the one reported.
    vm->TrackVideoAbandon(TimeSpan(0, 6, 0), TimeSpan(0, 2, 0), TimeSpan(0, 0, 10));
    ASSERT_EQ(recorder.Count<shell::PlayerAbandonMessage>(), 1);
    const auto abandon = recorder.Messages<shell::PlayerAbandonMessage>()[0];
    EXPECT_EQ(abandon.ElapsedTime(), TimeSpan(0, 5, 0));
    // 5:00 less the resume point of 10:00 would be negative, and the result stops at zero.
    EXPECT_EQ(abandon.DurationContentWatched(), TimeSpan::Zero());  // before the resume point
    EXPECT_EQ(abandon.RecentTimeWatched(), TimeSpan(0, 0, 10));
}

TEST_F(PlayerProgressReportsTest, ALocalSaveKeepsOneFreshRecordPerAssetAndDropsOldAndFinishedOnes) {
    auto user = std::make_shared<data::CmsQzUserModel>();
    // The records cover the limits of the clean-up: 31 days is too old while 30 is kept, asset-1
    // appears twice, and a position of zero counts as finished.
    user->ProgressList() << Record(u"old"_s, 100, 31) << Record(u"thirty"_s, 100, 30)
                         << Record(u"asset-1"_s, 50, 2) << Record(u"asset-1"_s, 70, 1)
                         << Record(u"done"_s, 0, 1);
    storage->user = user;
    Start(true);
    vm->SetHasPlaybackStarted(true);
    // The fraction is there to show truncation: 1290.7 seconds is stored as 1290, where rounding
    // would give 1291.
    vm->SetResumePosition(TimeSpan::FromSeconds(1290.7));
    bool answered = false;
    vm->SaveUserData([&] { answered = true; });
    EXPECT_TRUE(answered);
    EXPECT_EQ(storage->saves, 1);
    // Both asset-1 records give way to a single one with the new position, placed after the record
    // that was left alone.
    EXPECT_EQ(Stored(), (QList<std::pair<QString, int>>{{u"thirty"_s, 100}, {u"asset-1"_s, 1290}}));
    EXPECT_EQ(storage->user->ProgressList()[1]->LastUpdateDate(), clock->now);
    // The same position is not written twice; a new one is.
    vm->SaveUserData(nullptr);
    EXPECT_EQ(storage->saves, 1);
    // A finished episode leaves no local resume point.
    vm->SetResumePosition(TimeSpan::Zero());
    vm->SaveUserData(nullptr);
    EXPECT_EQ(storage->saves, 2);
    EXPECT_EQ(Stored(), (QList<std::pair<QString, int>>{{u"thirty"_s, 100}}));
}

TEST_F(PlayerProgressReportsTest, AFirstLocalSaveWithoutAStoredRecordCreatesOne) {
    Start(true);  // nothing stored: resumes from zero
    vm->SetResumePosition(TimeSpan(0, 1, 0));
    vm->SaveUserData(nullptr);
    // Storage starts without a user, so the save has to create one as well as the record. The
    // check also guards Stored(), which dereferences it.
    ASSERT_TRUE(storage->user);
    EXPECT_EQ(Stored(), (QList<std::pair<QString, int>>{{u"asset-1"_s, 60}}));
}

TEST_F(PlayerProgressReportsTest,
       ASignedInViewersPositionGoesToTheHistoryInWholeSecondsAndAFailureStillAnswers) {
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "the history fails" : "the history takes it");
        MakeViewModel();
        history->fail = fail;
        Start(false, true);
        vm->SetResumePosition(TimeSpan::FromSeconds(754.9));
        // A counter rather than a flag, so that answering twice on the failing path would show up.
        int answered = 0;
        vm->SaveUserData([&] { ++answered; });
        EXPECT_EQ(answered, 1);
        ASSERT_EQ(history->puts.size(), 1);
        // The history key is the programme id with its slashes turned into hyphens, not the media
        // asset id that local records use. 754.9 seconds is cut to 754.
        EXPECT_EQ(history->puts[0], (std::pair<QString, qint32>{u"1-0101-001"_s, 754}));
        // A signed-in save leaves local storage alone, even when the history fails.
        EXPECT_EQ(storage->saves, 0);
    }
}

}  // namespace
}  // namespace rewinda::playback
