/*
 * Checks delayed and debounced calls on a scheduler whose clock moves by AdvanceBy alone, so the
 * limits can be tested to the millisecond. The debouncer receives that scheduler in its
 * constructor. TimerHelper finds it through UiThread, so its test has to set the shared pointer
 * first and clear it before the scheduler dies.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/xaml/UiThread.h"
#include "support/ManualScheduler.h"
#include "uikit/behaviours/PropertyDebouncer.h"
#include "uikit/behaviours/TimerHelper.h"

using namespace std::chrono_literals;
using rewinda::testing::ManualScheduler;
using rewinda::uikit::PropertyDebouncer;
using rewinda::uikit::TimerHelper;

TEST(PropertyDebouncerTest, BurstDeliversOnlyTheLastValueAfterTheLastCall) {
    ManualScheduler time;
    PropertyDebouncer debouncer(&time);
    std::vector<int> seen;
    const auto record = [&](int v) { seen.push_back(v); };
    debouncer.Debounce(1, record);
    time.AdvanceBy(100ms);
    debouncer.Debounce(2, record);
    time.AdvanceBy(100ms);
    debouncer.Debounce(3, record);
    EXPECT_TRUE(debouncer.IsActive());
    // Each call restarts the 300 ms wait. The value 3 was given at 200 ms and is due at 500, so
    // nothing has arrived at 499.
    time.AdvanceBy(299ms);
    EXPECT_TRUE(seen.empty());
    time.AdvanceBy(1ms);
    EXPECT_EQ(seen, std::vector<int>{3});
    EXPECT_FALSE(debouncer.IsActive());
    time.AdvanceBy(1s);
    EXPECT_EQ(seen, std::vector<int>{3});
}

TEST(PropertyDebouncerTest, StopCancelsAndSeparateCallsDeliverEach) {
    ManualScheduler time;
    PropertyDebouncer debouncer(&time);
    std::vector<int> seen;
    const auto record = [&](int v) { seen.push_back(v); };
    debouncer.Debounce(1, record);
    time.AdvanceBy(200ms);
    debouncer.Stop();
    EXPECT_FALSE(debouncer.IsActive());
    time.AdvanceBy(1s);
    EXPECT_TRUE(seen.empty());

    // A stopped debouncer can be used again. The 400 ms gaps exceed the wait, so 4 is delivered
    // before 5 could replace it.
    debouncer.Debounce(4, record);
    time.AdvanceBy(400ms);
    debouncer.Debounce(5, record);
    time.AdvanceBy(400ms);
    EXPECT_EQ(seen, (std::vector<int>{4, 5}));
}

TEST(PropertyDebouncerTest, DestroyedDebouncerNeverRunsItsPendingAction) {
    ManualScheduler time;
    bool ran = false;
    {
        PropertyDebouncer debouncer(&time);
        debouncer.Debounce(1, [&](int) { ran = true; });
    }
    time.AdvanceBy(1s);
    EXPECT_FALSE(ran);
}

TEST(TimerHelperTest, DelayRunsOnceAfterTheDefaultOrGivenDelay) {
    ManualScheduler time;
    rewinda::platform::xaml::UiThread::SetScheduler(&time);
    int runs = 0;
    TimerHelper::Delay([&] { ++runs; });
    // An empty action is accepted; its due time passes below without effect.
    TimerHelper::Delay(nullptr);
    time.AdvanceBy(9ms);
    EXPECT_EQ(runs, 0);
    time.AdvanceBy(1ms);
    EXPECT_EQ(runs, 1);
    TimerHelper::Delay([&] { runs += 10; }, 50ms);
    time.AdvanceBy(49ms);
    EXPECT_EQ(runs, 1);
    time.AdvanceBy(1s);
    // The second action adds 10, so 11 proves a single run; a repeat within the extra second would
    // give 21.
    EXPECT_EQ(runs, 11);
    rewinda::platform::xaml::UiThread::SetScheduler(nullptr);
}
