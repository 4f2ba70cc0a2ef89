/*
 * Follows an application through launch, suspension, resumption and closing, with time moved by
 * hand. Each lifecycle object plays one run of the program, and the in-memory folder shared by the
 * runs carries what one run leaves for the next. Handlers of the suspending signal take deferrals,
 * and suspension completes when these are all done or when the 5000 ms deadline passes. The
 * fixture records signals and quit calls, so tests compare whole sequences.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/system/ApplicationLifecycle.h"
#include "support/InMemoryFolder.h"
#include "support/ManualScheduler.h"

namespace rewinda::platform::system {
namespace {

using namespace std::chrono_literals;

class ApplicationLifecycleTest : public ::testing::Test {
protected:
    // Starts a new run on the same folder and scheduler and wires its signals to the fixture's
    // records. The handlers capture `this`, so a run must not outlive the fixture.
    std::unique_ptr<ApplicationLifecycle> NewRun() {
        auto lifecycle =
            std::make_unique<ApplicationLifecycle>(_scheduler, &_folder, 5000ms, [this] { ++_quits; });
        QObject::connect(lifecycle.get(), &ApplicationLifecycle::launched,
                         [this](const LaunchActivatedEventArgs& args) {
                             _previous.push_back(args.PreviousExecutionState);
                         });
        QObject::connect(lifecycle.get(), &ApplicationLifecycle::suspended,
                         [this] { _events.push_back("suspended"); });
        QObject::connect(lifecycle.get(), &ApplicationLifecycle::resuming,
                         [this] { _events.push_back("resuming"); });
        return lifecycle;
    }

    testing::ManualScheduler _scheduler;
    testing::InMemoryFolder _folder;
    // Gains one entry for each launched signal, across all runs of a test.
    std::vector<ApplicationExecutionState> _previous;
    std::vector<std::string> _events;
    int _quits = 0;
};

TEST_F(ApplicationLifecycleTest, SuspensionWaitsForEveryDeferral) {
    auto lifecycle = NewRun();
    lifecycle->Launch();
    std::vector<std::shared_ptr<SuspendingDeferral>> deferrals;
    // One handler takes two deferrals, so the operation has to count deferrals, not handlers.
    QObject::connect(lifecycle.get(), &ApplicationLifecycle::suspending, [&](SuspendingOperation* operation) {
        deferrals.push_back(operation->GetDeferral());
        deferrals.push_back(operation->GetDeferral());
    });
    bool done = false;

    lifecycle->Suspend([&] { done = true; });
    EXPECT_TRUE(_events.empty());
    deferrals[0]->Complete();
    deferrals[0]->Complete();  // a second completion of one deferral does not count twice
    // Only 1000 of the 5000 ms pass, so the deadline plays no part and the second deferral alone
    // holds up suspension.
    _scheduler.AdvanceBy(1000ms);
    EXPECT_TRUE(_events.empty());
    EXPECT_FALSE(done);
    EXPECT_EQ(lifecycle->State(), ApplicationExecutionState::Running);

    deferrals[1]->Complete();
    EXPECT_EQ(_events, std::vector<std::string>{"suspended"});
    EXPECT_TRUE(done);
    EXPECT_EQ(lifecycle->State(), ApplicationExecutionState::Suspended);

    lifecycle->Resume();
    // The application is already running again, so this call must not emit a second resuming.
    lifecycle->Resume();
    EXPECT_EQ(_events, (std::vector<std::string>{"suspended", "resuming"}));
}

TEST_F(ApplicationLifecycleTest, AForgottenDeferralIsCutOffAtTheDeadlineAndResumeWaitsForSuspension) {
    auto lifecycle = NewRun();
    lifecycle->Launch();
    std::shared_ptr<SuspendingDeferral> forgotten;
    QObject::connect(lifecycle.get(), &ApplicationLifecycle::suspending,
                     [&](SuspendingOperation* operation) { forgotten = operation->GetDeferral(); });

    lifecycle->OnWindowVisibilityChanged(QWindow::Minimized);
    // The deferral is still open, so the resume is held back until suspension has finished. That
    // keeps the order at suspended, then resuming.
    lifecycle->OnWindowVisibilityChanged(QWindow::Windowed);  // restored before suspension completed
    _scheduler.AdvanceBy(4999ms);
    EXPECT_TRUE(_events.empty());
    // 4999 + 1 ms reaches the 5000 ms deadline exactly, and suspension completes without the
    // deferral.
    _scheduler.AdvanceBy(1ms);
    EXPECT_EQ(_events, (std::vector<std::string>{"suspended", "resuming"}));
    forgotten->Complete();  // too late; changes nothing
    EXPECT_EQ(_events.size(), 2u);
    EXPECT_EQ(lifecycle->State(), ApplicationExecutionState::Running);
}

TEST_F(ApplicationLifecycleTest, ThePreviousExecutionStateFollowsHowTheLastRunEnded) {
    // The temporary is destroyed at the end of this statement with no suspension or close, which
    // is how a crash looks to the next run.
    NewRun()->Launch();  // first run ever, then "crashes" while running
    {
        auto run = NewRun();
        run->Launch();
        run->Launch();  // activated again while running
        run->Suspend();
    }  // ended while suspended
    {
        auto run = NewRun();
        run->Launch();
        std::shared_ptr<SuspendingDeferral> saving;
        QObject::connect(run.get(), &ApplicationLifecycle::suspending,
                         [&](SuspendingOperation* operation) { saving = operation->GetDeferral(); });
        // False tells the caller to keep the window open. The close request starts a suspension,
        // and the quit callback runs only once the deferral completes. After that, a second
        // request returns true.
        EXPECT_FALSE(run->OnWindowCloseRequested());  // the window stays until the state is saved
        EXPECT_EQ(_quits, 0);
        saving->Complete();
        EXPECT_EQ(_quits, 1);
        EXPECT_TRUE(run->OnWindowCloseRequested());
        run->OnWindowVisibilityChanged(QWindow::Windowed);  // no resume while quitting
    }
    NewRun()->Launch();

    // One entry per Launch: the first run finds nothing stored, and the run after the crash also
    // gets NotRunning. Launching again within that run gives Running. The run that ended while
    // suspended is seen as Terminated, and the one closed through its window as ClosedByUser.
    EXPECT_EQ(_previous, (std::vector<ApplicationExecutionState>{
                             ApplicationExecutionState::NotRunning, ApplicationExecutionState::NotRunning,
                             ApplicationExecutionState::Running, ApplicationExecutionState::Terminated,
                             ApplicationExecutionState::ClosedByUser}));
    EXPECT_EQ(std::count(_events.begin(), _events.end(), "resuming"), 0);
}

TEST_F(ApplicationLifecycleTest, UnhandledErrorsReachTheHook) {
    auto lifecycle = NewRun();
    QString seen;
    QObject::connect(lifecycle.get(), &ApplicationLifecycle::unhandledError,
                     [&](UnhandledErrorEventArgs* args) {
                         seen = args->Message;
                         // The argument object is passed by pointer, so the handler can answer
                         // through it while the signal is being delivered.
                         args->Handled = true;
                     });
    // Guard keeps the exception from leaving the call and passes its what() text on as Message.
    lifecycle->Guard([] { throw std::runtime_error("parse failed"); });
    EXPECT_EQ(seen, QStringLiteral("parse failed"));
    EXPECT_TRUE(lifecycle->ReportUnhandledError(QStringLiteral("other")));
}

}  // namespace
}  // namespace rewinda::platform::system
