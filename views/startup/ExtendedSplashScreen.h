#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

#include "platform/system/ApplicationLifecycle.h"
#include "platform/system/Scheduler.h"
#include "platform/xaml/Frame.h"
#include "platform/xaml/Page.h"

namespace rewinda::shell {
class ILocalSettings;
class PlatformInitialisedEvent;
}  // namespace rewinda::shell

namespace rewinda::views {

// The splash page: waits one second, then for the start-up outcome, and lands the viewer on the welcome
// or the menu page, or shows "ConnectionError", "ServiceError" or "Blocked".
class ExtendedSplashScreen : public platform::xaml::Page {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString visualState READ VisualState NOTIFY visualStateChanged)

public:
    static constexpr double SplashscreenDurationInSeconds = 1.0;
    static constexpr QStringView WelcomeView = u"WelcomeView";
    static constexpr QStringView MenuView = u"MenuView";

    explicit ExtendedSplashScreen(QQuickItem* parent = nullptr);
    ~ExtendedSplashScreen() override;

    // Stores the launch, starts the session restore and the one-second timer. `rootFrame` holds the
    // application's pages; when absent the page creates and registers its own.
    void Start(platform::system::LaunchActivatedEventArgs args, platform::xaml::Frame* rootFrame,
               QObject* application, std::optional<QString> queryText = std::nullopt);

    // Timers run here; the UI layer's scheduler unless set before Start.
    void SetScheduler(platform::system::Scheduler* scheduler) { _scheduler = scheduler; }

    // The landing rule. On the console it may update the launch counter.
    static QString GetLandingPage(bool isXbox, int threshold, shell::ILocalSettings& settings,
                                  bool isSignedIn);
    QString GetLandingPage() const;

    void StartApplication();
    void StartApplication(QQuickWindow* window);
    void NoConnectionForApplication();
    void BlockApplication();
    // Opens the platform store's page of the application.
    void OnAppStoreHyperlinkButtonClick();
    Q_INVOKABLE void openStore() { OnAppStoreHyperlinkButtonClick(); }

    QString VisualState() const { return _visualState; }
    platform::xaml::Frame* RootFrame() const { return _rootFrame; }
    bool IsWaiting() const { return _timer != platform::system::Scheduler::kNoTimer; }

signals:
    void visualStateChanged();

private:
    void OnLauched();
    void OnTimerTick();
    void OnPlatformInitialised(bool hasDeterminedApiVersion, bool applicationCanBeUsed);
    void GoToState(const QString& name);
    platform::system::Scheduler& Timers() const;

    platform::system::LaunchActivatedEventArgs args;
    QString _launchArguments;
    QPointer<platform::xaml::Frame> _rootFrame;
    std::unique_ptr<platform::xaml::Frame> _ownFrame;
    platform::system::Scheduler::TimerId _timer = platform::system::Scheduler::kNoTimer;
    QPointer<QObject> _application;
    std::optional<QString> QueryText;
    platform::system::Scheduler* _scheduler = nullptr;
    QString _visualState;
    QMetaObject::Connection _exitOnB;
};

}  // namespace rewinda::views
