#include "platform/system/GuardedApplication.h"

#include <QQmlEngine>

#include "platform/system/UnhandledErrors.h"

namespace rewinda::platform::system {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QGuiApplication(argc, argv) {}

GuardedApplication::~GuardedApplication() {
    // A QML engine left to the base destructor stops its image-loading thread after the application has
    // begun to go away; the thread never hears the request and the process hangs on exit. Engines end
    // here, while the application is still whole.
    qDeleteAll(findChildren<QQmlEngine*>(Qt::FindDirectChildrenOnly));
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    bool result = false;
    UnhandledErrors::Guard([&] { result = QGuiApplication::notify(receiver, event); });
    return result;
}

}  // namespace rewinda::platform::system
