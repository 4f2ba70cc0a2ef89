#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <exception>
#include <functional>
#include <memory>

#include "app/TerminationSignals.h"
#include "platform/storage/StorageFolder.h"
#include "platform/system/ApplicationLifecycle.h"
#include "platform/system/Scheduler.h"
#include "platform/xaml/AppWindow.h"
#include "platform/xaml/InputEventArgs.h"
#include "views/startup/ExtendedSplashScreen.h"

namespace rewinda::app {

// The application object: the window, logging and the container on construction; the launch sequence
// with the splash page; saving and restoring the session around suspension; the system back request.
class App : public QObject {
    Q_OBJECT

public:
    struct Options {
        // Where the record of the last run's state is kept; the local folder when null.
        std::shared_ptr<platform::storage::StorageFolder> stateFolder;
        // Runs the lifecycle's and the splash page's timers; the UI layer's when null.
        platform::system::Scheduler* scheduler = nullptr;
        // Ends the event loop once a close has been suspended and the log flushed;
        // QCoreApplication::quit when empty.
        std::function<void()> quit;
    };

    App();
    explicit App(Options options);
    ~App() override;

    // A launch activation (the lifecycle reports the previous execution state).
    void Launch(const QString& arguments = {});

    platform::system::ApplicationLifecycle& Lifecycle() { return *_lifecycle; }
    platform::xaml::AppWindow* Window() const { return _window; }
    QQmlEngine& Engine() { return *_engine; }
    views::ExtendedSplashScreen* SplashScreen() const { return _splash; }

    void OnLaunched(const platform::system::LaunchActivatedEventArgs& args);
    void OnSuspending(platform::system::SuspendingOperation* operation);
    void OnResuming();
    void App_UnhandledException(platform::system::UnhandledErrorEventArgs* e);
    // An exception that escaped UI-thread work: a fatal log entry, then the unhandled-error event.
    bool OnUnhandledError(const std::exception_ptr& error);
    void App_BackRequested(platform::xaml::BackRequestedEventArgs* e);
    static bool DialogBackNavigationIsDisabled(platform::xaml::Frame* frame);

private:
    void UseNonTvSafeRegion();

    Options _options;
    TerminationSignals* _terminationSignals = nullptr;
    // One engine per process, living as long as the Qt application: pages and singletons it made may
    // still be released after this object.
    QQmlEngine* _engine;
    std::unique_ptr<platform::system::ApplicationLifecycle> _lifecycle;
    QPointer<platform::xaml::AppWindow> _window;
    QPointer<views::ExtendedSplashScreen> _splash;
    bool _backRequestSubscribed = false;
};

}  // namespace rewinda::app
