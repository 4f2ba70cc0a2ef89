#include "platform/system/GuardedApplication.h"

#include "platform/system/UnhandledErrors.h"

namespace rewinda::platform::system {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QGuiApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    bool result = false;
    UnhandledErrors::Guard([&] { result = QGuiApplication::notify(receiver, event); });
    return result;
}

}  // namespace rewinda::platform::system
