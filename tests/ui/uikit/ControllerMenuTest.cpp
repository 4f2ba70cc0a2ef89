/*
 * Drives a focusable menu with hand-built SDL events and checks where focus lands, which entry is
 * selected and whether the container is picking or viewing. Button and Axis pass an event to the
 * controller source's HandleEvent, then Settle drains the Qt queue and the manual scheduler, so a
 * test can read the outcome on the next line. Time for key repeat and delayed selection moves when
 * a test calls AdvanceBy. The fixture's one ManualScheduler serves as dispatcher, as scheduler and
 * as the controller source's clock.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include "platform/xaml/AppWindow.h"
#include "platform/xaml/FocusManager.h"
#include "platform/xaml/GameControllerSource.h"
#include "platform/xaml/UiThread.h"
#include "support/ManualScheduler.h"
#include "uikit/UiKitModule.h"
#include "uikit/menus/MenuListView.h"
#include "uikit/menus/MultiLevelMenuContainer.h"
#include "uikit/tree/VisualTreeUtility.h"

namespace rewinda::testing {
namespace {

using namespace std::chrono_literals;
using platform::xaml::FocusManager;
using platform::xaml::GameControllerSource;

// A main menu beside a grid of tiles, laid out with the kit, in the application window; the controller's
// events come from a controller source fed with SDL events, on virtual time.
class ControllerMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        uikit::UiKitModule::EnsureRegistered();
        // Installed before the window and the scene exist, so work they post while being built
        // already lands in this scheduler.
        platform::xaml::UiThread::SetDispatcher(&scheduler);
        platform::xaml::UiThread::SetScheduler(&scheduler);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        window = std::make_unique<platform::xaml::AppWindow>();
        window->resize(1280, 720);
        window->setColor(Qt::black);
        QQmlComponent component(
            &engine,
            QUrl::fromLocalFile(QStringLiteral(REWINDA_SOURCE_DIR "/tests/ui/uikit/qml/MenuScene.qml")));
        // A layout that fails to load and a root that is not an item both give null here; the
        // assertion then ends SetUp, the test body is skipped and TearDown still runs.
        scene.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(scene) << component.errorString().toStdString();
        // This sets the visual parent alone; the scene stays owned by its unique_ptr.
        scene->setParentItem(window->contentItem());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        controller = std::make_unique<GameControllerSource>(window.get(), &scheduler);
        Settle();
    }
    void TearDown() override {
        // The controller source goes first because it was given the raw window pointer. Work
        // queued by the destructors is run while the dispatcher is still installed, and the global
        // pointers are cleared last, before the scheduler they point to dies with the fixture.
        controller.reset();
        scene.reset();
        window.reset();
        scheduler.RunPending();
        platform::xaml::UiThread::SetDispatcher(nullptr);
        platform::xaml::UiThread::SetScheduler(nullptr);
    }
    void Settle() {
        QCoreApplication::processEvents();
        scheduler.RunPending();
    }
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        event.cbutton.button = Uint8(button);
        controller->HandleEvent(event);
        Settle();
    }
    // No virtual time passes between down and up, so a press gives one step and no repeat.
    void Press(SDL_GameControllerButton button) {
        Button(button, true);
        Button(button, false);
    }
    void Axis(SDL_GameControllerAxis axis, int value) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.axis = Uint8(axis);
        event.caxis.value = Sint16(value);
        controller->HandleEvent(event);
        Settle();
    }
    QQuickItem* Named(const char* name) {
        return uikit::VisualTreeUtility::FindNamed(scene.get(), QString::fromLatin1(name));
    }
    // Without a focused item this is an empty string, so a comparison with a name fails instead of
    // dereferencing null.
    QString Focused() {
        QQuickItem* item = FocusManager::GetFocusedElement(window.get());
        return item ? item->objectName() : QString();
    }
    void Snap(const char* name) {
        const QString shots = qEnvironmentVariable("REWINDA_SCREENSHOT_DIR");
        if (!shots.isEmpty()) {
            QTest::qWait(400);  // the focus treatment animates in real time
            Settle();
            QDir().mkpath(shots);
            EXPECT_TRUE(window->grabWindow().save(shots + u'/' + QString::fromLatin1(name) + QStringLiteral(".png")));
        }
    }

    // Declared first and so destroyed last, after the members that were given its address.
    ManualScheduler scheduler;
    QQmlEngine engine;
    std::unique_ptr<platform::xaml::AppWindow> window;
    std::unique_ptr<QQuickItem> scene;
    std::unique_ptr<GameControllerSource> controller;
};

TEST_F(ControllerMenuTest, ControllerWalksTheMenuCommitsAndStepsIntoTheContentAndBack) {
    auto* menu = scene->findChild<uikit::MenuListView*>();
    auto* container = scene->findChild<uikit::MultiLevelMenuContainer*>();
    ASSERT_TRUE(menu && container);
    // Focus is asked for on the menu itself and lands on its first entry.
    ASSERT_TRUE(FocusManager::Focus(Named("mainMenu"), platform::xaml::FocusState::Keyboard));
    EXPECT_EQ(Focused(), u"entry_0"_qs);
    EXPECT_TRUE(container->IsPick());
    EXPECT_FALSE(Named("T_UpButton")->isEnabled());
    EXPECT_TRUE(Named("T_DownButton")->isEnabled());
    Snap("menu-1-picking");

    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(Focused(), u"entry_2"_qs);
    // Focus moves at once, but the selection trails it: two steps down it is still Home, and it
    // becomes Catch-up after 300 ms on the new entry.
    EXPECT_EQ(menu->NavigationItem(), QVariant(u"Home"_qs));
    scheduler.AdvanceBy(300ms);
    EXPECT_EQ(menu->NavigationItem(), QVariant(u"Catch-up"_qs));

    // Holding the stick down walks on by itself, faster the longer it is held.
    Axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    // In SDL a positive Y value means down. The hold takes focus from entry_2 to entry_4 within
    // 400 ms, and the further second after release adds no step.
    scheduler.AdvanceBy(400ms);
    Settle();
    EXPECT_EQ(Focused(), u"entry_4"_qs);
    Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    scheduler.AdvanceBy(1s);
    Settle();
    EXPECT_EQ(Focused(), u"entry_4"_qs);
    EXPECT_EQ(menu->NavigationItem(), QVariant(u"Settings"_qs));

    Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);  // the entry is committed: on into the content
    EXPECT_TRUE(Focused().startsWith(u"tile_"_qs)) << Focused().toStdString();
    EXPECT_TRUE(container->IsView());
    Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(Focused(), u"tile_1"_qs);
    Snap("menu-2-viewing");
    // From tile_1 this goes straight back to entry_4, the entry that focus left the menu by, and
    // not to another tile.
    Press(SDL_CONTROLLER_BUTTON_B);  // one column left
    EXPECT_EQ(Focused(), u"entry_4"_qs);
    EXPECT_TRUE(container->IsPick());
}

TEST_F(ControllerMenuTest, AControllerSourceWithoutControllersChangesNothing) {
    GameControllerSource idle(window.get(), &scheduler);
    idle.Start();  // whether or not SDL can start here, nothing is attached
    EXPECT_EQ(idle.ControllerCount(), 0);
    ASSERT_TRUE(FocusManager::Focus(Named("mainMenu"), platform::xaml::FocusState::Keyboard));
    scheduler.AdvanceBy(100ms);
    EXPECT_EQ(Focused(), u"entry_0"_qs);
    // A detached controller's held buttons are released, so nothing repeats afterwards.
    Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    // The press has already moved focus to entry_1. Two seconds are ample for repeats, since 400
    // ms of holding gave two steps in the test above, so staying on entry_1 shows that the repeat
    // has stopped.
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 7;
    controller->HandleEvent(removed);
    scheduler.AdvanceBy(2s);
    Settle();
    EXPECT_EQ(Focused(), u"entry_1"_qs);
}

}  // namespace
}  // namespace rewinda::testing
