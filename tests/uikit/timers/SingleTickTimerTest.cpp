/*
 * Runs the single-tick timer on virtual time that the tests advance by hand, and the fullscreen
 * switch against a fake view that can refuse. Signals are counted with QSignalSpy, so a missing or
 * surplus event shows up as a wrong count.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "support/ManualScheduler.h"
#include "uikit/timers/Fullscreen.h"
#include "uikit/timers/SingleTickTimer.h"

using namespace std::chrono_literals;
using rewinda::testing::ManualScheduler;
using rewinda::uikit::Fullscreen;
using rewinda::uikit::IFullscreenView;
using rewinda::uikit::SingleTickTimer;

TEST(SingleTickTimerTest, OneStartGivesExactlyOneTickOneIntervalLater) {
    ManualScheduler time;
    SingleTickTimer timer(500ms, &time);
    QSignalSpy ticks(&timer, &SingleTickTimer::Tick);
    timer.Start();
    time.AdvanceBy(499ms);
    EXPECT_EQ(ticks.count(), 0);
    time.AdvanceBy(1ms);
    EXPECT_EQ(ticks.count(), 1);
    // The signal passes the timer itself, so one handler can tell several timers apart.
    EXPECT_EQ(ticks.at(0).at(0).value<SingleTickTimer*>(), &timer);
    EXPECT_FALSE(timer.IsRunning());
    time.AdvanceBy(5s);
    EXPECT_EQ(ticks.count(), 1);
}

TEST(SingleTickTimerTest, StopBeforeTheIntervalGivesNoTickAndARestartCountsAFullInterval) {
    ManualScheduler time;
    SingleTickTimer timer(500ms, &time);
    QSignalSpy ticks(&timer, &SingleTickTimer::Tick);
    timer.Start();
    time.AdvanceBy(300ms);
    timer.Stop();
    time.AdvanceBy(1s);
    EXPECT_EQ(ticks.count(), 0);
    // The 300 ms that passed before Stop are forgotten. If they counted, the tick would come 200
    // ms after this start, not 500.
    timer.Start();
    time.AdvanceBy(499ms);
    EXPECT_EQ(ticks.count(), 0);
    time.AdvanceBy(1ms);
    EXPECT_EQ(ticks.count(), 1);
}

TEST(SingleTickTimerTest, AHandlerMayStartItAgain) {
    ManualScheduler time;
    SingleTickTimer timer(100ms, &time);
    int ticks = 0;
    // Start must work from inside the handler. Ticks fall at 100, 200 and 300 ms; the third does
    // not restart the timer, so the other 700 ms add none.
    QObject::connect(&timer, &SingleTickTimer::Tick, [&] {
        if (++ticks < 3) {
            timer.Start();
        }
    });
    timer.Start();
    time.AdvanceBy(1s);
    EXPECT_EQ(ticks, 3);
}

namespace {

class FakeView final : public IFullscreenView {
public:
    bool IsFullScreenMode() const override { return full; }
    bool TryEnterFullScreenMode() override {
        ++enterRequests;
        // A refusal leaves the view windowed and returns false, but the request has already been
        // counted.
        full = allow;
        return allow;
    }
    void ExitFullScreenMode() override { full = false; }
    bool full = false;
    bool allow = true;
    int enterRequests = 0;
};

class FullscreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fullscreen::Reset();
        Fullscreen::SetView(&view);
    }
    // Runs before the fixture's members are destroyed, so the view is still alive during this
    // reset.
    void TearDown() override { Fullscreen::Reset(); }
    FakeView view;
    // Connected while the fixture is constructed, before SetUp, so an event raised by the setup
    // itself would also be counted.
    QSignalSpy changed{&Fullscreen::Events(), &Fullscreen::FullscreenChanged};
};

}  // namespace

TEST_F(FullscreenTest, ExitWhenWindowedChangesNothing) {
    Fullscreen::Exit();
    EXPECT_FALSE(Fullscreen::IsFullscreen());
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(FullscreenTest, RefusedEnterLeavesItWindowedWithoutEvent) {
    view.allow = false;
    Fullscreen::Enter();
    EXPECT_EQ(view.enterRequests, 1);
    EXPECT_FALSE(Fullscreen::IsFullscreen());
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(FullscreenTest, SwitchTwiceEntersAndLeaves) {
    Fullscreen::Switch();
    EXPECT_TRUE(Fullscreen::IsFullscreen());
    EXPECT_TRUE(view.full);
    Fullscreen::Switch();
    EXPECT_FALSE(Fullscreen::IsFullscreen());
    EXPECT_FALSE(view.full);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(FullscreenTest, EnterWhenAlreadyFullScreenAsksNothing) {
    // Set on the view directly, without a request, so Enter can learn of it only by asking the
    // view for its mode.
    view.full = true;
    Fullscreen::Enter();
    EXPECT_EQ(view.enterRequests, 0);
    EXPECT_EQ(changed.count(), 0);
}
