/*
 * Follows a start from the splash page to the page it lands on. The rule tests call GetLandingPage
 * directly on settings held in memory, while the fixture tests run a real splash page on virtual
 * time. There the page needs two things before it acts, its one-second tick and a platform
 * outcome, and the tests supply them in either order. A good outcome navigates the root frame; a
 * bad one changes the splash page's visual state. Store, connection and scheduler are shared with
 * the running page, so a test can still alter them after SetUp.
 */
#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickWindow>

#include "data/cms/config/DeploymentSettings.h"
#include "data/foundation/DeviceFamily.h"
#include "data/foundation/IoC.h"
#include "data/foundation/Logger.h"
#include "platform/mvvm/Messenger.h"
#include "platform/xaml/PageRegistry.h"
#include "platform/xaml/UiThread.h"
#include "shell/messages/LifecycleMessages.h"
#include "shell/messages/PageLandingMessages.h"
#include "shell/navigation/NavigationService.h"
#include "shell/services/AppLocalSettings.h"
#include "shell/services/IInternetConnectionService.h"
#include "shell/services/IUserSignIn.h"
#include "shell/services/LocalSettings.h"
#include "shell/startup/Initialiser.h"
#include "shell/startup/SuspensionManager.h"
#include "support/InMemoryLocalSettings.h"
#include "support/ManualScheduler.h"
#include "support/MessengerRecorder.h"
#include "support/StubDeployment.h"
#include "views/ViewsModule.h"
#include "views/menu/MenuView.h"
#include "views/startup/ExtendedSplashScreen.h"
#include "views/welcome/WelcomeView.h"

using namespace rewinda;
using data::IoC;
using views::ExtendedSplashScreen;
using namespace std::chrono_literals;

namespace {

// One row of the rule: five inputs, then the expected page and the launch counter left in the
// settings.
struct Landing {
    bool xbox;
    int threshold;
    bool firstLaunch;
    bool signedIn;
    int counter;
    const char* page;
    int counterAfter;
};

}  // namespace

TEST(LandingRule, FirstMatchingRowDecides) {
    // Off the console the first-launch flag alone decides and the counter stays as it was. On the
    // console a signed-in user gets the menu even on a first launch. Otherwise, with threshold 3,
    // a counter of 1 gives the menu and becomes 2, while 3 or 4 gives the welcome page and
    // restarts at 1. Threshold 0 switches the cycle off, so a counter of 7 stays 7 unless it is a
    // first launch.
    const Landing table[] = {
        {false, 3, true, false, 5, "WelcomeView", 5}, {false, 3, false, false, 5, "MenuView", 5},
        {false, 1, false, true, 0, "MenuView", 0},    {true, 0, false, false, 7, "MenuView", 7},
        {true, 0, true, false, 7, "WelcomeView", 1},  {true, 3, true, true, 2, "MenuView", 2},
        {true, 3, true, false, 2, "WelcomeView", 1},  {true, 1, false, false, 0, "WelcomeView", 1},
        {true, 3, false, false, 3, "WelcomeView", 1}, {true, 3, false, false, 4, "WelcomeView", 1},
        {true, 3, false, false, 1, "MenuView", 2},    {true, -1, false, false, 0, "WelcomeView", 1},
    };
    for (const auto& row : table) {
        // A new store for each row keeps one row's counter from leaking into the next.
        auto store = std::make_shared<rewinda::testing::InMemoryLocalSettings>();
        shell::LocalSettings settings;
        settings.SetAppLocalSettings(std::make_shared<shell::AppLocalSettings>(store));
        settings.SetIsFirstLaunch(row.firstLaunch);
        settings.SetLaunchCounter(row.counter);
        EXPECT_EQ(ExtendedSplashScreen::GetLandingPage(row.xbox, row.threshold, settings, row.signedIn),
                  QString::fromLatin1(row.page))
            << row.xbox << " T=" << row.threshold << " F=" << row.firstLaunch << " S=" << row.signedIn
            << " C=" << row.counter;
        EXPECT_EQ(settings.LaunchCounter(), row.counterAfter);
        // Choosing a page must not clear the flag; that happens later, when the welcome page moves
        // on to the menu.
        EXPECT_EQ(settings.IsFirstLaunch(), row.firstLaunch);
    }
}

TEST(LandingRule, ConsoleCycleWithThresholdThree) {
    auto store = std::make_shared<rewinda::testing::InMemoryLocalSettings>();
    shell::LocalSettings settings;
    settings.SetAppLocalSettings(std::make_shared<shell::AppLocalSettings>(store));
    settings.SetIsFirstLaunch(false);
    // The counter runs 1 to 2 (menu), 2 to 3 (menu), 3 to 1 (welcome), 1 to 2 (menu), so the
    // welcome page returns on every third launch.
    settings.SetLaunchCounter(1);
    QStringList pages;
    for (int launch = 0; launch < 4; ++launch) {
        const QString page = ExtendedSplashScreen::GetLandingPage(true, 3, settings, false);
        // Page name and resulting counter are joined into one string, so a single list comparison
        // checks both.
        pages << page + QString::number(settings.LaunchCounter());
    }
    EXPECT_EQ(pages, (QStringList{QStringLiteral("MenuView2"), QStringLiteral("MenuView3"),
                                  QStringLiteral("WelcomeView1"), QStringLiteral("MenuView2")}));
}

namespace {

// Nobody is ever signed in here, and SignIn drops its completion without calling it.
class FakeSignIn final : public shell::IUserSignIn {
public:
    platform::Event<bool> changed;
    platform::Event<bool>& SignInChanged() override { return changed; }
    bool IsSignedIn() const override { return false; }
    void SignIn(const QString&, const QString&, SignInCompletion) override {}
    void SignOut() override {}
};

// The offline flag is what separates a ConnectionError from a ServiceError when the platform fails
// to initialise.
class FakeConnection final : public shell::IInternetConnectionService {
public:
    bool offline = false;
    bool HasNoInternetConnection() const override { return offline; }
    bool IsCurrentNetworkConnectionChargeable() const override { return false; }
    shell::ConnectionType GetConnectionType() const override { return shell::ConnectionType::Lan; }
};

// A splash page in a window over a root frame; timers and posted work on virtual time.
struct SplashFixture : ::testing::Test {
    // Declared first and so destroyed last: the scheduler outlives the engine, window and page
    // that use it.
    rewinda::testing::ManualScheduler ui;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    platform::xaml::Frame* root = nullptr;
    QPointer<ExtendedSplashScreen> splash;
    std::shared_ptr<rewinda::testing::InMemoryLocalSettings> store =
        std::make_shared<rewinda::testing::InMemoryLocalSettings>();
    std::shared_ptr<FakeConnection> connection = std::make_shared<FakeConnection>();
    rewinda::testing::MessengerRecorder recorder;

    void SetUp() override {
        data::DeploymentSettings::Install(
            std::make_shared<const data::DeploymentSettings>(data::DeploymentSettings::FromJson(
                rewinda::testing::StubDeploymentJson(), QStringLiteral("stub"))));
        platform::xaml::UiThread::SetDispatcher(&ui);
        platform::xaml::UiThread::SetScheduler(&ui);
        // Bindings left by an earlier test are dropped before this fixture registers its own.
        IoC::Clear();
        auto settings = std::make_shared<shell::LocalSettings>();
        settings->SetAppLocalSettings(std::make_shared<shell::AppLocalSettings>(store));
        IoC::Register<shell::ILocalSettings>(settings);
        IoC::Register<shell::IUserSignIn>(std::make_shared<FakeSignIn>());
        IoC::Register<shell::IInternetConnectionService>(connection);
        IoC::Register<shell::NavigationService>(std::make_shared<shell::NavigationService>());
        // Both keep static state, and an outcome remembered from an earlier test would make this
        // splash page land at its tick unasked.
        shell::Initialiser::Reset();
        shell::SuspensionManager::Reset();
        views::ViewsModule::RegisterPages();
        platform::xaml::PageRegistry::Default().SetEngine(&engine);
        recorder.Record<shell::WelcomePageLandingMessage>();

        window->resize(1024, 768);
        root = new platform::xaml::Frame(window->contentItem());
        root->setSize(QSizeF(1024, 768));
        splash = new ExtendedSplashScreen();
        root->SetContent(splash);
        // The scheduler has to be in place before Start, where the one-second wait begins;
        // otherwise AdvanceBy would not drive it.
        splash->SetScheduler(&ui);
        splash->Start({}, root, nullptr);
    }
    void TearDown() override {
        // The QPointer reads null if the page has already been destroyed, and deleting null does
        // nothing.
        delete splash.data();
        window.reset();
        shell::SuspensionManager::Reset();
        shell::Initialiser::Reset();
        IoC::Clear();
        // The scheduler is a member of the fixture, so the global pointers must not outlive it.
        // They are cleared last, after the page and window are gone.
        platform::xaml::UiThread::SetDispatcher(nullptr);
        platform::xaml::UiThread::SetScheduler(nullptr);
    }
    // Sends the event straight to the messenger without passing through Initialiser, so the tests
    // use it only after the tick, when the page is listening. Without a version the page shows a
    // failure state, with a version but not usable it is blocked, and with both it lands.
    static void Publish(bool hasVersion, bool usable) {
        shell::PlatformInitialisedEvent event;
        event.SetHasDeterminedApiVersion(hasVersion);
        event.SetApplicationCanBeUsed(usable);
        IoC::Get<platform::mvvm::Messenger>()->Send(event);
    }
};

}  // namespace

TEST_F(SplashFixture, AnOutcomeAfterTheTickIsHeardOnceAndLands) {
    // 999 ms plus 1 ms reaches the one-second tick exactly. Without an outcome the tick ends the
    // waiting but navigates nowhere.
    ui.AdvanceBy(999ms);
    EXPECT_TRUE(splash->IsWaiting());
    ui.AdvanceBy(1ms);
    EXPECT_FALSE(splash->IsWaiting());
    EXPECT_FALSE(root->CurrentEntry().has_value());

    Publish(true, true);
    ui.RunPending();
    EXPECT_EQ(root->CurrentSourcePageType(), QStringLiteral("WelcomeView"));
    ASSERT_EQ(recorder.Count<shell::WelcomePageLandingMessage>(), 1);
    // Nothing was stored for the flag, so an absent value counts as a first launch.
    EXPECT_TRUE(recorder.Last<shell::WelcomePageLandingMessage>()->IsFirstLaunch());

    Publish(true, true);  // nobody listens any more
    ui.RunPending();
    // A depth of zero shows that the second outcome caused no further navigation.
    EXPECT_EQ(root->BackStackDepth(), 0);
}

TEST_F(SplashFixture, AnOutcomeBeforeTheTickLandsAtTheTick) {
    // Without this stored false the launch would count as the first and land on the welcome page.
    store->Set(QStringLiteral("isFirstLaunch"), false);
    ui.AdvanceBy(300ms);
    shell::Initialiser::GetConfigCallback();  // publishes while the page is not listening yet
    ui.RunPending();
    EXPECT_FALSE(root->CurrentEntry().has_value());
    // 300 ms plus 700 ms reaches the tick, where the outcome remembered by Initialiser is picked
    // up.
    ui.AdvanceBy(700ms);
    EXPECT_EQ(root->CurrentSourcePageType(), QStringLiteral("MenuView"));
    auto* menu = qobject_cast<views::MenuView*>(root->Content());
    ASSERT_NE(menu, nullptr);
    // Once the menu is up, later navigation targets its inner frame, not the root. The null check
    // that follows rules out two null pointers comparing equal.
    EXPECT_EQ(IoC::Get<shell::NavigationService>()->CurrentFrame(), menu->ContentFrame());
    EXPECT_NE(menu->ContentFrame(), nullptr);
}

TEST_F(SplashFixture, FailuresShowTheConnectionOrServiceState) {
    // The container holds this same object, so the change is seen although SetUp has already
    // registered it.
    connection->offline = true;
    ui.AdvanceBy(1s);
    Publish(false, false);
    ui.RunPending();
    EXPECT_EQ(splash->VisualState(), QStringLiteral("ConnectionError"));
    EXPECT_FALSE(root->CurrentEntry().has_value());
}

TEST_F(SplashFixture, AServiceFailureWithTheNetworkUpIsAServiceError) {
    // The failure is reported before the tick and acted on at the tick; the connection fake is
    // online by default, which makes it a service error.
    shell::Initialiser::GetConfigExceptionCallback(data::MakeError<data::WebException>());
    ui.AdvanceBy(1s);
    EXPECT_EQ(splash->VisualState(), QStringLiteral("ServiceError"));
}

TEST_F(SplashFixture, AnUnusableApplicationIsBlocked) {
    ui.AdvanceBy(1s);
    Publish(true, false);
    ui.RunPending();
    EXPECT_EQ(splash->VisualState(), QStringLiteral("Blocked"));
}

TEST_F(SplashFixture, TheWelcomePageMovesOnToTheMenuAndRemembersIt) {
    ui.AdvanceBy(1s);
    Publish(true, true);
    ui.RunPending();
    auto* welcome = qobject_cast<views::WelcomeView*>(root->Content());
    ASSERT_NE(welcome, nullptr);
    welcome->continueToMenu();
    ui.RunPending();
    EXPECT_EQ(root->CurrentSourcePageType(), QStringLiteral("MenuView"));
    // Reading the store by its key proves that the flag was written through to storage.
    EXPECT_EQ(store->Get(QStringLiteral("isFirstLaunch")), QVariant(false));
}

TEST_F(SplashFixture, WithoutAWindowStartingFailsNamingIt) {
    // A plain try block is used because the parameter name carried by the exception is checked
    // too.
    try {
        splash->StartApplication(nullptr);
        FAIL();
    } catch (const data::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), QStringLiteral("currentWindow"));
    }
}

namespace {

// Keeps the messages of logged errors and ignores formatted log lines.
class RecordingLog final : public data::ILoggingRedirector {
public:
    QStringList errors;
    void Log(const QString&, const QVariantList&) override {}
    void Log(const data::Error& ex) override { errors << ex->Message(); }
};

}  // namespace

TEST_F(SplashFixture, ALandingPageThatCannotBeCreatedIsLoggedNotThrownIntoTheEventLoop) {
    auto log = std::make_shared<RecordingLog>();
    data::Logger::SetLoggingRedirector(log);
    // With its registration gone, the welcome page can't be created and the landing fails on both
    // paths below.
    platform::xaml::PageRegistry::Default().Unregister(QStringLiteral("WelcomeView"));

    // Outcome after the tick: heard through the message.
    ui.AdvanceBy(1s);
    EXPECT_NO_THROW({
        Publish(true, true);
        ui.RunPending();
    });
    // Outcome before the tick: acted on in the timer.
    ExtendedSplashScreen late;
    // The first splash page has already had its outcome, so the timer path needs a second page
    // with a wait of its own.
    late.setParentItem(window->contentItem());
    late.SetScheduler(&ui);
    late.Start({}, root, nullptr);
    shell::Initialiser::GetConfigCallback();
    EXPECT_NO_THROW(ui.AdvanceBy(1s));

    // The redirector is global, so it is removed before the test ends; the local pointer still
    // gives access to the recorded errors.
    data::Logger::SetLoggingRedirector(nullptr);
    EXPECT_FALSE(root->CurrentEntry().has_value());
    // One entry for each path shows that both failures were caught and logged once.
    EXPECT_EQ(log->errors, (QStringList{QStringLiteral("Failed to create initial page"),
                                        QStringLiteral("Failed to create initial page")}));
}
