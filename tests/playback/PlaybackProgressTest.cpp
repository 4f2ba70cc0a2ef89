/*
 * Checks the arithmetic behind progress reporting: which milestones a position report reaches,
 * when a play counts as almost complete, and how much time was really viewed. The first two depend
 * only on the positions and duration set beforehand, so rows share one object and overwrite its
 * state. Viewed time comes from a fake clock and from being told when playing starts and stops.
 */
#include <gtest/gtest.h>

#include "playback/PlaybackProgress.h"
#include "support/FakeClock.h"

namespace rewinda::playback {
namespace {

using data::TimeSpan;

TimeSpan At(int minutes, int seconds = 0) {
    return TimeSpan(0, minutes, seconds);
}

// The clock is declared first because the progress object is constructed from it.
struct PlaybackProgressTest : ::testing::Test {
    std::shared_ptr<testing::FakeClock> clock = std::make_shared<testing::FakeClock>();
    PlaybackProgress progress{clock};

    // One position report: previous := what current was, current := `to`.
    void Move(TimeSpan from, TimeSpan to) {
        progress.SetPreviousPosition(from);
        progress.SetCurrentPlaybackPosition(to);
    }
};

// A milestone counts when previous <= milestone < current and the resume position lies before it.
// For 60:00 and 0.25 the milestone is 15:00, so a report from 14:59 to 15:00 does not reach it and
// the next one, from 15:00 to 15:01, does. That way exactly one of two adjoining reports carries
// it.
TEST_F(PlaybackProgressTest, AMilestoneIsReachedOnlyByTheReportThatCrossesItFromBeforeWhereThePlayStarted) {
    struct Case {
        const char* name;
        TimeSpan resume, from, to;
        double fraction;
        bool reached;
    } const cases[] = {
        {"just beyond 15:00 of 60:00", At(0), At(14, 59), At(15, 1), 0.25, true},
        {"exactly at the milestone is not beyond it", At(0), At(14, 59), At(15), 0.25, false},
        {"the next report after it", At(0), At(15), At(15, 1), 0.25, true},
        {"already beyond it", At(0), At(15, 1), At(15, 2), 0.25, false},
        {"a jump from 14:00 to 50:00 crosses 25 per cent", At(0), At(14), At(50), 0.25, true},
        {"and leaves the previous position past 50 per cent", At(0), At(50), At(50, 1), 0.5, false},
        {"resumed at 40:00 never reports 25 per cent", At(40), At(40), At(40, 1), 0.25, false},
        {"resumed at 40:00 never reports 50 per cent", At(40), At(40), At(45), 0.5, false},
        {"resumed at 40:00 still reports 75 per cent", At(40), At(44, 59), At(45, 1), 0.75, true},
        {"resumed exactly at the milestone never reports it", At(15), At(15), At(15, 1), 0.25, false},
    };
    progress.SetProgrammeDuration(At(60));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        progress.SetInitialResumePosition(c.resume);
        Move(c.from, c.to);
        EXPECT_EQ(progress.HasPlayReachedMilestone(c.fraction), c.reached);
    }
    // Without a duration a fraction has no meaning, so even a large jump reaches nothing.
    progress.SetProgrammeDuration(TimeSpan::Zero());
    progress.SetInitialResumePosition(TimeSpan::Zero());
    Move(At(0), At(50));
    EXPECT_FALSE(progress.HasPlayReachedMilestone(0.25));
}

// The position must lie strictly beyond a limit. A squeeze point, if given, is that limit;
// otherwise it is 5 s before the end for programmes under 3:00 and 95 per cent from there on. At
// 3:00 that gives 171 s, or 2:51. At 2:59 the long rule would give about 2:50, so the row at 2:54
// shows that the short rule is in force.
TEST_F(PlaybackProgressTest, CompletionFollowsTheSqueezePointElseTheShortOrTheLongRule) {
    struct Case {
        const char* name;
        TimeSpan duration, position;
        std::optional<TimeSpan> squeeze;
        bool complete;
    } const cases[] = {
        {"60:00 beyond 57:00", At(60), At(57, 1), std::nullopt, true},
        {"60:00 at 57:00", At(60), At(57), std::nullopt, false},
        {"2:59 beyond 2:54", At(2, 59), At(2, 55), std::nullopt, true},
        {"2:59 at 2:54", At(2, 59), At(2, 54), std::nullopt, false},
        {"3:00 uses 95 per cent: beyond 2:51", At(3), At(2, 52), std::nullopt, true},
        {"3:00 at 2:51", At(3), At(2, 51), std::nullopt, false},
        {"a squeeze at 55:10 completes beyond it", At(60), At(55, 11), At(55, 10), true},
        {"and not before it, whatever the duration rule", At(60), At(55, 10), At(55, 10), false},
        {"a squeeze point late in the programme overrides 95 per cent", At(60), At(58), At(59), false},
        {"no duration is never complete", TimeSpan::Zero(), At(5), std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        progress.SetProgrammeDuration(c.duration);
        progress.SetCurrentPlaybackPosition(c.position);
        EXPECT_EQ(progress.HasPlayAlmostCompleted(c.squeeze), c.complete);
    }
}

TEST_F(PlaybackProgressTest, TimeViewedCountsOnlyPlayingAndEachRecentReportCoversTheStretchSinceTheLast) {
    EXPECT_EQ(progress.GetTimeViewed(), TimeSpan::Zero());
    progress.SaveTimeViewed(false);  // a pause before anything played counts nothing
    // True starts a playing stretch and false closes it; time between a false and the next true is
    // not counted.
    progress.SaveTimeViewed(true);
    clock->AdvanceMs(10'000);
    // Reading the total includes the stretch still running, without waiting for a pause.
    EXPECT_EQ(progress.GetTimeViewed(), TimeSpan(0, 0, 10));
    // Popping returns the time since the last pop and starts the next portion, but leaves the
    // total alone.
    EXPECT_EQ(progress.PopRecentTimeViewed(), TimeSpan(0, 0, 10));
    clock->AdvanceMs(4'000);
    progress.SaveTimeViewed(false);
    clock->AdvanceMs(60'000);  // paused
    EXPECT_EQ(progress.GetTimeViewed(), TimeSpan(0, 0, 14));
    progress.SaveTimeViewed(true);
    clock->AdvanceMs(6'000);
    EXPECT_EQ(progress.PopRecentTimeViewed(), TimeSpan(0, 0, 10));  // 4 s before the pause and 6 s after
    EXPECT_EQ(progress.PopRecentTimeViewed(), TimeSpan::Zero());
    // 10 + 4 + 6 s: the three pops have taken nothing from the total.
    EXPECT_EQ(progress.GetTimeViewed(), TimeSpan(0, 0, 20));
    // No time has passed since the last pop, so closing the stretch must not hand out its 6 s a
    // second time.
    progress.SaveTimeViewed(false);
    EXPECT_EQ(progress.PopRecentTimeViewed(), TimeSpan::Zero());
    clock->AdvanceMs(5'000);
    EXPECT_EQ(progress.PopRecentTimeViewed(), TimeSpan::Zero());

    progress.Reset();
    EXPECT_EQ(progress.GetTimeViewed(), TimeSpan::Zero());
    progress.SaveTimeViewed(true);
    clock->AdvanceMs(1'000);
    EXPECT_EQ(progress.GetTimeViewed(), TimeSpan(0, 0, 1));  // the clock survives a reset
}

}  // namespace
}  // namespace rewinda::playback
