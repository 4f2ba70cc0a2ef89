#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include "app/App.h"
#include "app/ServiceLocator.h"
#include "data/cms/config/DeploymentSettings.h"
#include "data/foundation/DeviceFamily.h"
#include "data/foundation/models/BrandModel.h"
#include "platform/storage/StorageFolder.h"
#include "platform/xaml/AppWindow.h"
#include "platform/xaml/FocusManager.h"
#include "platform/xaml/Frame.h"
#include "platform/xaml/InputManager.h"
#include "shell/navigation/NavigationParameter.h"
#include "shell/navigation/models/SearchModel.h"
#include "shell/startup/AppOrientationStack.h"
#include "shell/startup/Initialiser.h"
#include "shell/startup/SuspensionManager.h"
#include "shell/viewmodels/brand/BrandHubViewModel.h"
#include "shell/viewmodels/home/HomeViewModel.h"
#include "shell/viewmodels/menu/MenuViewModel.h"
#include "shell/viewmodels/search/SearchResultsPageViewModel.h"
#include "support/EventLoop.h"
#include "support/StubDeployment.h"
#include "support/StubService.h"
#include "uikit/design/Theme.h"
#include "uikit/menus/FocusTransitionManager.h"
#include "uikit/menus/MultiLevelMenuContainer.h"
#include "views/brand/BrandHubView.h"
#include "views/home/HomeHeroSliceXboxView.h"
#include "views/home/HomeView.h"
#include "views/menu/MenuView.h"
#include "views/welcome/WelcomeView.h"

using namespace rewinda;
using platform::xaml::VirtualKey;

namespace {

// The application against the real stub, taken past the welcome page to its home page.
class HomeScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (Console()) {
            _previousFamily = data::DeviceFamily::Current()->Identifier();
            data::DeviceFamily::Current()->OverrideDetectedDeviceFamily(QStringLiteral("Windows.Xbox"));
        }
        QString error;
        ASSERT_TRUE(stub.Start(&error)) << error.toStdString();
        qputenv("REWINDA_DATA_DIR", dataDir.path().toUtf8());
        data::DeploymentSettings::Install(
            std::make_shared<const data::DeploymentSettings>(data::DeploymentSettings::FromJson(
                rewinda::testing::StubDeploymentJson(stub.BaseUrl()), QStringLiteral("stub"))));
        app::App::Options options;
        options.stateFolder = std::make_shared<platform::storage::DiskFolder>(dataDir.path());
        options.quit = [] {};
        app = std::make_unique<app::App>(options);
        if (Console()) {
            app->Window()->SetConsole(true);
            platform::xaml::InputManager::For(app->Window())->SetConsoleKeyboard(true);
        }
        app->Launch();
        ASSERT_TRUE(
            rewinda::testing::PumpUntil([&] { return Root()->CurrentSourcePageType() == u"WelcomeView"; }));
        if (Console()) {
            // The layouts' design system outlives the earlier tests' windows; it follows this one.
            qmlEngine(Root()->Content())
                ->singletonInstance<uikit::Theme*>(qmlTypeId("Rewinda.UiKit", 1, 0, "Theme"))
                ->FollowWindow(app->Window());
        }
        qobject_cast<views::WelcomeView*>(Root()->Content())->continueToMenu();
        ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return Menu() != nullptr && Home() != nullptr; }));
    }
    void TearDown() override {
        if (Console()) {
            // Leaves the design system in the desktop layout for whatever runs next in this process.
            app->Window()->SetConsole(false);
        }
        app.reset();
        rewinda::testing::PumpFor(std::chrono::milliseconds(300));
        app::ServiceLocator::Reset();
        shell::Initialiser::Reset();
        shell::SuspensionManager::Reset();
        shell::AppOrientationStack::Reset();
        if (Console()) {
            data::DeviceFamily::Current()->OverrideDetectedDeviceFamily(_previousFamily);
        }
    }

    // The window in the console layout, with the keyboard standing in for the controller.
    virtual bool Console() const { return false; }

    platform::xaml::Frame* Root() const { return app->Window()->RootFrame(); }
    views::MenuView* Menu() const { return qobject_cast<views::MenuView*>(Root()->Content()); }
    views::HomeView* Home() const {
        return Menu() ? qobject_cast<views::HomeView*>(Menu()->ContentFrame()->Content()) : nullptr;
    }
    QQuickItem* Focused() const { return platform::xaml::FocusManager::GetFocusedElement(app->Window()); }
    void Press(Qt::Key key) {
        QTest::keyClick(app->Window(), key);
        rewinda::testing::PumpFor(std::chrono::milliseconds(50));
    }
    void Button(VirtualKey button) {
        auto* input = platform::xaml::InputManager::For(app->Window());
        input->InjectGamepadButton(button, true);
        input->InjectGamepadButton(button, false);
        rewinda::testing::PumpFor(std::chrono::milliseconds(50));
    }
    static QString Text(const QQuickItem* item) {
        return item ? QString::fromLatin1(item->metaObject()->className()) + u' ' + item->objectName()
                    : QString();
    }

    rewinda::testing::StubService stub;
    QTemporaryDir dataDir;
    std::unique_ptr<app::App> app;

private:
    QString _previousFamily;
};

// Every item under `root` named `name`, through the visual tree (delegates have no QObject parent chain).
void Collect(QQuickItem* root, const QString& name, QList<QQuickItem*>& found) {
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name) {
            found.append(child);
        }
        Collect(child, name, found);
    }
}

QQuickItem* Named(QQuickItem* root, const QString& name) {
    QList<QQuickItem*> found;
    Collect(root, name, found);
    return found.isEmpty() ? nullptr : found.first();
}

// How many distinct colours a region holds: a placeholder tile is one flat colour.
int Colours(const QImage& image, const QRect& region) {
    QSet<QRgb> colours;
    for (int y = region.top(); y < region.bottom(); y += 4) {
        for (int x = region.left(); x < region.right(); x += 4) {
            colours.insert(image.pixel(x, y));
        }
    }
    return int(colours.size());
}

}  // namespace

TEST_F(HomeScreenTest, LandsOnAFilledHomePageAndMovesThroughMenuRowsAndSearch) {
    auto* vm = qobject_cast<shell::HomeViewModel*>(Home()->ViewModel());
    ASSERT_NE(vm, nullptr);
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return vm->Slices() && vm->Slices()->Count() >= 4; }));
    ASSERT_TRUE(vm->HeroSlice() && vm->HeroSlice()->Slice());
    EXPECT_EQ(vm->HeroSlice()->Slice()->Title(), QStringLiteral("Featured"));

    // Tile pictures arrive: the hero tiles are no longer the flat placeholder. Only tiles wholly on
    // screen count: the list also keeps rows ready below its edge, where a sliver shows nothing.
    const QRectF window(0, 0, app->Window()->width(), app->Window()->height());
    QList<QRect> tiles;
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] {
        tiles.clear();
        QList<QQuickItem*> all;
        Collect(Home(), QStringLiteral("tileImage"), all);
        for (auto* item : all) {
            const QRectF onScreen = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (item->property("status").toInt() == 2 && item->isVisible() && window.contains(onScreen)) {
                tiles.append(onScreen.toRect());
            }
        }
        return tiles.size() >= 3;
    }));
    rewinda::testing::PumpFor(std::chrono::milliseconds(300));
    const QImage shot = app->Window()->grabWindow();
    ASSERT_FALSE(shot.isNull());
    for (const QRect& region : tiles) {
        EXPECT_GT(Colours(shot, region), 1) << "tile region is blank";
    }

    // Keys move focus along a row and between rows.
    QQuickItem* start = Focused();
    ASSERT_NE(start, nullptr);
    Press(Qt::Key_Right);
    QQuickItem* right = Focused();
    EXPECT_NE(right, start) << Text(right).toStdString();
    Press(Qt::Key_Down);
    EXPECT_NE(Focused(), right) << Text(right).toStdString();
    // The controller's d-pad does the same.
    QQuickItem* beforePad = Focused();
    Button(VirtualKey::GamepadDPadRight);
    EXPECT_NE(Focused(), beforePad);

    // Up to the menu, then its search entry opens the type-ahead search.
    for (int i = 0; i < 4 && !Named(Menu(), QStringLiteral("WideScreenMenuListView"))->hasActiveFocus();
         ++i) {
        Press(Qt::Key_Up);
    }
    ASSERT_TRUE(Named(Menu(), QStringLiteral("WideScreenMenuListView"))->hasActiveFocus());
    Press(Qt::Key_Return);
    EXPECT_EQ(Menu()->ViewModeState(), QStringLiteral("SearchOpened"));
    for (const char letter : {'h', 'a', 'r', 'b'}) {
        QTest::keyClick(app->Window(), letter);
    }
    auto* menuVm = qobject_cast<shell::MenuViewModel*>(Menu()->ViewModel());
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return menuVm->SearchResults()->Count() >= 1; }));
    EXPECT_EQ(menuVm->SearchResults()->At(0)->Brand()->BrandWebSafeTitle(), QStringLiteral("harbour-lights"));
    Press(Qt::Key_Escape);
    EXPECT_EQ(Menu()->ViewModeState(), QStringLiteral("SearchClosed"));
    EXPECT_EQ(menuVm->QueryText(), QStringLiteral(""));

    // The results page searches the query it is opened with.
    auto search = std::make_shared<shell::SearchModel>();
    search->SetQueryText(QStringLiteral("night"));
    ASSERT_TRUE(Menu()->ContentFrame()->Navigate(
        QStringLiteral("SearchResultsPageView"),
        shell::NavigationParameter::SerializeNavigationParameter(QVariant::fromValue(search))));
    shell::SearchResultsPageViewModel* searchVm = nullptr;
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] {
        auto* page = qobject_cast<views::CoreView*>(Menu()->ContentFrame()->Content());
        searchVm = page ? qobject_cast<shell::SearchResultsPageViewModel*>(page->ViewModel()) : nullptr;
        return searchVm != nullptr && searchVm->HasResults();
    }));
    EXPECT_FALSE(searchVm->IsWorking());
    EXPECT_GE(searchVm->Results().size(), 1);
}

namespace {

QRectF SceneRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The row (its horizontal tile list) that holds `item`.
QQuickItem* RowOf(QQuickItem* item) {
    for (; item != nullptr; item = item->parentItem()) {
        if (item->objectName() == u"TilesGrid"_qs) {
            return item;
        }
    }
    return nullptr;
}

}  // namespace

TEST_F(HomeScreenTest, RowsKeepTheColumnAndTheFocusedHeroRowShowsInFullBelowTheMenuBar) {
    auto* vm = qobject_cast<shell::HomeViewModel*>(Home()->ViewModel());
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return vm->Slices() && vm->Slices()->Count() >= 4; }));
    QQuickItem* heroRow = Named(Named(Home(), QStringLiteral("heroSlice")), QStringLiteral("TilesGrid"));
    ASSERT_NE(heroRow, nullptr);
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return RowOf(Focused()) == heroRow; }));
    QQuickItem* list = Named(Home(), QStringLiteral("slicesListView"));
    const double barBottom = SceneRect(Named(Menu(), QStringLiteral("TopBar"))).bottom();
    ASSERT_GE(SceneRect(list).top(), barBottom - 0.5);
    // The whole hero row, its title included, below the bar and inside the list, once its tiles have
    // laid out (they grow the row after focus arrived).
    const auto heroShown = [&] {
        const QRectF tile = SceneRect(Focused());
        const QRectF title =
            SceneRect(Named(Named(Home(), QStringLiteral("heroSlice")), QStringLiteral("TitleTextBlock")));
        return title.top() >= SceneRect(list).top() - 0.5 && tile.top() >= barBottom &&
               tile.bottom() <= SceneRect(list).bottom() + 0.5;
    };
    const auto expectHeroShown = [&] {
        rewinda::testing::PumpFor(std::chrono::milliseconds(500));
        EXPECT_TRUE(rewinda::testing::PumpUntil(heroShown))
            << "hero tile at " << SceneRect(Focused()).top() << ", bar bottom " << barBottom;
    };
    expectHeroShown();

    const auto centre = [&] { return SceneRect(Focused()).center().x(); };
    Press(Qt::Key_Down);
    QQuickItem* firstRow = RowOf(Focused());
    ASSERT_NE(firstRow, nullptr);
    EXPECT_NE(firstRow, heroRow);
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    const double column = centre();

    // Down by keyboard and by the controller: the tile under the same column.
    Press(Qt::Key_Down);
    QQuickItem* secondRow = RowOf(Focused());
    ASSERT_NE(secondRow, firstRow);
    EXPECT_NEAR(centre(), column, 1.0);
    Button(VirtualKey::GamepadDPadDown);
    QQuickItem* thirdRow = RowOf(Focused());
    ASSERT_NE(thirdRow, secondRow);
    EXPECT_NEAR(centre(), column, 1.0);
    // The row that takes focus shows whole.
    const auto wholeInList = [&] {
        const QRectF tile = SceneRect(Focused());
        return tile.top() >= SceneRect(list).top() - 0.5 && tile.bottom() <= SceneRect(list).bottom() + 0.5;
    };
    EXPECT_TRUE(rewinda::testing::PumpUntil(wholeInList));

    // One column further right, then up into a row that ends before it: its last tile.
    Press(Qt::Key_Right);
    const double further = centre();
    ASSERT_GT(further, column);
    Button(VirtualKey::GamepadDPadUp);
    ASSERT_EQ(RowOf(Focused()), secondRow);
    const int secondRowCount = secondRow->property("count").toInt();
    EXPECT_EQ(secondRow->property("currentIndex").toInt(), secondRowCount - 1);
    EXPECT_LT(secondRowCount, thirdRow->property("count").toInt());
    EXPECT_NEAR(centre(), column, 1.0);

    // Up through the first row to the hero tile over the same column, shown whole.
    Press(Qt::Key_Up);
    EXPECT_EQ(RowOf(Focused()), firstRow);
    EXPECT_NEAR(centre(), column, 1.0);
    Press(Qt::Key_Up);
    ASSERT_EQ(RowOf(Focused()), heroRow);
    EXPECT_GT(heroRow->property("currentIndex").toInt(), 0);
    EXPECT_LE(SceneRect(Focused()).left(), column);
    EXPECT_GE(SceneRect(Focused()).right(), column);
    expectHeroShown();
}

TEST_F(HomeScreenTest, LeavingTheHomePageClosesItsFocusTransition) {
    auto* container = qobject_cast<uikit::MultiLevelMenuContainer*>(
        Named(Home(), QStringLiteral("multiLevelMenuContainer")));
    ASSERT_NE(container, nullptr);
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return container->IsView(); }));  // focus is on a tile
    QPointer<uikit::FocusTransitionManager> manager = container->TransitionManager();
    ASSERT_FALSE(manager.isNull());
    ASSERT_TRUE(Menu()->ContentFrame()->Navigate(QStringLiteral("SearchResultsPageView"), {}));
    // Closed on leaving, before the page unloads.
    EXPECT_TRUE(manager.isNull());
    EXPECT_EQ(container->TransitionManager(), nullptr);
}

namespace {

// The home page in a console window.
class HomeScreenConsoleTest : public HomeScreenTest {
protected:
    bool Console() const override { return true; }

    void SetUp() override {
        HomeScreenTest::SetUp();
        auto* vm = qobject_cast<shell::HomeViewModel*>(Home()->ViewModel());
        ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return vm->Slices() && vm->Slices()->Count() >= 4; }));
        SetUpCarousel();
        ASSERT_NE(carousel, nullptr);
    }
    void SetUpCarousel() {
        carousel = nullptr;
        rewinda::testing::PumpUntil([&] {
            QQuickItem* root =
                Home() ? Named(Named(Home(), QStringLiteral("heroSlice")), QStringLiteral("RootGrid"))
                       : nullptr;
            carousel = root ? qobject_cast<views::HomeHeroSliceXboxView*>(root->parentItem()) : nullptr;
            return carousel != nullptr && HeroCount() > 0 && HeroButton(0) != nullptr;
        });
    }

    QQuickItem* HeroButton(int index) const {
        return Named(carousel, QStringLiteral("heroButton%1").arg(index));
    }
    int HeroCount() const { return int(carousel->GetButtons().size()); }
    // The focused element is hero button `index`, and it stays so once the arrival has settled.
    bool FocusSettlesOn(QQuickItem* item) {
        if (!rewinda::testing::PumpUntil([&] { return Focused() == item; })) {
            return false;
        }
        rewinda::testing::PumpFor(std::chrono::milliseconds(400));
        return Focused() == item;
    }
    // The part of `item` that the viewer can see: inside the window and every clipping ancestor.
    QRectF Visible(const QQuickItem* item) const {
        QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        box &= QRectF(0, 0, app->Window()->width(), app->Window()->height());
        for (const QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem()) {
            if (up->clip()) {
                box &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
            }
        }
        return box;
    }
    // The whole of the item is on screen.
    bool Shows(const QQuickItem* item) const {
        const QSizeF seen = Visible(item).size();
        return seen.width() >= item->width() - 1 && seen.height() >= item->height() - 1;
    }
    // The focus ring of `owner` shows whole, no edge of it cut off.
    bool RingWhole(QQuickItem* owner) const {
        QQuickItem* ring = Named(owner, QStringLiteral("focusRing"));
        if (ring == nullptr) {
            return false;
        }
        const QRectF box = SceneRect(ring);
        const QRectF seen = Visible(ring);
        return seen.width() >= box.width() - 1 && seen.height() >= box.height() - 1;
    }
    // The controls whose focus ring the viewer sees.
    QList<QQuickItem*> RingsShown() const {
        QList<QQuickItem*> rings;
        Collect(Root(), QStringLiteral("focusRing"), rings);
        QList<QQuickItem*> shown;
        for (QQuickItem* ring : rings) {
            QQuickItem* owner = ring->parentItem()->parentItem();
            if (ring->parentItem()->property("shown").toBool() && ring->isVisible() &&
                !Visible(ring).isEmpty()) {
                shown.append(owner);
            }
        }
        return shown;
    }
    QString Rings() const {
        QStringList names;
        for (QQuickItem* owner : RingsShown()) {
            names.append(Text(owner));
        }
        return names.join(u", ");
    }
    // The brand page the content frame shows, once its brand has loaded.
    QString OpenedBrand() {
        QString title;
        rewinda::testing::PumpUntil([&] {
            auto* page = qobject_cast<views::BrandHubView*>(Menu()->ContentFrame()->Content());
            title = page != nullptr && page->BrandViewModel()->Brand()
                        ? page->BrandViewModel()->Brand()->Title()
                        : QString();
            return !title.isEmpty();
        });
        return title;
    }
    // On the console a brand page goes back with Left from its section menu.
    void BackFromBrand() {
        auto* page = qobject_cast<views::BrandHubView*>(Menu()->ContentFrame()->Content());
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return page->MenuList() != nullptr; }));
        if (!rewinda::testing::PumpUntil([&] { return page->MenuList()->hasActiveFocus(); })) {
            page->MenuList()->forceActiveFocus();
        }
        Button(VirtualKey::GamepadDPadLeft);
        ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return Home() != nullptr; }))
            << Menu()->ContentFrame()->CurrentSourcePageType().toStdString();
        SetUpCarousel();
    }
    // The first tile of the home page's row `index`.
    QQuickItem* RowTile(int index, int tile) const {
        QQuickItem* list = Named(Home(), QStringLiteral("slicesListView"));
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
        return row != nullptr ? Named(row, QStringLiteral("button%1").arg(tile + 1)) : nullptr;
    }
    static QString TitleOf(const QQuickItem* tile) {
        return tile->property("sliceItem").value<QObject*>()->property("title").toString();
    }
    void Screenshot(const QString& name) {
        const QString dir = qEnvironmentVariable("REWINDA_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            app->Window()->grabWindow().save(dir + u"/"_qs + name + u".png"_qs);
        }
    }

    views::HomeHeroSliceXboxView* carousel = nullptr;
};

// The console home page from the moment it is shown, before its rows have arrived.
class HomeScreenConsoleArrivalTest : public HomeScreenConsoleTest {
protected:
    void SetUp() override { HomeScreenTest::SetUp(); }
};

}  // namespace

// Arriving, the viewer sees one focused tile: the carousel's current item, on screen. Left and Right slide
// through the carousel and stop at both ends; Down, End and the right trigger go on to the first row.
TEST_F(HomeScreenConsoleTest, CarouselHoldsTheOnlyFocusRingAndSlidesThroughItsItems) {
    ASSERT_TRUE(FocusSettlesOn(HeroButton(0))) << Text(Focused()).toStdString();
    EXPECT_EQ(RingsShown(), QList<QQuickItem*>{HeroButton(0)}) << Rings().toStdString();
    EXPECT_TRUE(Shows(HeroButton(0)));
    EXPECT_TRUE(rewinda::testing::PumpUntil([&] { return RingWhole(HeroButton(0)); }));
    Screenshot(u"console-home-arrival"_qs);

    // Left from the first item is the menu's; Right from the menu enters the carousel where it was.
    QQuickItem* menu = Named(Menu(), QStringLiteral("XboxMenuListView"));
    Press(Qt::Key_Left);
    ASSERT_TRUE(menu->hasActiveFocus()) << Text(Focused()).toStdString();
    Button(VirtualKey::GamepadDPadRight);
    ASSERT_TRUE(FocusSettlesOn(HeroButton(0))) << Text(Focused()).toStdString();
    EXPECT_EQ(RingsShown(), QList<QQuickItem*>{HeroButton(0)}) << Rings().toStdString();

    // By keyboard and by controller, one item at a time; the current one slides into view.
    const int count = HeroCount();
    ASSERT_GE(count, 3);
    const QList<double> offsets{0, -452, -956};
    for (int index = 1; index < count; ++index) {
        if (index % 2 == 0) {
            Press(Qt::Key_Right);
        } else {
            Button(VirtualKey::GamepadDPadRight);
        }
        ASSERT_EQ(Focused(), HeroButton(index)) << Text(Focused()).toStdString();
        EXPECT_EQ(carousel->CurrentIndex(), index);
        EXPECT_EQ(carousel->TargetOffset(), -504.0 * index + 52);
        EXPECT_TRUE(rewinda::testing::PumpUntil([&] { return Shows(HeroButton(index)); })) << index;
        EXPECT_EQ(RingsShown(), QList<QQuickItem*>{HeroButton(index)}) << Rings().toStdString();
        EXPECT_TRUE(rewinda::testing::PumpUntil([&] { return RingWhole(HeroButton(index)); })) << index;
        if (index == 2) {
            Screenshot(u"console-home-right-twice"_qs);
        }
    }
    // The last item keeps focus.
    Press(Qt::Key_Right);
    EXPECT_EQ(Focused(), HeroButton(count - 1)) << Text(Focused()).toStdString();
    for (int index = count - 2; index >= 0; --index) {
        Button(VirtualKey::GamepadDPadLeft);
        ASSERT_EQ(Focused(), HeroButton(index)) << Text(Focused()).toStdString();
    }
    EXPECT_EQ(carousel->TargetOffset(), 0);

    // Down to the first row's first tile, with the one ring on it.
    Press(Qt::Key_Right);
    Press(Qt::Key_Down);
    QQuickItem* firstRow = RowTile(0, 0);
    ASSERT_TRUE(FocusSettlesOn(firstRow))
        << Text(Focused()).toStdString() << " " << TitleOf(Focused()).toStdString() << " vs "
        << (firstRow ? TitleOf(firstRow).toStdString() : "none") << " "
        << Named(Home(), QStringLiteral("slicesListView"))->property("currentIndex").toInt();
    EXPECT_EQ(RingsShown(), QList<QQuickItem*>{firstRow}) << Rings().toStdString();
    EXPECT_TRUE(rewinda::testing::PumpUntil([&] { return Shows(firstRow); }));
    Screenshot(u"console-home-down"_qs);

    // Up comes back to the carousel's current item; the right trigger goes down again (Page Down is the
    // trigger on the console's keyboard).
    Press(Qt::Key_Up);
    ASSERT_EQ(Focused(), HeroButton(1)) << Text(Focused()).toStdString();
    Press(Qt::Key_PageDown);
    EXPECT_EQ(Focused()->parentItem(), firstRow->parentItem()) << Text(Focused()).toStdString();
    Press(Qt::Key_Up);
    ASSERT_EQ(Focused(), HeroButton(1)) << Text(Focused()).toStdString();
    Button(VirtualKey::GamepadRightTrigger);
    EXPECT_EQ(Focused()->parentItem(), firstRow->parentItem()) << Text(Focused()).toStdString();
}

// Return, the controller's A and the pointer each open the brand of the item they press, wherever the
// carousel stands.
TEST_F(HomeScreenConsoleTest, PressingACarouselItemOpensItsOwnBrand) {
    ASSERT_TRUE(FocusSettlesOn(HeroButton(0))) << Text(Focused()).toStdString();
    QList<int> brands;
    for (int i = 0; i < HeroCount(); ++i) {
        if (HeroButton(i)->property("isEpisode").toBool() == false) {
            brands.append(i);
        }
    }
    ASSERT_GE(brands.size(), 2);
    const int later = brands[1];
    const QString laterTitle = TitleOf(HeroButton(later));
    const QString firstTitle = TitleOf(HeroButton(brands[0]));
    for (int i = 0; i < later; ++i) {
        Press(Qt::Key_Right);
    }
    ASSERT_EQ(Focused(), HeroButton(later));
    Button(VirtualKey::GamepadA);
    EXPECT_EQ(OpenedBrand(), laterTitle);

    // Back restores the carousel on the item, which Return opens again.
    BackFromBrand();
    ASSERT_TRUE(FocusSettlesOn(HeroButton(later))) << Text(Focused()).toStdString();
    EXPECT_EQ(carousel->CurrentIndex(), later);
    EXPECT_TRUE(rewinda::testing::PumpUntil([&] { return Shows(HeroButton(later)); }));
    Press(Qt::Key_Return);
    EXPECT_EQ(OpenedBrand(), laterTitle);

    // The pointer on the first brand item opens that one, not the current item's.
    BackFromBrand();
    ASSERT_TRUE(FocusSettlesOn(HeroButton(later)));
    for (int i = later; i > brands[0]; --i) {
        Press(Qt::Key_Left);
    }
    QQuickItem* tile = HeroButton(brands[0]);
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return Shows(tile); }));
    QTest::mouseClick(app->Window(), Qt::LeftButton, {}, Visible(tile).center().toPoint());
    EXPECT_EQ(OpenedBrand(), firstTitle);
}

// A click on the first carousel item as soon as it exists opens that item, not one of the items that
// have not yet slid into their places.
TEST_F(HomeScreenConsoleArrivalTest, ClickOnTheFirstCarouselItemOpensItsBrand) {
    QQuickItem* first = nullptr;
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] {
        QQuickItem* hero = Named(Home(), QStringLiteral("heroSlice"));
        first = hero != nullptr ? Named(hero, QStringLiteral("heroButton0")) : nullptr;
        return first != nullptr && first->isVisible() &&
               Named(hero, QStringLiteral("heroButton1")) != nullptr;
    }));
    const QString title = TitleOf(first);
    QTest::mouseClick(app->Window(), Qt::LeftButton, {},
                      first->mapToScene(QPointF(first->width() / 2, first->height() / 2)).toPoint());
    EXPECT_EQ(OpenedBrand(), title);
}

// Back from a brand opened from a row puts focus back on that row's tile; Right on the row's see-all
// button opens the row's own page.
TEST_F(HomeScreenConsoleTest, BackRestoresTheRowTileAndSeeAllOpensTheRow) {
    ASSERT_TRUE(FocusSettlesOn(HeroButton(0))) << Text(Focused()).toStdString();
    Press(Qt::Key_Down);
    Button(VirtualKey::GamepadDPadRight);
    QQuickItem* tile = RowTile(0, 1);
    ASSERT_EQ(Focused(), tile) << Text(Focused()).toStdString();
    const QString title = TitleOf(tile);
    Press(Qt::Key_Return);
    ASSERT_EQ(OpenedBrand(), title);

    BackFromBrand();
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return RowTile(0, 1) != nullptr; }));
    tile = RowTile(0, 1);
    ASSERT_TRUE(FocusSettlesOn(tile)) << Text(Focused()).toStdString();
    EXPECT_EQ(TitleOf(tile), title);
    EXPECT_EQ(RingsShown(), QList<QQuickItem*>{tile}) << Rings().toStdString();
    EXPECT_TRUE(rewinda::testing::PumpUntil([&] { return Shows(tile); }));

    // Down and back up keep the column.
    Button(VirtualKey::GamepadDPadDown);
    EXPECT_EQ(Focused(), RowTile(1, 1)) << Text(Focused()).toStdString();
    Press(Qt::Key_Up);
    ASSERT_EQ(Focused(), tile) << Text(Focused()).toStdString();

    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    ASSERT_EQ(Focused()->objectName(), QStringLiteral("seeAllButton")) << Text(Focused()).toStdString();
    Button(VirtualKey::GamepadDPadRight);
    EXPECT_TRUE(rewinda::testing::PumpUntil([&] {
        return Menu()->ContentFrame()->CurrentSourcePageType() == u"HomeChildView";
    })) << Menu()->ContentFrame()->CurrentSourcePageType().toStdString();
}
