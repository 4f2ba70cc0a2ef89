#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <memory>

#include "app/App.h"
#include "app/ServiceLocator.h"
#include "data/cms/config/DeploymentSettings.h"
#include "data/foundation/DeviceFamily.h"
#include "platform/storage/StorageFolder.h"
#include "platform/xaml/AppWindow.h"
#include "shell/startup/AppOrientationStack.h"
#include "shell/startup/Initialiser.h"
#include "shell/startup/SuspensionManager.h"
#include "support/EventLoop.h"
#include "support/StubDeployment.h"
#include "ui/support/EndApplicationRun.h"
#include "uikit/design/Theme.h"

using namespace rewinda;
using namespace Qt::StringLiterals;

namespace {

// Several applications made one after another in one process, as the UI tests make them: each on the
// device family it is given.
class ThemeAcrossApplicationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        _previousDataDir = qgetenv("REWINDA_DATA_DIR");
        qputenv("REWINDA_DATA_DIR", dataDir.path().toUtf8());
        data::DeploymentSettings::Install(std::make_shared<const data::DeploymentSettings>(
            data::DeploymentSettings::FromJson(rewinda::testing::StubDeploymentJson(), u"stub"_s)));
        _previousFamily = data::DeviceFamily::Current()->Identifier();
    }
    void TearDown() override {
        probes.clear();
        Stop();
        data::DeviceFamily::Current()->OverrideDetectedDeviceFamily(_previousFamily);
        qputenv("REWINDA_DATA_DIR", _previousDataDir);
    }

    void Start(const QString& family) {
        Stop();
        data::DeviceFamily::Current()->OverrideDetectedDeviceFamily(family);
        app::App::Options options;
        options.stateFolder = std::make_shared<platform::storage::DiskFolder>(dataDir.path());
        options.quit = [] {};
        app = std::make_unique<app::App>(options);
    }
    void Stop() { rewinda::testing::EndApplicationRun(app); }

    // What a layout of the application's engine reads from its design system. The engine is the
    // process's, so a probe may outlive the application it was made under.
    QObject* Probe() {
        QQmlComponent component(qmlEngine(app->Window()));
        component.setData(R"(import QtQml
import Rewinda.UiKit
QtObject {
    readonly property QtObject theme: Theme
    readonly property bool consoleLayout: Theme.isConsole
    readonly property real scale: Theme.scale
})",
                          QUrl(u"qrc:/ThemeProbe.qml"_s));
        probes.emplace_back(component.create());
        EXPECT_NE(probes.back(), nullptr) << component.errorString().toStdString();
        return probes.back().get();
    }
    static bool Console(QObject* probe) { return probe->property("consoleLayout").toBool(); }
    static double Scale(QObject* probe) { return probe->property("scale").toDouble(); }

    QTemporaryDir dataDir;
    std::unique_ptr<app::App> app;
    std::vector<std::unique_ptr<QObject>> probes;

private:
    QByteArray _previousDataDir;
    QString _previousFamily;
};

}  // namespace

TEST_F(ThemeAcrossApplicationsTest, LayoutsAndCodeShareOneDesignSystemThatMeasuresTheNewestWindow) {
    Start(u"Windows.Desktop"_s);
    QObject* desktop = Probe();
    ASSERT_NE(desktop, nullptr);
    EXPECT_EQ(desktop->property("theme").value<QObject*>(), &uikit::Theme::Instance());
    EXPECT_FALSE(app->Window()->IsConsole());
    EXPECT_FALSE(Console(desktop));
    EXPECT_DOUBLE_EQ(Scale(desktop), uikit::Theme::ScaleFor(app->Window()->size(), false));

    // The next application, on the console: a layout made now, and one made before it, see its window.
    Start(u"Windows.Xbox"_s);
    QObject* console = Probe();
    ASSERT_NE(console, nullptr);
    EXPECT_EQ(console->property("theme").value<QObject*>(), &uikit::Theme::Instance());
    EXPECT_TRUE(app->Window()->IsConsole());
    EXPECT_TRUE(Console(console));
    EXPECT_TRUE(uikit::Theme::Instance().IsConsole());
    EXPECT_TRUE(Console(desktop));
    EXPECT_DOUBLE_EQ(Scale(console), uikit::Theme::ScaleFor(app->Window()->size(), true));

    // Its window's size and layout changes reach the layouts.
    app->Window()->resize(1920, 1080);
    EXPECT_TRUE(rewinda::testing::PumpUntil([&] { return Scale(console) == uikit::Theme::kConsoleFactor; }));
    app->Window()->SetConsole(false);
    EXPECT_FALSE(Console(console));
    EXPECT_DOUBLE_EQ(Scale(console), 1.0);

    // And back to the desktop family in a third application.
    Start(u"Windows.Desktop"_s);
    QObject* third = Probe();
    ASSERT_NE(third, nullptr);
    EXPECT_FALSE(Console(third));
    EXPECT_EQ(third->property("theme").value<QObject*>(), &uikit::Theme::Instance());
}
