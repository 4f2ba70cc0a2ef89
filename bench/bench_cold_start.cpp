// Cold start: from process start to the home page's first row on screen, against the local stub,
// beside a minimal Qt Quick window's start to its first frame on the same machine (the floor). Each
// iteration is a new process (this program run again as a child), so every start is cold. The
// counter "rss_mb" is the child's resident memory when it reports; "splash_ms" is when the splash page
// appeared and "menu_ms" when the menu page did, both from the child's main(): the splash page holds for
// one second by design, so the application's own start is the total less that second, and what follows
// the menu page is the home page's own share. Goal: the application within 1.5x
// the floor plus the stub's answers, and under 150 MB resident on the home page.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

#include "app/App.h"
#include "data/cms/config/DeploymentSettings.h"
#include "platform/storage/StorageFolder.h"
#include "platform/xaml/AppWindow.h"
#include "platform/xaml/Frame.h"
#include "shell/viewmodels/home/HomeViewModel.h"
#include "support/StubDeployment.h"
#include "support/StubService.h"
#include "views/home/HomeView.h"
#include "views/menu/MenuView.h"
#include "views/startup/ExtendedSplashScreen.h"
#include "views/welcome/WelcomeView.h"

namespace {

using namespace rewinda;

double ResidentMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
        }
    }
    return 0;
}

// Tells the parent, once the next frame is on screen, and ends the child. `splashMs`, `menuMs`: when
// the splash and the menu page appeared, counted from the child's main().
void ReportAfterNextFrame(QQuickWindow* window, double splashMs = 0, double menuMs = 0) {
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [splashMs, menuMs] {
        std::printf("shown %.1f %.1f %.1f\n", ResidentMegabytes(), splashMs, menuMs);
        std::fflush(stdout);
        std::_Exit(0);
    });
    window->update();
}

int RunFloorChild(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(
        "import QtQuick\nWindow { visible: true; width: 1024; height: 768;"
        " Rectangle { anchors.fill: parent; color: \"#1e2226\" } }");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (window == nullptr) {
        return 2;
    }
    ReportAfterNextFrame(window);
    return QGuiApplication::exec();
}

int RunAppChild(int argc, char** argv, const QString& stubUrl, const QString& dataDir) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    QGuiApplication application(argc, argv);
    data::DeploymentSettings::Install(std::make_shared<const data::DeploymentSettings>(
        data::DeploymentSettings::FromJson(testing::StubDeploymentJson(stubUrl), QStringLiteral("stub"))));
    app::App::Options options;
    options.stateFolder = std::make_shared<platform::storage::DiskFolder>(dataDir);
    app::App app(options);
    app.Launch();
    QTimer poll;
    double splashMs = -1;
    double menuMs = -1;
    bool reporting = false;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto* root = app.Window()->RootFrame();
        if (root == nullptr || reporting) {
            return;
        }
        if (splashMs < 0 && qobject_cast<views::ExtendedSplashScreen*>(root->Content()) != nullptr) {
            splashMs = double(sinceMain.nsecsElapsed()) / 1e6;
        }
        if (auto* welcome = qobject_cast<views::WelcomeView*>(root->Content())) {
            welcome->continueToMenu();
            return;
        }
        auto* menu = qobject_cast<views::MenuView*>(root->Content());
        if (menu != nullptr && menuMs < 0) {
            menuMs = double(sinceMain.nsecsElapsed()) / 1e6;
        }
        auto* home = menu ? qobject_cast<views::HomeView*>(menu->ContentFrame()->Content()) : nullptr;
        auto* vm = home ? qobject_cast<shell::HomeViewModel*>(home->ViewModel()) : nullptr;
        if (vm != nullptr && vm->Slices() && vm->Slices()->Count() > 0) {
            reporting = true;
            ReportAfterNextFrame(app.Window(), splashMs, menuMs);
        }
    });
    poll.start(1);
    return QGuiApplication::exec();
}

testing::StubService* Stub() {
    static testing::StubService* stub = [] {
        auto* service = new testing::StubService();
        QString error;
        if (!service->Start(&error)) {
            delete service;
            return static_cast<testing::StubService*>(nullptr);
        }
        return service;
    }();
    return stub;
}

QTemporaryDir& DataDir() {
    static QTemporaryDir dir;
    return dir;
}

// Runs one child and answers the time to its report, or a negative time on failure.
double RunChild(const QStringList& arguments, double& residentMb, double& splashMs, double& menuMs) {
    QProcess child;
    auto environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM"))) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    environment.insert(QStringLiteral("REWINDA_DATA_DIR"), DataDir().path());
    environment.insert(QStringLiteral("REWINDA_CREDENTIALS"), QStringLiteral("memory"));
    child.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), arguments);
    QByteArray output;
    while (!output.contains('\n')) {
        if (!child.waitForReadyRead(30'000)) {
            child.kill();
            child.waitForFinished();
            return -1;
        }
        output += child.readAllStandardOutput();
    }
    const double elapsed = double(timer.nsecsElapsed()) / 1e9;
    const QList<QByteArray> words = output.mid(output.indexOf("shown")).trimmed().split(' ');
    residentMb = words.size() > 1 ? words[1].toDouble() : 0;
    splashMs = words.size() > 2 ? words[2].toDouble() : 0;
    menuMs = words.size() > 3 ? words[3].toDouble() : 0;
    child.waitForFinished(10'000);
    return elapsed;
}

void Measure(benchmark::State& state, const QStringList& arguments) {
    double resident = 0;
    double splash = 0;
    double menu = 0;
    // One start outside the timing: past the first-launch welcome page, and caches warm as on any
    // machine that has run the application before.
    if (RunChild(arguments, resident, splash, menu) < 0) {
        state.SkipWithError("the child did not report");
        return;
    }
    double residentSum = 0;
    double splashSum = 0;
    double menuSum = 0;
    int runs = 0;
    for (auto _ : state) {
        const double seconds = RunChild(arguments, resident, splash, menu);
        if (seconds < 0) {
            state.SkipWithError("the child did not report");
            return;
        }
        state.SetIterationTime(seconds);
        residentSum += resident;
        splashSum += splash;
        menuSum += menu;
        ++runs;
    }
    state.counters["rss_mb"] = runs > 0 ? residentSum / runs : 0;
    state.counters["splash_ms"] = runs > 0 ? splashSum / runs : 0;
    state.counters["menu_ms"] = runs > 0 ? menuSum / runs : 0;
}

void BM_ColdStartToHomePage(benchmark::State& state) {
    if (!Stub()) {
        state.SkipWithError("the stub is missing: run ./dev build");
        return;
    }
    Measure(state, {QStringLiteral("--child-app"), Stub()->BaseUrl(), DataDir().path()});
}
BENCHMARK(BM_ColdStartToHomePage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_MinimalQuickWindowFirstFrame(benchmark::State& state) {
    Measure(state, {QStringLiteral("--child-floor")});
}
BENCHMARK(BM_MinimalQuickWindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "--child-floor") {
        return RunFloorChild(argc, argv);
    }
    if (argc >= 4 && std::string(argv[1]) == "--child-app") {
        return RunAppChild(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
