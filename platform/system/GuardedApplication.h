#pragma once

#include <QGuiApplication>

namespace rewinda::platform::system {

// The Qt application object with one change: an exception that escapes the delivery of an event (a
// timer, queued work, input handled in QML that called into C++) goes to UnhandledErrors instead of
// unwinding through the event loop, which Qt does not survive.
class GuardedApplication final : public QGuiApplication {
    Q_OBJECT
public:
    GuardedApplication(int& argc, char** argv);
    ~GuardedApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace rewinda::platform::system
