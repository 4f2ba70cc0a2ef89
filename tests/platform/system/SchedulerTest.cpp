/*
 * Pins down the timing and threading that other tests rely on in ManualScheduler, then the
 * matching promises of the Qt dispatcher and scheduler. The manual one moves only when a test
 * advances it, so its results are exact, while the Qt ones need a pumped event loop.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/system/Dispatcher.h"
#include "platform/system/Scheduler.h"
#include "support/EventLoop.h"
#include "support/ManualScheduler.h"

using namespace std::chrono_literals;
using rewinda::testing::ManualScheduler;

TEST(ManualScheduler, FiresDueTimersInDueOrderAndSkipsCancelled) {
    ManualScheduler scheduler;
    std::vector<int> fired;
    scheduler.Schedule(300ms, [&] { fired.push_back(3); });
    scheduler.Schedule(100ms, [&] { fired.push_back(1); });
    const auto cancelled = scheduler.Schedule(200ms, [&] { fired.push_back(2); });
    // Due at the same moment as timer 1 but scheduled later, so it must fire second.
    scheduler.Schedule(100ms, [&] { fired.push_back(11); });
    scheduler.Cancel(cancelled);

    scheduler.AdvanceBy(299ms);
    EXPECT_EQ(fired, (std::vector<int>{1, 11}));
    // 299 + 1 reaches 300 ms exactly: a timer is due at its time, not after it.
    scheduler.AdvanceBy(1ms);
    EXPECT_EQ(fired, (std::vector<int>{1, 11, 3}));
    EXPECT_EQ(scheduler.Now(), 300ms);
}

TEST(ManualScheduler, OnlyItsOwnThreadHasAccessAndWorkPostedElsewhereRunsThere) {
    ManualScheduler scheduler;
    EXPECT_TRUE(scheduler.HasThreadAccess());
    bool workerHadAccess = true;
    bool ranOnOwner = false;
    std::thread worker([&] {
        workerHadAccess = scheduler.HasThreadAccess();
        scheduler.RunOrPost([&] { ranOnOwner = scheduler.HasThreadAccess(); });
    });
    // Joining first makes the flag written by the worker safe to read here.
    worker.join();
    EXPECT_FALSE(workerHadAccess);
    EXPECT_EQ(scheduler.PendingPosts(), 1u);  // posted, not run on the worker
    scheduler.RunPending();
    EXPECT_TRUE(ranOnOwner);
}

TEST(ManualScheduler, TimerScheduledByATimerFiresWithinTheSameAdvance) {
    ManualScheduler scheduler;
    int ticks = 0;
    // The function captures itself by reference to reschedule, so it has to outlive the advance.
    std::function<void()> tick = [&] {
        ++ticks;
        scheduler.Schedule(100ms, tick);
    };
    scheduler.Schedule(100ms, tick);
    // Fires at 100, 200 and 300 ms; the fourth, due at 400, stays pending.
    scheduler.AdvanceBy(350ms);
    EXPECT_EQ(ticks, 3);
}

TEST(QtDispatcher, PostRunsLaterOnTheUiThread) {
    rewinda::platform::system::QtDispatcher dispatcher;
    ASSERT_TRUE(dispatcher.HasThreadAccess());
    bool ran = false;
    dispatcher.Post([&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_TRUE(rewinda::testing::PumpUntil([&] { return ran; }));
}

TEST(QtScheduler, CancelledTimerNeverFires) {
    rewinda::platform::system::QtScheduler scheduler;
    bool cancelledRan = false;
    bool laterRan = false;
    const auto id = scheduler.Schedule(5ms, [&] { cancelledRan = true; });
    // Outlasts the cancelled 5 ms timer, so once it has run the other had its chance.
    scheduler.Schedule(30ms, [&] { laterRan = true; });
    scheduler.Cancel(id);
    EXPECT_TRUE(rewinda::testing::PumpUntil([&] { return laterRan; }));
    EXPECT_FALSE(cancelledRan);
}
