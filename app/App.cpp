/*
 * Builds the running application and steers it through launch, suspension, resumption and back
 * requests. The constructor prepares logging, the container, the QML engine and the window, then
 * connects the lifecycle's signals to the On... methods. Launch goes through the lifecycle, which
 * comes back to OnLaunched with the previous execution state; that state decides whether the
 * splash page is shown. Each lifecycle step ends by sending a message, through which services such
 * as the trackers can follow along. Errors that escape are logged first and, on the UI thread,
 * passed on to the lifecycle.
 */
#include "app/App.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QThread>

#include "analytics/ITrackingService.h"
#include "app/ServiceLocator.h"
#include "data/foundation/DeviceFamily.h"
#include "data/foundation/IDateTimeService.h"
#include "data/foundation/IoC.h"
#include "data/gateway/CmsUserDataRepositoryService.h"
#include "platform/mvvm/Messenger.h"
#include "platform/storage/DataLocation.h"
#include "platform/system/UnhandledErrors.h"
#include "platform/xaml/AppWindow.h"
#include "platform/xaml/Frame.h"
#include "platform/xaml/InputEventArgs.h"
#include "platform/xaml/PageRegistry.h"
#include "platform/xaml/SystemNavigationManager.h"
#include "platform/xaml/UiThread.h"
#include "shell/messages/LifecycleMessages.h"
#include "shell/navigation/NavigationService.h"
#include "shell/services/ShutdownDeferralIntrest.h"
#include "shell/startup/AppOrientationStack.h"
#include "shell/startup/Initialiser.h"
#include "shell/startup/SuspensionManager.h"
#include "uikit/design/Theme.h"
#include "uikit/selectors/ChannelLogoResources.h"
#include "views/ViewsModule.h"
#include "views/base/CoreView.h"
#include "views/startup/ExtendedSplashScreen.h"

namespace rewinda::app {

namespace {
Q_LOGGING_CATEGORY(lcApp, "rewinda.app")

using data::IoC;
using platform::system::ApplicationExecutionState;

// Pages that handle the back request themselves on the console.
const QStringList kConsoleBackPages{QStringLiteral("CatchUpPage"), QStringLiteral("CategoriesPage"),
                                    QStringLiteral("SettingsPage"), QStringLiteral("BrandHubView"),
                                    QStringLiteral("GuidanceDialogView")};
}  // namespace

App::App() : App(Options{}) {}

namespace {
QQmlEngine* SharedEngine() {
    // The engine is a child of the Qt application and is deleted with it. The QPointer then turns
    // null, so a later Qt application in the same process gets a new engine instead of a dangling
    // pointer. The Qt application must exist before the first App.
    static QPointer<QQmlEngine> engine;
    if (!engine) {
        engine = new QQmlEngine(QCoreApplication::instance());
        // The modules' own QML types (controls written in QML) are found through their qmldir files,
        // which live in the resources under this prefix.
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    }
    return engine;
}
}  // namespace

App::App(Options options) : _options(std::move(options)), _engine(SharedEngine()) {
    if (!_options.stateFolder) {
        _options.stateFolder = std::make_shared<platform::storage::LocalFolder>();
    }
    platform::system::Scheduler& scheduler =
        _options.scheduler != nullptr ? *_options.scheduler : platform::xaml::UiThread::Scheduler();
    // The lifecycle gets only a raw pointer to the state folder. _options keeps the folder alive
    // and is declared before _lifecycle, so it is destroyed after it.
    _lifecycle = std::make_unique<platform::system::ApplicationLifecycle>(
        scheduler, _options.stateFolder.get(),
        platform::system::ApplicationLifecycle::kDefaultSuspendDeadline, [this] {
            // The last entries of the run are on disk before the event loop ends.
            shell::Initialiser::FlushLog();
            if (_options.quit) {
                _options.quit();
            } else {
                QCoreApplication::quit();
            }
        });

    const QString root = platform::storage::DataLocation::Root();
    // Logging comes before the container and services are set up, so that their start can already
    // be logged.
    shell::Initialiser::InitLogging(platform::storage::DataLocation::LogFolderPath(root));
    // Set only after _lifecycle exists, because OnUnhandledError uses it. The lambda holds this
    // object, which is why the destructor removes the handler first.
    platform::system::UnhandledErrors::SetHandler(
        [this](const std::exception_ptr& error) { return OnUnhandledError(error); });
    _terminationSignals = new TerminationSignals(this);
    // A termination request takes the lifecycle's way out rather than ending the event loop
    // directly, so the log is flushed by the callback above.
    connect(_terminationSignals, &TerminationSignals::terminationRequested, this,
            [this] { _lifecycle->Quit(); });
    shell::Initialiser::InitIoCAndInitServices([] { ServiceLocator::Initialise(); });
    shell::Initialiser::InitService<data::IUserDataRepository, data::CmsUserDataRepositoryService>();
    // The session is saved under the data root, apart from the state folder in the options, which
    // serves the lifecycle's record of the last run.
    shell::SuspensionManager::SetFolder(std::make_shared<platform::storage::LocalFolder>(root));

    views::ViewsModule::RegisterPages();
    platform::xaml::PageRegistry::Default().SetEngine(_engine);
    uikit::ChannelLogoResources::Register(_engine);
    QQmlComponent component(_engine,
                            QUrl(QStringLiteral("qrc:/qt/qml/Rewinda/Platform/Xaml/MainWindow.qml")));
    // The cast gives null both when the QML fails to load and when its root object is not an
    // AppWindow.
    _window = qobject_cast<platform::xaml::AppWindow*>(component.create());
    if (!_window) {
        throw data::InvalidOperationException(
            QStringLiteral("The application window could not be created: ") + component.errorString());
    }
    // The device family the data layer reports (which tests may override) chooses the layout, and the
    // design system measures this window from now on, not one an earlier application made.
    _window->SetConsole(data::DeviceFamily::Current()->IsXbox());
    uikit::Theme::Instance().FollowWindow(_window);
    if (!data::DeviceFamily::Current()->IsXbox()) {
        _window->resize(1024, 768);
    }

    // The signals are connected before the lifecycle is attached to the window below, so no window
    // event can arrive without a listener.
    connect(_lifecycle.get(), &platform::system::ApplicationLifecycle::launched, this,
            [this](const platform::system::LaunchActivatedEventArgs& args) { OnLaunched(args); });
    connect(_lifecycle.get(), &platform::system::ApplicationLifecycle::suspending, this,
            [this](platform::system::SuspendingOperation* operation) { OnSuspending(operation); });
    connect(_lifecycle.get(), &platform::system::ApplicationLifecycle::resuming, this,
            [this] { OnResuming(); });
    connect(_lifecycle.get(), &platform::system::ApplicationLifecycle::unhandledError, this,
            [this](platform::system::UnhandledErrorEventArgs* e) { App_UnhandledException(e); });
    shell::ShutdownDeferralIntrest::AttachTo(*_lifecycle);
    _lifecycle->AttachToWindow(_window);
}

App::~App() {
    platform::system::UnhandledErrors::SetHandler({});
    // The splash page may sit in the window's root frame, so it goes first. Both are QPointers: if
    // one is already gone, the delete acts on null and does nothing.
    delete _splash;
    delete _window;
    // Pages released by the frames go with deferred deletes; they must not outlive the engine.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void App::Launch(const QString& arguments) {
    _lifecycle->Launch(arguments);
}

// Runs for the first launch and again for a relaunch while running. A relaunch skips the splash
// page and keeps the current content, but still shows and activates the window and sends the
// launched message.
void App::OnLaunched(const platform::system::LaunchActivatedEventArgs& args) {
    if (args.PreviousExecutionState == ApplicationExecutionState::Running) {
        // A relaunch while running keeps the entry in force (the player's, while it plays), as a resume does.
        shell::AppOrientationStack::Reapply();
    } else {
        shell::AppOrientationStack::Initialise();
    }
    const bool console = data::DeviceFamily::Current()->IsXbox();
    if (console) {
        UseNonTvSafeRegion();
    }
    // Starting twice does nothing: the tracking services subscribe once.
    IoC::Get<analytics::ITrackingService>()->Initialize();
    IoC::Get<data::IDateTimeService>()->UpdateServerTimeAsync({});
    shell::Initialiser::InitPlatform();

    if (args.PreviousExecutionState != ApplicationExecutionState::Running) {
        QQmlComponent component(_engine, platform::xaml::PageRegistry::Default().LayoutFor(
                                             QStringLiteral("ExtendedSplashScreen")));
        _splash = qobject_cast<views::ExtendedSplashScreen*>(component.create());
        if (!_splash) {
            throw data::InvalidOperationException(QStringLiteral("The splash page could not be created: ") +
                                                  component.errorString());
        }
        _window->RootFrame()->SetContent(_splash);
        // Given before Start, so that the splash page's timers run on the chosen scheduler from
        // the beginning.
        _splash->SetScheduler(_options.scheduler);
        _splash->Start(args, _window->RootFrame(), this);
    }

    auto* navigation = platform::xaml::SystemNavigationManager::GetForCurrentView();
    // The connection uses a lambda, for which Qt cannot detect duplicates, so this flag keeps a
    // relaunch from adding a second one.
    if (!_backRequestSubscribed) {
        _backRequestSubscribed = true;
        connect(navigation, &platform::xaml::SystemNavigationManager::backRequested, this,
                [this](platform::xaml::BackRequestedEventArgs* e) { App_BackRequested(e); });
    }
    navigation->SetAppViewBackButtonVisibility(platform::xaml::AppViewBackButtonVisibility::Visible);
    if (!console) {
        _window->SetPreferredMinSize(QSize(320, 529));
    }
    _window->show();
    _window->requestActivate();
    // Sent last, when the trackers are subscribed and the window has been asked to show.
    IoC::Get<platform::mvvm::Messenger>()->Send(shell::AppLaunchedMessage());
}

// A null operation is accepted: there is no deferral then, but the session is still saved and the
// message sent.
void App::OnSuspending(platform::system::SuspendingOperation* operation) {
    auto deferral = operation != nullptr ? operation->GetDeferral() : nullptr;
    shell::SuspensionManager::SaveAsync([](data::Error error) {
        if (error) {
            // A failed save is only logged and does not stop the suspension.
            qCWarning(lcApp) << "Session state not saved:" << error->ToString();
        }
    });
    if (deferral) {
        deferral->Complete();
    }
    IoC::Get<platform::mvvm::Messenger>()->Send(shell::AppSuspendingMessage());
}

void App::OnResuming() {
    // The entry on top (the player's, while it plays) stays in force rather than a second default.
    shell::AppOrientationStack::Reapply();
    shell::SuspensionManager::ResumeSession();
    IoC::Get<platform::mvvm::Messenger>()->Send(shell::AppResumingMessage());
}

// The error is logged whichever thread it came from. Only on this object's own thread does it go
// on to the lifecycle, which raises the event that App_UnhandledException marks as handled.
bool App::OnUnhandledError(const std::exception_ptr& error) {
    shell::Initialiser::LogUnhandledError(error);
    if (QThread::currentThread() != thread()) {
        return true;  // a worker's error (a message sent from there): logged; the event is the UI thread's
    }
    return _lifecycle->ReportUnhandledError(
        QString::fromUtf8(platform::system::UnhandledErrors::What(error)));
}

void App::App_UnhandledException(platform::system::UnhandledErrorEventArgs* e) {
    if (e != nullptr) {
        e->Handled = true;
    }
}

// An early return leaves the event unhandled, so the page or dialog can deal with it. On the
// console, for example, "SettingsPage" returns here, while on other devices the same page goes on
// to the frame navigation below.
void App::App_BackRequested(platform::xaml::BackRequestedEventArgs* e) {
    if (e == nullptr) {
        return;
    }
    platform::xaml::Frame* current = IoC::Get<shell::NavigationService>()->CurrentFrame();
    const QString page = current != nullptr ? current->CurrentSourcePageType() : QString();
    if (data::DeviceFamily::Current()->IsXbox()) {
        if (kConsoleBackPages.contains(page) || DialogBackNavigationIsDisabled(current)) {
            return;
        }
    } else if (page == u"GuidanceDialogView") {
        return;
    }
    platform::xaml::Frame* root = _window ? _window->RootFrame() : nullptr;
    // While the root frame shows "MenuView", the navigation service's current frame goes back
    // instead of the root, so the menu stays. Without a current frame, or with another root page,
    // the root frame is used. If the chosen frame cannot go back, the other is not tried and the
    // event stays unhandled.
    platform::xaml::Frame* target =
        root != nullptr && root->CurrentSourcePageType() == u"MenuView" && current != nullptr ? current
                                                                                              : root;
    if (target != nullptr && target->CanGoBack() && !e->Handled()) {
        e->SetHandled(true);
        target->GoBack();
    }
}

// Follows the frame to its page, the page's modal dialog frame and the dialog's page. A missing
// link, or content that is not a CoreView, makes the rest null and the result false, so only an
// open dialog that refuses to go back blocks navigation.
bool App::DialogBackNavigationIsDisabled(platform::xaml::Frame* frame) {
    const auto* page = frame != nullptr ? qobject_cast<views::CoreView*>(frame->Content()) : nullptr;
    const platform::xaml::Frame* dialogFrame = page != nullptr ? page->ChildModalDialogFrame() : nullptr;
    const auto* dialogPage =
        dialogFrame != nullptr ? qobject_cast<views::CoreView*>(dialogFrame->Content()) : nullptr;
    return dialogPage != nullptr && !dialogPage->CanNavigateBack();
}

// Lets the content use the whole window instead of keeping inside the margin a television may cut
// off.
void App::UseNonTvSafeRegion() {
    _window->SetDesiredBoundsMode(platform::xaml::ApplicationViewBoundsMode::UseCoreWindow);
}

}  // namespace rewinda::app
