/*
 * Takes the application from launch to its first page. Start stores the launch, prepares the root
 * frame, begins a session restore where one is due and sets the timer. When the timer fires, the
 * page takes the start-up outcome if it is already known, or waits for the message that carries
 * it. The outcome then leads to the landing page or to an error or blocked state. Start must come
 * first, since the later steps use the frame and arguments it stores.
 */
#include "views/startup/ExtendedSplashScreen.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include "data/cms/config/DeploymentSettings.h"
#include "data/cms/config/WelcomeSettings.h"
#include "data/foundation/DeviceFamily.h"
#include "data/foundation/IoC.h"
#include "data/foundation/Logger.h"
#include "platform/mvvm/Messenger.h"
#include "platform/system/Dispatcher.h"
#include "platform/xaml/AppWindow.h"
#include "platform/xaml/InputManager.h"
#include "platform/xaml/UiThread.h"
#include "platform/xaml/VisualStateManager.h"
#include "shell/messages/LifecycleMessages.h"
#include "shell/services/BrowserLauncher.h"
#include "shell/services/IInternetConnectionService.h"
#include "shell/services/ILocalSettings.h"
#include "shell/services/IUserSignIn.h"
#include "shell/startup/Initialiser.h"
#include "shell/startup/SuspensionManager.h"

namespace rewinda::views {

namespace {
Q_LOGGING_CATEGORY(lcStartup, "rewinda.startup")

// Landing runs from timers, posted work and the start-up message: a failure there is logged rather than
// thrown into the event loop or back into whoever published the outcome.
template <typename Work>
void Contained(Work&& work) {
    // The work may throw on purpose: StartApplication does so when it has no window or when
    // navigation fails.
    try {
        work();
    } catch (...) {
        data::Logger::Log(data::Exception::FromCurrentException());
    }
}
}  // namespace

using data::IoC;
using platform::system::ApplicationExecutionState;

ExtendedSplashScreen::ExtendedSplashScreen(QQuickItem* parent) : Page(parent) {}

ExtendedSplashScreen::~ExtendedSplashScreen() {
    // The page's address is the key of its messenger registration, and the timer's callback holds
    // a bare pointer to the page. Both must go before the object does.
    IoC::Get<platform::mvvm::Messenger>()->Unregister(static_cast<const void*>(this));
    if (_timer != platform::system::Scheduler::kNoTimer) {
        Timers().Cancel(_timer);
    }
}

platform::system::Scheduler& ExtendedSplashScreen::Timers() const {
    // Chosen afresh on each call. Changing the scheduler while a timer is pending would send the
    // destructor's Cancel to a scheduler that did not issue the id.
    return _scheduler != nullptr ? *_scheduler : platform::xaml::UiThread::Scheduler();
}

void ExtendedSplashScreen::Start(platform::system::LaunchActivatedEventArgs launchArgs,
                                 platform::xaml::Frame* rootFrame, QObject* application,
                                 std::optional<QString> queryText) {
    args = launchArgs;
    _launchArguments = launchArgs.Arguments;
    _rootFrame = rootFrame;
    _application = application;
    QueryText = std::move(queryText);
    // Runs before the timer is set, so a root frame is in place by the time landing begins.
    OnLauched();
    _timer =
        Timers().Schedule(std::chrono::milliseconds(qint64(SplashscreenDurationInSeconds * 1000)), [this] {
            // Cleared before the work, so that IsWaiting turns false and the destructor does not
            // cancel a timer that has already fired.
            _timer = platform::system::Scheduler::kNoTimer;
            Contained([this] { OnTimerTick(); });
        });
}

void ExtendedSplashScreen::OnLauched() {
    if (!_rootFrame) {
        _ownFrame = std::make_unique<platform::xaml::Frame>();
        _rootFrame = _ownFrame.get();
    }
    // A valid property marks a frame that is already registered, which must not be registered a
    // second time.
    if (!_rootFrame->property(shell::SuspensionManager::FrameSessionStateKeyProperty).isValid()) {
        shell::SuspensionManager::RegisterFrame(_rootFrame.data(), QStringLiteral("AppFrame"));
    }
    // Only a launch after termination restores a session. The callback just logs a failure, and
    // the timer runs on either way.
    if (args.PreviousExecutionState == ApplicationExecutionState::Terminated) {
        // A session that cannot be restored starts afresh.
        shell::SuspensionManager::RestoreAsync([](data::Error error) {
            if (error) {
                qCInfo(lcStartup) << "Session not restored:" << error->ToString();
            }
        });
    }
}

void ExtendedSplashScreen::OnTimerTick() {
    // Listen first, then look: an outcome published in between is not lost.
    auto messenger = IoC::Get<platform::mvvm::Messenger>();
    QPointer<ExtendedSplashScreen> self(this);
    // The handler removes its own registration at the first message, so one outcome leads to one
    // landing. It copies the two answers out of the event, because the posted work may run after
    // the event is gone. The weak pointer is tested again there, since the page can disappear
    // while the work is queued.
    messenger->Register<shell::PlatformInitialisedEvent>(
        static_cast<const void*>(this), [self, messenger](const shell::PlatformInitialisedEvent& e) {
            if (!self) {
                return;
            }
            messenger->Unregister<shell::PlatformInitialisedEvent>(static_cast<const void*>(self.data()));
            const bool hasVersion = e.HasDeterminedApiVersion();
            const bool usable = e.ApplicationCanBeUsed();
            platform::xaml::UiThread::Dispatcher().RunOrPost([self, hasVersion, usable] {
                if (self) {
                    Contained(
                        [&self, hasVersion, usable] { self->OnPlatformInitialised(hasVersion, usable); });
                }
            });
        });
    const auto canBeUsed = shell::Initialiser::ApplicationCanBeUsed();
    // No value means the outcome is still open, and the handler registered above will continue.
    if (!canBeUsed.has_value()) {
        return;
    }
    // The outcome is already known, so the registration is dropped; a later message would
    // otherwise land the viewer again.
    messenger->Unregister<shell::PlatformInitialisedEvent>(static_cast<const void*>(this));
    OnPlatformInitialised(shell::Initialiser::HasDeterminedApiVersion(), *canBeUsed);
}

void ExtendedSplashScreen::OnPlatformInitialised(bool hasDeterminedApiVersion, bool applicationCanBeUsed) {
    // The version is tested first and outweighs the other answer: false with true still ends in an
    // error state, not in the application.
    if (!hasDeterminedApiVersion) {
        NoConnectionForApplication();
    } else if (applicationCanBeUsed) {
        StartApplication();
    } else {
        BlockApplication();
    }
}

void ExtendedSplashScreen::StartApplication() {
    QQuickWindow* current = window() != nullptr ? window() : platform::xaml::AppWindow::Current();
    if (current == nullptr) {
        // The page may not be in a window yet, so the search is repeated once from the event
        // queue. If there is still none, the overload throws and Contained logs it.
        platform::xaml::UiThread::Post([self = QPointer<ExtendedSplashScreen>(this)] {
            if (self) {
                Contained([&self] {
                    self->StartApplication(self->window() != nullptr ? self->window()
                                                                     : platform::xaml::AppWindow::Current());
                });
            }
        });
        return;
    }
    StartApplication(current);
}

void ExtendedSplashScreen::StartApplication(QQuickWindow* currentWindow) {
    if (currentWindow == nullptr) {
        throw data::ArgumentNullException(QStringLiteral("currentWindow"));
    }
    if (auto* appWindow = qobject_cast<platform::xaml::AppWindow*>(currentWindow)) {
        if (appWindow->RootFrame() != _rootFrame) {
            // A frame of the splash page's own takes the window's place.
            _ownFrame.release()->setParentItem(appWindow->contentItem());
            _rootFrame->setSize(appWindow->contentItem()->size());
            appWindow->SetRootFrame(_rootFrame);
        }
    }
    IoC::Get<shell::IUserSignIn>();
    // A frame that already has an entry, as after a restored session, keeps its page instead of
    // being sent to the landing page.
    if (_rootFrame->CurrentEntry().has_value()) {
        return;
    }
    if (!_rootFrame->Navigate(GetLandingPage(), _launchArguments)) {
        throw data::Exception(QStringLiteral("Failed to create initial page"));
    }
}

QString ExtendedSplashScreen::GetLandingPage() const {
    return GetLandingPage(data::DeviceFamily::Current()->IsXbox(),
                          data::WelcomeSettings::WelcomeLaunchThreshold(), *IoC::Get<shell::ILocalSettings>(),
                          IoC::Get<shell::IUserSignIn>()->IsSignedIn());
}

QString ExtendedSplashScreen::GetLandingPage(bool isXbox, int threshold, shell::ILocalSettings& settings,
                                             bool isSignedIn) {
    const bool firstLaunch = settings.IsFirstLaunch();
    // Off the console only the first launch matters; threshold, counter and sign-in are ignored.
    if (!isXbox) {
        return (firstLaunch ? WelcomeView : MenuView).toString();
    }
    // This return leaves the counter untouched. A threshold of 0 shows the welcome page on the
    // first launch only, and a signed-in viewer goes straight to the menu.
    if ((threshold == 0 && !firstLaunch) || isSignedIn) {
        return MenuView.toString();
    }
    const int counter = settings.LaunchCounter();
    // With a threshold of 3 and no sign-in, the first launch shows the welcome page and sets the
    // counter to 1. The next two find 1 and 2, show the menu and leave 2 and 3. The fourth finds
    // 3, shows the welcome page and starts again at 1. A threshold of 1 shows it on every launch.
    if (firstLaunch || threshold == 1 || counter >= threshold) {
        settings.SetLaunchCounter(1);
        return WelcomeView.toString();
    }
    settings.SetLaunchCounter(counter + 1);
    return MenuView.toString();
}

void ExtendedSplashScreen::NoConnectionForApplication() {
    // The stored connection keeps a repeated call from adding a second handler. Without a window
    // nothing is connected, and a later call can try again.
    if (data::DeviceFamily::Current()->IsXbox() && !_exitOnB) {
        if (auto* w = window() != nullptr ? window() : platform::xaml::AppWindow::Current()) {
            _exitOnB = connect(platform::xaml::InputManager::For(w), &platform::xaml::InputManager::keyDown,
                               this, [](platform::xaml::KeyRoutedEventArgs* e) {
                                   if (e->OriginalKey() == platform::xaml::VirtualKey::GamepadB) {
                                       QCoreApplication::quit();
                                   }
                               });
        }
    }
    const bool offline = IoC::Get<shell::IInternetConnectionService>()->HasNoInternetConnection();
    GoToState(offline ? QStringLiteral("ConnectionError") : QStringLiteral("ServiceError"));
}

void ExtendedSplashScreen::BlockApplication() {
    GoToState(QStringLiteral("Blocked"));
}

void ExtendedSplashScreen::OnAppStoreHyperlinkButtonClick() {
    // No platform store here: the deployment names the application's store page.
    IoC::Get<shell::IBrowserLauncher>()->LaunchUriAsync(
        QUrl(data::DeploymentSettings::Current()->Text(QStringLiteral("storeUrl"))), [](data::Error error) {
            if (error) {
                qCWarning(lcStartup) << "The store page could not be opened:" << error->ToString();
            }
        });
}

void ExtendedSplashScreen::GoToState(const QString& name) {
    // The visual state is switched before the property, so listeners to the signal find both up to
    // date. The signal is sent even when the name is unchanged.
    platform::xaml::VisualStateManager::GoToState(this, name, true);
    _visualState = name;
    Q_EMIT visualStateChanged();
}

}  // namespace rewinda::views
