/*
 * Drives launch, suspend, resume and quit, and records each state in a file that the next launch
 * interprets. Suspend opens a SuspendingOperation, emits suspending and waits until the handlers
 * have returned and their deferrals are complete, or until the deadline timer fires; both ways end
 * in FinishSuspend. A Resume that arrives meanwhile is remembered as a flag. Quit goes through
 * Suspend and lets the window close only from its completion callback.
 */
#include "platform/system/ApplicationLifecycle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLoggingCategory>

#include <exception>

#include "platform/storage/StorageFolder.h"

namespace rewinda::platform::system {

namespace {
Q_LOGGING_CATEGORY(lcLifecycle, "rewinda.app")
}

void SuspendingDeferral::Complete() {
    // The callback is taken out before it runs, so a second Complete does nothing and the count
    // drops once per deferral.
    if (auto onComplete = std::exchange(_onComplete, nullptr)) {
        onComplete();
    }
}

std::shared_ptr<SuspendingDeferral> SuspendingOperation::GetDeferral() {
    // Dropping the deferral without calling Complete leaves this count raised, and the suspension
    // then lasts until the deadline.
    ++_outstanding;
    // Held weakly so that a deferral may outlive its operation: one completed after the deadline
    // finds nothing here and cannot affect a later suspension.
    std::weak_ptr<SuspendingOperation> weak = shared_from_this();
    return std::shared_ptr<SuspendingDeferral>(new SuspendingDeferral([weak] {
        // The locked pointer also keeps the operation alive while its own callback runs, since
        // that callback may reach FinishSuspend and release the lifecycle's reference.
        if (auto operation = weak.lock()) {
            --operation->_outstanding;
            operation->_onDeferralDone();
        }
    }));
}

ApplicationLifecycle::ApplicationLifecycle(Scheduler& scheduler, storage::StorageFolder* stateFolder,
                                           std::chrono::milliseconds suspendDeadline,
                                           std::function<void()> quitApplication)
    : _scheduler(scheduler),
      _stateFolder(stateFolder),
      _suspendDeadline(suspendDeadline),
      _quitApplication(quitApplication ? std::move(quitApplication) : [] { QCoreApplication::quit(); }) {}

ApplicationLifecycle::~ApplicationLifecycle() {
    // The timer callback captures this, so it must not fire after destruction.
    _scheduler.Cancel(_deadlineTimer);
    if (_window) {
        _window->removeEventFilter(this);
    }
}

ApplicationExecutionState ApplicationLifecycle::ReadPreviousState() const {
    if (_stateFolder == nullptr) {
        return ApplicationExecutionState::NotRunning;
    }
    const QByteArray stored =
        _stateFolder->ReadFile(QString::fromLatin1(kStateFileName)).value_or(QByteArray());
    if (stored == "Suspended") {
        return ApplicationExecutionState::Terminated;
    }
    if (stored == "ClosedByUser") {
        return ApplicationExecutionState::ClosedByUser;
    }
    // Never ran, or the last run ended while running (a crash): as after a fresh start.
    return ApplicationExecutionState::NotRunning;
}

void ApplicationLifecycle::Persist(const char* state) {
    if (_stateFolder != nullptr) {
        _stateFolder->WriteFile(QString::fromLatin1(kStateFileName), QByteArray(state));
    }
}

void ApplicationLifecycle::Launch(const QString& arguments) {
    LaunchActivatedEventArgs args;
    args.Arguments = arguments;
    // Has to be read before Persist below overwrites the last run's record with "Running".
    args.PreviousExecutionState = _state == ApplicationExecutionState::Running
                                      ? ApplicationExecutionState::Running
                                      : ReadPreviousState();
    _state = ApplicationExecutionState::Running;
    Persist("Running");
    emit launched(args);
}

void ApplicationLifecycle::Suspend(std::function<void()> done) {
    if (_state == ApplicationExecutionState::Suspended) {
        if (done) {
            done();
        }
        return;
    }
    // Queued before the check for a running operation, so a second caller joins the suspension
    // under way and is called back with the first.
    if (done) {
        _whenSuspended.push_back(std::move(done));
    }
    if (_operation) {
        return;  // already under way; `done` runs when it completes
    }
    // Blocks completion while suspending is still being delivered. If the first handler takes a
    // deferral and completes it at once, the count goes 0, 1, 0 before a second handler has had
    // its turn; without this flag, suspension would finish there.
    _handlersDone = false;
    // With the scheduler at 12000 ms and the default deadline of 5000 ms, handlers see a Deadline
    // of 17000 ms.
    _operation = std::shared_ptr<SuspendingOperation>(
        new SuspendingOperation(_scheduler.Now() + _suspendDeadline, [this] {
            if (_handlersDone && _operation && _operation->_outstanding == 0) {
                FinishSuspend();
            }
        }));
    _deadlineTimer = _scheduler.Schedule(_suspendDeadline, [this] {
        // This timer has already fired, so its id is cleared before FinishSuspend would cancel it.
        _deadlineTimer = Scheduler::kNoTimer;
        qCWarning(lcLifecycle) << "suspension deadline passed with deferrals still open";
        FinishSuspend();
    });
    // The local copy keeps the pointer passed to handlers valid even if the suspension ends during
    // the emit. The comparison below then notices that and does not finish a second time.
    const std::shared_ptr<SuspendingOperation> operation = _operation;
    emit suspending(operation.get());
    _handlersDone = true;
    if (_operation == operation && operation->_outstanding == 0) {
        FinishSuspend();
    }
}

void ApplicationLifecycle::FinishSuspend() {
    if (!_operation) {
        return;
    }
    // Cleared first, so a nested FinishSuspend returns at once and handlers calling Resume or
    // Suspend see a settled state.
    _operation.reset();
    _scheduler.Cancel(std::exchange(_deadlineTimer, Scheduler::kNoTimer));
    _state = ApplicationExecutionState::Suspended;
    Persist("Suspended");
    emit suspended();
    // The list is swapped out before the loop, so a callback that starts another suspension adds
    // to a new list, not the one being walked.
    for (auto& done : std::exchange(_whenSuspended, {})) {
        done();
    }
    // Comes last, so that listeners see suspended and the callbacks run before resuming is
    // emitted.
    if (std::exchange(_resumeAfterSuspend, false) && !_quitting) {
        Resume();
    }
}

void ApplicationLifecycle::Resume() {
    if (_operation) {
        _resumeAfterSuspend = true;
        return;
    }
    // Also makes Resume harmless while running, as when a visible window is merely maximised.
    if (_state != ApplicationExecutionState::Suspended || _quitting) {
        return;
    }
    _state = ApplicationExecutionState::Running;
    Persist("Running");
    emit resuming();
}

void ApplicationLifecycle::Quit() {
    if (_quitting) {
        return;
    }
    // Set before Suspend, because visibility changes and FinishSuspend consult it to avoid
    // resuming an application that is closing.
    _quitting = true;
    _resumeAfterSuspend = false;
    Suspend([this] {
        // Runs after FinishSuspend has stored "Suspended" and replaces it; otherwise the next
        // launch would report Terminated.
        Persist("ClosedByUser");
        // Must be set before the queued close arrives, since that close passes through eventFilter
        // again.
        _mayClose = true;
        if (_window) {
            // Not from inside the close event that may have started this.
            QMetaObject::invokeMethod(_window.data(), &QWindow::close, Qt::QueuedConnection);
        }
        _quitApplication();
    });
}

bool ApplicationLifecycle::ReportUnhandledError(const QString& message) {
    // Lives on this stack frame, so a handler must set Handled during the emit and must not keep
    // the pointer.
    UnhandledErrorEventArgs args;
    args.Message = message;
    qCCritical(lcLifecycle).noquote() << "unhandled error:" << message;
    emit unhandledError(&args);
    return args.Handled;
}

void ApplicationLifecycle::Guard(const std::function<void()>& work) {
    // The exception ends here whether or not a handler marks it handled, and the caller continues
    // normally.
    try {
        work();
    } catch (const std::exception& error) {
        ReportUnhandledError(QString::fromUtf8(error.what()));
    } catch (...) {
        ReportUnhandledError(QStringLiteral("unknown error"));
    }
}

void ApplicationLifecycle::AttachToWindow(QWindow* window) {
    if (_window) {
        _window->removeEventFilter(this);
        QObject::disconnect(_window, nullptr, this, nullptr);
    }
    // A QPointer, so it becomes null by itself if the window is destroyed first.
    _window = window;
    if (window == nullptr) {
        return;
    }
    window->installEventFilter(this);
    connect(window, &QWindow::visibilityChanged, this, &ApplicationLifecycle::OnWindowVisibilityChanged);
}

void ApplicationLifecycle::OnWindowVisibilityChanged(QWindow::Visibility visibility) {
    if (_quitting) {
        return;
    }
    if (visibility == QWindow::Minimized || visibility == QWindow::Hidden) {
        Suspend();
    } else {
        Resume();
    }
}

bool ApplicationLifecycle::OnWindowCloseRequested() {
    if (_mayClose) {
        return true;
    }
    // Without open deferrals the whole quit runs inside this call and the close may proceed. With
    // one open, the close is refused now and the callback in Quit queues another later.
    Quit();
    return _mayClose;  // true when suspension completed at once
}

bool ApplicationLifecycle::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _window && event->type() == QEvent::Close && !OnWindowCloseRequested()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace rewinda::platform::system
