#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWindow>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/system/Scheduler.h"

namespace rewinda::platform::storage {
class StorageFolder;
}

namespace rewinda::platform::system {

enum class ApplicationExecutionState { NotRunning, Running, Suspended, Terminated, ClosedByUser };

// Lets a suspending handler finish asynchronous work: suspension completes only once every deferral
// taken has been completed (or the deadline passed).
class SuspendingDeferral {
public:
    void Complete();

private:
    friend class SuspendingOperation;
    explicit SuspendingDeferral(std::function<void()> onComplete) : _onComplete(std::move(onComplete)) {}
    std::function<void()> _onComplete;
};

class SuspendingOperation : public std::enable_shared_from_this<SuspendingOperation> {
public:
    std::shared_ptr<SuspendingDeferral> GetDeferral();
    // Scheduler time by which suspension completes whatever the deferrals.
    std::chrono::milliseconds Deadline() const { return _deadline; }

private:
    friend class ApplicationLifecycle;
    SuspendingOperation(std::chrono::milliseconds deadline, std::function<void()> onDeferralDone)
        : _deadline(deadline), _onDeferralDone(std::move(onDeferralDone)) {}
    std::chrono::milliseconds _deadline;
    std::function<void()> _onDeferralDone;
    int _outstanding = 0;
};

struct LaunchActivatedEventArgs {
    ApplicationExecutionState PreviousExecutionState = ApplicationExecutionState::NotRunning;
    QString Arguments;
};

struct UnhandledErrorEventArgs {
    QString Message;
    bool Handled = false;
};

// Launch, suspend and resume of the application. The window drives it (AttachToWindow): minimised or
// hidden suspends, shown again resumes, closing suspends first and quits once suspension completed.
// Tests drive it directly. The state of the last run (running, suspended, closed by the user) is kept in
// a small file so the next launch knows its previous execution state: a run that ended while
// suspended was terminated. UI thread only.
class ApplicationLifecycle : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kDefaultSuspendDeadline{5000};

    // `stateFolder` may be null (every launch then looks like a first one). `quitApplication` ends the
    // event loop once a close has been suspended (QCoreApplication::quit unless given).
    ApplicationLifecycle(Scheduler& scheduler, storage::StorageFolder* stateFolder,
                         std::chrono::milliseconds suspendDeadline = kDefaultSuspendDeadline,
                         std::function<void()> quitApplication = {});
    ~ApplicationLifecycle() override;

    ApplicationExecutionState State() const { return _state; }

    // Emits launched with the previous execution state; a launch while running reports Running.
    void Launch(const QString& arguments = {});
    // Emits suspending, then suspended once every deferral is completed. `done` runs after suspended.
    void Suspend(std::function<void()> done = {});
    // Emits resuming when suspended (or once a suspension under way has completed).
    void Resume();
    // Suspends, records that the user closed the application, then quits.
    void Quit();

    // The hook for errors nothing else caught: emits unhandledError, logs a fatal entry, and returns
    // whether a handler marked the error handled.
    bool ReportUnhandledError(const QString& message);
    // Runs `work`, reporting an exception that escapes it.
    void Guard(const std::function<void()>& work);

    void AttachToWindow(QWindow* window);
    // What the attached window's signals and close event feed in.
    void OnWindowVisibilityChanged(QWindow::Visibility visibility);
    // Returns whether the window may close now; otherwise a quit has been started.
    bool OnWindowCloseRequested();

    static constexpr const char* kStateFileName = "ExecutionState";

signals:
    void launched(const rewinda::platform::system::LaunchActivatedEventArgs& args);
    void suspending(rewinda::platform::system::SuspendingOperation* operation);
    void suspended();
    void resuming();
    void unhandledError(rewinda::platform::system::UnhandledErrorEventArgs* args);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FinishSuspend();
    void Persist(const char* state);
    ApplicationExecutionState ReadPreviousState() const;

    Scheduler& _scheduler;
    storage::StorageFolder* _stateFolder;
    std::chrono::milliseconds _suspendDeadline;
    std::function<void()> _quitApplication;
    ApplicationExecutionState _state = ApplicationExecutionState::NotRunning;
    std::shared_ptr<SuspendingOperation> _operation;
    Scheduler::TimerId _deadlineTimer = Scheduler::kNoTimer;
    bool _handlersDone = false;
    bool _resumeAfterSuspend = false;
    bool _quitting = false;
    bool _mayClose = false;
    std::vector<std::function<void()>> _whenSuspended;
    QPointer<QWindow> _window;
};

}  // namespace rewinda::platform::system
