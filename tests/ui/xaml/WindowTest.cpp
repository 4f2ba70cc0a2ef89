/*
 * Checks the application window, its timer and the pages shown in its root frame. The window tests
 * build on XamlTest: its engine creates the window from QML, its registry gains two sample pages,
 * and its scheduler carries deferred work, so page steps happen when the test runs them. The
 * registry must be handed to the root frame before a navigation can find a page by name. Tests
 * that depend on real window size or exposure also wait for the Qt event loop.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>

#include "XamlTest.h"
#include "platform/xaml/AppWindow.h"
#include "platform/xaml/DispatcherTimer.h"
#include "platform/xaml/SystemNavigationManager.h"
#include "support/EventLoop.h"

namespace rewinda::testing {
namespace {

using namespace platform::xaml;
using namespace std::chrono_literals;

TEST(WidthBandTest, BandsAreHalfOpen) {
    const std::pair<double, WidthBand> cases[] = {
        {0, WidthBand::Below640},          {639.5, WidthBand::Below640},
        {640, WidthBand::From640To1024},   {1023, WidthBand::From640To1024},
        {1024, WidthBand::From1024To1366}, {1365.9, WidthBand::From1024To1366},
        {1366, WidthBand::From1366},       {4000, WidthBand::From1366},
    };
    for (const auto& [width, band] : cases) {
        EXPECT_EQ(AppWindow::BandOf(width), band) << width;
    }
}

TEST(DispatcherTimerTest, TicksEveryIntervalUntilStopped) {
    ManualScheduler scheduler;
    DispatcherTimer timer(&scheduler);
    timer.SetInterval(100ms);
    int ticks = 0;
    // The third tick stops the timer from inside its own handler, so stopping must also work while
    // a tick is being delivered.
    QObject::connect(&timer, &DispatcherTimer::tick, &timer, [&] {
        if (++ticks == 3) {
            timer.Stop();
        }
    });
    timer.Start();
    EXPECT_TRUE(timer.IsEnabled());
    // 250 ms holds the ticks due at 100 and 200 and ends halfway through the third interval.
    scheduler.AdvanceBy(250ms);
    EXPECT_EQ(ticks, 2);
    timer.Start();  // restarts the interval
    // Without the restart the third tick would come after 50 ms. Counted from the new start it
    // needs the full 100, so 90 ms adds nothing and the next 10 ms bring it.
    scheduler.AdvanceBy(90ms);
    EXPECT_EQ(ticks, 2);
    scheduler.AdvanceBy(10ms);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer.IsEnabled());
    scheduler.AdvanceBy(1s);
    EXPECT_EQ(ticks, 3);
    // A stopped timer must also leave nothing queued in the scheduler; a late callback that did
    // nothing would still be counted here.
    EXPECT_EQ(scheduler.PendingTimers(), 0u);
}

// Adds the application window to the base fixture, beside the plain window and frame that the base
// creates.
class AppWindowTest : public XamlTest {
protected:
    void SetUp() override {
        XamlTest::SetUp();
        registry.Register(QStringLiteral("Home"), Layout(QStringLiteral("SamplePage.qml")));
        registry.Register(QStringLiteral("Details"), Layout(QStringLiteral("SampleDetailsPage.qml")));
        QQmlComponent component(&engine,
                                QUrl(QStringLiteral("qrc:/qt/qml/Rewinda/Platform/Xaml/MainWindow.qml")));
        // The cast gives null both when creation fails and when the root object is of another
        // type; the component's error text is printed with the failure.
        app.reset(qobject_cast<AppWindow*>(component.create()));
        ASSERT_NE(app, nullptr) << component.errorString().toStdString();
        ASSERT_NE(app->RootFrame(), nullptr);
        app->RootFrame()->SetRegistry(&registry);
    }
    void TearDown() override {
        // The window goes while the base fixture's scheduler, registry and engine are still in
        // place. The button visibility lives in the shared navigation manager, so it is put back
        // for the next test, which may expect a hidden button.
        app.reset();
        SystemNavigationManager::GetForCurrentView()->SetAppViewBackButtonVisibility(
            AppViewBackButtonVisibility::Collapsed);
        XamlTest::TearDown();
    }
    // Searches the window's whole object tree by objectName and gives null when there is no such
    // item.
    QQuickItem* Named(const char* name) const {
        return app->findChild<QQuickItem*>(QString::fromLatin1(name));
    }
    std::unique_ptr<AppWindow> app;
};

TEST_F(AppWindowTest, ChromeShowsTheBackButtonWhenAskedAndRaisesTheBackRequest) {
    EXPECT_EQ(AppWindow::Current(), app.get());
    QQuickItem* back = Named("backButton");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(Named("chrome"), nullptr);
    // The window is not shown in this test. An item's visibility follows its own and its parents'
    // settings, so it can be read without a window on screen.
    EXPECT_FALSE(back->isVisible());
    SystemNavigationManager::GetForCurrentView()->SetAppViewBackButtonVisibility(
        AppViewBackButtonVisibility::Visible);
    EXPECT_TRUE(back->isVisible());
    // The manager outlives this test; the connection ends with the context object, before a later
    // request could reach the dead counter.
    QObject context;
    int requests = 0;
    QObject::connect(SystemNavigationManager::GetForCurrentView(), &SystemNavigationManager::backRequested,
                     &context, [&](BackRequestedEventArgs*) { ++requests; });
    QMetaObject::invokeMethod(back, "clicked");
    EXPECT_EQ(requests, 1);
}

TEST_F(AppWindowTest, BoundsSizeChangesAndTvSafeMargins) {
    QObject context;
    QList<QSizeF> sizes;
    QObject::connect(app.get(), &AppWindow::sizeChanged, &context, [&](QSizeF size) { sizes.append(size); });
    app->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app.get()));
    app->resize(1366, 700);
    // A resize reaches the content item through the event loop, so the bounds are read after the
    // new width has arrived there.
    ASSERT_TRUE(PumpUntil([&] { return app->contentItem()->width() == 1366; }));
    EXPECT_EQ(app->Bounds(), QRectF(0, 40, 1366, 660));  // below the chrome
    EXPECT_EQ(sizes.last(), QSizeF(1366, 660));
    EXPECT_EQ(app->CurrentWidthBand(), WidthBand::From1366);
    // One pixel less crosses the 1366 edge into the band below.
    app->resize(1365, 700);
    ASSERT_TRUE(PumpUntil([&] { return app->contentItem()->width() == 1365; }));
    EXPECT_EQ(app->CurrentWidthBand(), WidthBand::From1024To1366);

    // In console mode the chrome gives its space back and margins of 48 at the sides and 27 at top
    // and bottom apply: 1269 by 646 remain of 1365 by 700.
    app->SetConsole(true);
    EXPECT_FALSE(Named("chrome")->isVisible());
    EXPECT_EQ(app->Bounds(), QRectF(48, 27, 1365 - 96, 700 - 54));
    EXPECT_EQ(sizes.last(), QSizeF(1365 - 96, 700 - 54));
    // This mode lifts the margins, so the bounds start at the corner and cover the full window.
    app->SetDesiredBoundsMode(ApplicationViewBoundsMode::UseCoreWindow);
    EXPECT_EQ(app->Bounds(), QRectF(0, 0, 1365, 700));

    app->SetPreferredMinSize(QSize(320, 529));
    EXPECT_EQ(app->minimumSize(), QSize(320, 529));
}

TEST_F(AppWindowTest, FullScreenEnterAndExit) {
    app->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app.get()));
    QObject context;
    int changes = 0;
    QObject::connect(app.get(), &AppWindow::isFullScreenModeChanged, &context, [&] { ++changes; });
    EXPECT_TRUE(app->TryEnterFullScreenMode());
    EXPECT_TRUE(app->IsFullScreenMode());
    app->ExitFullScreenMode();
    EXPECT_FALSE(app->IsFullScreenMode());
    // Entering and leaving account for two signals; a platform that reports further state changes
    // may add more.
    EXPECT_GE(changes, 2);
    app->SetConsole(true);
    app->ShowForDevice();
    EXPECT_TRUE(app->IsFullScreenMode());
}

// A sample page shown, left and shown again in the application window; with REWINDA_SCREENSHOT_DIR set,
// each step is saved as a picture to look at.
TEST_F(AppWindowTest, SamplePageNavigatesAwayAndBack) {
    app->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app.get()));
    Frame* root = app->RootFrame();
    const QString shots = qEnvironmentVariable("REWINDA_SCREENSHOT_DIR");
    RecordProperty("platform", QGuiApplication::platformName().toStdString());
    // Pending work runs even when no folder is set, so the page goes through the same steps with
    // and without pictures.
    auto snap = [&](const QString& name) {
        scheduler.RunPending();
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            EXPECT_TRUE(app->grabWindow().save(shots + u'/' + name + QStringLiteral(".png")));
        }
    };
    ASSERT_TRUE(root->Navigate(QStringLiteral("Home")));
    snap(QStringLiteral("1-home"));
    ASSERT_TRUE(root->Navigate(QStringLiteral("Details")));
    SystemNavigationManager::GetForCurrentView()->SetAppViewBackButtonVisibility(
        AppViewBackButtonVisibility::Visible);
    snap(QStringLiteral("2-details"));
    EXPECT_EQ(root->Content()->objectName(), u"details");
    root->GoBack();
    snap(QStringLiteral("3-home-again"));
    EXPECT_EQ(root->CurrentSourcePageType(), u"Home");
    // Home was the first page, so nothing lies behind it after going back, while Details has
    // become the forward entry.
    EXPECT_FALSE(root->CanGoBack());
    EXPECT_TRUE(root->CanGoForward());
    EXPECT_EQ(root->Content()->size(), app->Bounds().size());  // the page fills the window
    EXPECT_THAT(RecordingPage::Journal(), ::testing::Contains(QStringLiteral("Home loaded")));
}

}  // namespace
}  // namespace rewinda::testing
