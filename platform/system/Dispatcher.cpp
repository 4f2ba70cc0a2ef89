/*
 * Moves work onto the application object's thread and runs it there under UnhandledErrors::Guard.
 */
#include "platform/system/Dispatcher.h"

#include <QCoreApplication>
#include <QThread>

#include "platform/system/UnhandledErrors.h"

namespace rewinda::platform::system {

// Work run directly is not guarded here, so what it throws reaches the caller; posted work reports
// through UnhandledErrors instead.
void Dispatcher::RunOrPost(std::function<void()> work) {
    if (HasThreadAccess()) {
        work();
    } else {
        Post(std::move(work));
    }
}

void QtDispatcher::Post(std::function<void()> work) {
    auto* app = QCoreApplication::instance();
    if (app == nullptr) {
        return;  // the application is gone; nothing can run any more
    }
    // The application as context object selects the receiving thread.
    QMetaObject::invokeMethod(
        app, [work = std::move(work)] { UnhandledErrors::Guard(work); }, Qt::QueuedConnection);
}

bool QtDispatcher::HasThreadAccess() const {
    auto* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

}  // namespace rewinda::platform::system
