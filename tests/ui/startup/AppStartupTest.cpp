/*
 * Runs the whole application object against a local stub service and checks launch, suspension,
 * relaunch, exception handling and closing by signal. Start() ends any earlier run and launches a
 * new one on the same data folder, so a second call acts as a restart that finds what the first
 * run left on disk. Work is asynchronous, so the tests pump the event loop until a page, file or
 * message appears instead of checking at once. The environment variable, the deployment settings,
 * the stub's faults and the quit function all have to be in place before Start().
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <functional>
#include <stdexcept>

#include "app/App.h"
#include "app/ServiceLocator.h"
#include "data/cms/config/DeploymentSettings.h"
#include "data/foundation/IoC.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/mvvm/Messenger.h"
#include "platform/storage/StorageFolder.h"
#include "platform/xaml/Frame.h"
#include "platform/xaml/SystemNavigationManager.h"
#include "platform/xaml/UiThread.h"
#include "shell/messages/LifecycleMessages.h"
#include "shell/startup/AppOrientationStack.h"
#include "shell/startup/Initialiser.h"
#include "shell/startup/SuspensionManager.h"
#include "support/EventLoop.h"
#include "support/MessengerRecorder.h"
#include "support/StubDeployment.h"
#include "support/StubService.h"
#include "ui/support/EndApplicationRun.h"
#include "views/menu/MenuView.h"
#include "views/welcome/WelcomeView.h"

using namespace rewinda;

namespace {

// The application object against the real stub service, with its data in a folder of its own that
// outlives one run, so that a test can start the application again on the same data.
class AppStartupTest : public ::testing::Test {
protected:
    // The stub has to run first, because the deployment settings are built from its base address.
    // The old value of the variable is kept for TearDown.
    void SetUp() override {
        QString error;
        ASSERT_TRUE(stub.Start(&error)) << error.toStdString();
        ASSERT_TRUE(dataDir.isValid());
        _previousDataDir = qgetenv("REWINDA_DATA_DIR");
        qputenv("REWINDA_DATA_DIR", dataDir.path().toUtf8());
        data::DeploymentSettings::Install(
            std::make_shared<const data::DeploymentSettings>(data::DeploymentSettings::FromJson(
                rewinda::testing::StubDeploymentJson(stub.BaseUrl()), QStringLiteral("stub"))));
    }
    // The run is ended before the variable is put back, so replies that arrive while it winds down
    // still find this test's folder configured.
    void TearDown() override {
        Stop();
        qputenv("REWINDA_DATA_DIR", _previousDataDir);
    }

    // On the first call there is no application to end, but Stop() still pumps the loop for its
    // 300 ms and clears the process-wide state. References and page pointers from an earlier run
    // are invalid after this.
    app::App& Start() {
        Stop();
        app::App::Options options;
        options.stateFolder = std::make_shared<platform::storage::DiskFolder>(dataDir.path());
        // Copies the function as it is now. A test that wants to see the close must assign quit
        // before calling Start().
        options.quit = quit;
        app = std::make_unique<app::App>(options);
        app->Launch();
        return *app;
    }
    // Ends the run as the process would end: the process-wide state goes with it.
    void Stop() { rewinda::testing::EndApplicationRun(app); }
    platform::xaml::Frame* Root() const { return app->Window()->RootFrame(); }
    // False while there is no root frame yet, so it can be polled right after the launch. The
    // window itself must exist.
    bool Shows(const char* page) const {
        return Root() != nullptr && Root()->CurrentSourcePageType() == QLatin1String(page);
    }

    rewinda::testing::StubService stub;
    QTemporaryDir dataDir;
    std::unique_ptr<app::App> app;
    // What ends the event loop after a close; the test's own loop must go on.
    std::function<void()> quit = [] {};

private:
    QByteArray _previousDataDir;
};

}  // namespace

TEST_F(AppStartupTest, FirstLaunchWelcomesAndTheNextLaunchOpensTheMenu) {
    Start();
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return Shows("WelcomeView"); }))
        << Root()->CurrentSourcePageType().toStdString();
    EXPECT_TRUE(app->Window()->isVisible());
    // The launch has asked the stub for the time by the time the welcome page is shown.
    EXPECT_FALSE(stub.Requests(QStringLiteral("/currentTime.json")).isEmpty());

    auto* welcome = qobject_cast<views::WelcomeView*>(Root()->Content());
    ASSERT_NE(welcome, nullptr);
    EXPECT_FALSE(welcome->MessageLines().isEmpty());
    welcome->continueToMenu();
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return Shows("MenuView"); }));

    // The same data folder is used again, and that is where the application learns that the
    // welcome page has been passed.
    Start();
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return Shows("MenuView"); }))
        << Root()->CurrentSourcePageType().toStdString();
}

TEST_F(AppStartupTest, AfterTerminationWhileSuspendedTheSessionComesBack) {
    Start();
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return Shows("WelcomeView"); }));
    qobject_cast<views::WelcomeView*>(Root()->Content())->continueToMenu();
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return Shows("MenuView"); }));
    // The one entry is the welcome page beneath the menu, which the restored history must show
    // again.
    ASSERT_EQ(Root()->BackStackDepth(), 1);

    bool suspended = false;
    app->Lifecycle().Suspend([&] { suspended = true; });
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return suspended; }));
    // The session file is there once the callback has run, so the process may end at any moment
    // after it.
    EXPECT_TRUE(QFile::exists(dataDir.filePath(QStringLiteral("LocalState/_sessionState.xml"))));

    // The process ends while suspended; the next launch finds its history again.
    Start();
    // The menu alone would prove nothing, since an ordinary second launch opens it too. The entry
    // beneath it shows that the history was restored.
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] {
        return Shows("MenuView") && Root()->BackStackDepth() == 1;
    })) << Root()->CurrentSourcePageType().toStdString()
        << " depth " << Root()->BackStackDepth();
    EXPECT_EQ(Root()->BackStack().first().SourcePageType, QStringLiteral("WelcomeView"));
}

TEST_F(AppStartupTest, LifecycleMessagesBackRequestsAndARelaunch) {
    // Recording starts before Start(), so the first launch is counted and the relaunch further
    // down makes two.
    rewinda::testing::MessengerRecorder recorder;
    recorder.Record<shell::AppLaunchedMessage>()
        .Record<shell::AppSuspendingMessage>()
        .Record<shell::AppResumingMessage>();
    Start();
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return Shows("WelcomeView"); }));
    qobject_cast<views::WelcomeView*>(Root()->Content())->continueToMenu();
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return Shows("MenuView"); }));
    auto* menu = qobject_cast<views::MenuView*>(Root()->Content());
    ASSERT_NE(menu, nullptr);

    // Back goes through the menu's content frame, not the root frame.
    platform::xaml::Frame* content = menu->ContentFrame();
    ASSERT_TRUE(content->Navigate(QStringLiteral("WelcomeView")));
    // The second navigation gives the content frame one page to go back to.
    ASSERT_TRUE(content->Navigate(QStringLiteral("WelcomeView")));
    ASSERT_EQ(content->BackStackDepth(), 1);
    // The result tells whether the request was handled. The first one empties the content frame's
    // history; the second is refused although the root frame still has the welcome page behind it,
    // so Back cannot return there.
    EXPECT_TRUE(platform::xaml::SystemNavigationManager::GetForCurrentView()->RaiseBackRequested());
    EXPECT_EQ(content->BackStackDepth(), 0);
    EXPECT_EQ(Root()->BackStackDepth(), 1);
    EXPECT_FALSE(platform::xaml::SystemNavigationManager::GetForCurrentView()->RaiseBackRequested());

    // A relaunch while running repeats the launch without a new splash page, and keeps the orientation
    // in force (here the player's) instead of stacking a default on top of it.
    shell::AppOrientationStack::Push(shell::DisplayOrientations::Landscape);
    // The whole stack is compared, not just its top, so a further entry of the same orientation
    // would be noticed too.
    const auto beforeRelaunch = shell::AppOrientationStack::OrientationStack();
    app->Launch();
    EXPECT_EQ(recorder.Count<shell::AppLaunchedMessage>(), 2);
    EXPECT_TRUE(Shows("MenuView"));
    EXPECT_EQ(shell::AppOrientationStack::OrientationStack(), beforeRelaunch);
    // Takes back the test's own entry, so the suspend and resume part starts from the
    // application's stack.
    shell::AppOrientationStack::Pop();

    bool suspended = false;
    app->Lifecycle().Suspend([&] { suspended = true; });
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return suspended; }));
    EXPECT_EQ(recorder.Count<shell::AppSuspendingMessage>(), 1);
    const auto orientations = shell::AppOrientationStack::OrientationStack();
    app->Lifecycle().Resume();
    ASSERT_TRUE(
        rewinda::testing::PumpUntil([&] { return recorder.Count<shell::AppResumingMessage>() == 1; }));
    // Resuming keeps the orientation in force instead of stacking another default on top.
    EXPECT_EQ(shell::AppOrientationStack::OrientationStack(), orientations);
    EXPECT_TRUE(Shows("MenuView"));
}

namespace {

// Joins all log files of the run's folder and reads them anew at each call, so it can be polled
// while the application is still writing. A missing folder or a file that cannot be opened adds
// nothing.
QString LogText(const QString& dataDir) {
    const QDir logs(dataDir + QStringLiteral("/LocalState/Logs"));
    QString text;
    for (const QString& name : logs.entryList({QStringLiteral("Log - *.log")}, QDir::Files)) {
        QFile file(logs.filePath(name));
        if (file.open(QIODevice::ReadOnly)) {
            text += QString::fromUtf8(file.readAll());
        }
    }
    return text;
}

// A message type of this test's own, so no part of the application listens for it.
struct Boom {};

}  // namespace

// Three ways into UI thread work are tried: a scheduled callback, a message handler and an
// ordinary event. Each exception must end in the log and not in the caller or the event loop.
TEST_F(AppStartupTest, AnExceptionInUiThreadWorkIsLoggedAsFatalAndTheApplicationRunsOn) {
    using namespace std::chrono_literals;
    Start();
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return Shows("WelcomeView"); }));

    platform::xaml::UiThread::Scheduler().Schedule(
        0ms, [] { throw data::InvalidOperationException(QStringLiteral("timer went wrong")); });
    const auto messenger = data::IoC::Get<platform::mvvm::Messenger>();
    // Its address serves as the identity under which the handler is registered and removed; the
    // value is not used.
    int recipient = 0;
    messenger->Register<Boom>(&recipient,
                              [](const Boom&) { throw std::runtime_error("handler went wrong"); });
    // Send has to return normally although the handler throws, or the lines after it would not be
    // reached.
    messenger->Send(Boom{});
    messenger->Unregister(&recipient);
    // Any other event the loop delivers: input handled in QML that calls into C++ arrives this way.
    QTimer::singleShot(0, app.get(), [] { throw std::runtime_error("event went wrong"); });
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return LogText(dataDir.path()).count(u"|FATAL|") == 3; }))
        << LogText(dataDir.path()).toStdString();
    const QString log = LogText(dataDir.path());
    // Three fatal entries could also come from one failure logged repeatedly, so each text is
    // looked for by itself.
    for (const char* text : {"timer went wrong", "handler went wrong", "event went wrong"}) {
        EXPECT_TRUE(log.contains(QLatin1String(text))) << text;
    }

    // Still running: the welcome page moves on as ever.
    qobject_cast<views::WelcomeView*>(Root()->Content())->continueToMenu();
    EXPECT_TRUE(rewinda::testing::PumpUntil([&] { return Shows("MenuView"); }));
}

namespace {

// Each request carries its hit as JSON text in "body", so a body of {"name":"pause"} gives
// "pause". A body that cannot be parsed gives an empty name, which keeps one entry per request.
QStringList HitNames(const QJsonArray& requests) {
    QStringList names;
    for (const auto& request : requests) {
        names << QJsonDocument::fromJson(request.toObject().value(u"body").toString().toUtf8())
                     .object()
                     .value(u"name")
                     .toString();
    }
    return names;
}

}  // namespace

// The first run cannot deliver its analytics hits, keeps them in a file and is closed by SIGTERM.
// The second run on the same folder has to send them and remove the file.
TEST_F(AppStartupTest, SigtermClosesInOrderAndTheWaitingHitsAreSentAfterRelaunch) {
    const QString collector = QStringLiteral("/analytics/collect");
    const QString waitingFile =
        dataDir.filePath(QStringLiteral("LocalState/") +
                         QString::fromLatin1(platform::analytics::AnalyticsClient::kWaitingFileName));
    // Set before the launch, so that even the first hits are answered with 503 and have to be
    // kept.
    ASSERT_TRUE(stub.AddFault({{QStringLiteral("path"), collector}, {QStringLiteral("status"), 503}}));
    bool quitCalled = false;
    quit = [&] { quitCalled = true; };
    Start();
    // The signal is sent once the waiting file exists, which shows that hits are really being held
    // back.
    ASSERT_TRUE(
        rewinda::testing::PumpUntil([&] { return Shows("WelcomeView") && QFile::exists(waitingFile); }));

    ::raise(SIGTERM);
    // Quit is the last step of closing, so the files read below are expected to be complete by
    // now.
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return quitCalled; }));
    // In order: suspended (the lifecycle pause is among the kept hits), recorded as closed, log on disk.
    QFile kept(waitingFile);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray hits = kept.readAll();
    EXPECT_TRUE(hits.contains("\"pause\"")) << hits.toStdString();
    QFile state(dataDir.filePath(QStringLiteral("ExecutionState")));
    ASSERT_TRUE(state.open(QIODevice::ReadOnly));
    EXPECT_EQ(state.readAll(), "ClosedByUser");
    // 15 is the number of SIGTERM.
    EXPECT_TRUE(LogText(dataDir.path()).contains(u"signal 15 received"));

    // The collector is back: the next run sends what the last one kept, then forgets it.
    ASSERT_TRUE(stub.Reset());
    // The previous function refers to a local variable of this test, while TearDown ends the new
    // run after that variable is gone.
    quit = [] {};
    Start();
    // Both conditions are needed: the hit has arrived at the collector, and the file is gone, so a
    // later run would not send it again.
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] {
        return HitNames(stub.Requests(collector)).contains(u"pause") && !QFile::exists(waitingFile);
    })) << HitNames(stub.Requests(collector)).join(u',').toStdString();
}
