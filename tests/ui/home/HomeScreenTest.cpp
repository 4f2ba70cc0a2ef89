#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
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
#include "ui/support/EndApplicationRun.h"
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

// The application against the real stub, taken past the welcome page to its home page; on the desktop
// layout unless a test picks another device family.
class HomeScreenTest : public ::testing::Test {
protected:
    explicit HomeScreenTest(QString deviceFamily = {}) : _family(std::move(deviceFamily)) {}

    void SetUp() override {
        QString error;
        ASSERT_TRUE(stub.Start(&error)) << error.toStdString();
        qputenv("REWINDA_DATA_DIR", dataDir.path().toUtf8());
        data::DeploymentSettings::Install(
            std::make_shared<const data::DeploymentSettings>(data::DeploymentSettings::FromJson(
                rewinda::testing::StubDeploymentJson(stub.BaseUrl()), QStringLiteral("stub"))));
        _previousFamily = data::DeviceFamily::Current()->Identifier();
        if (!_family.isEmpty()) {
            data::DeviceFamily::Current()->OverrideDetectedDeviceFamily(_family);
        }
        app::App::Options options;
        options.stateFolder = std::make_shared<platform::storage::DiskFolder>(dataDir.path());
        options.quit = [] {};
        app = std::make_unique<app::App>(options);
        if (Console()) {
            platform::xaml::InputManager::For(app->Window())->SetConsoleKeyboard(true);
        }
        app->Launch();
        ASSERT_TRUE(
            rewinda::testing::PumpUntil([&] { return Root()->CurrentSourcePageType() == u"WelcomeView"; }));
        qobject_cast<views::WelcomeView*>(Root()->Content())->continueToMenu();
        ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return Menu() != nullptr && Home() != nullptr; }));
    }
    void TearDown() override {
        rewinda::testing::EndApplicationRun(app);
        data::DeviceFamily::Current()->OverrideDetectedDeviceFamily(_previousFamily);
    }

    bool Console() const { return _family == data::DeviceFamily::XboxIdentifier; }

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
    QString _family;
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

// The loaded tile pictures under `root` that lie wholly inside the window (lists also keep rows ready
// beyond their edges, where a sliver shows nothing).
QList<QRect> ShownPictures(QQuickItem* root) {
    const QRectF window(0, 0, root->window()->width(), root->window()->height());
    QList<QQuickItem*> all;
    Collect(root, QStringLiteral("tileImage"), all);
    QList<QRect> shown;
    for (auto* item : all) {
        const QRectF onScreen = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (item->property("status").toInt() == 2 && item->isVisible() && window.contains(onScreen)) {
            shown.append(onScreen.toRect());
        }
    }
    return shown;
}

}  // namespace

TEST_F(HomeScreenTest, LandsOnAFilledHomePageAndMovesThroughMenuRowsAndSearch) {
    auto* vm = qobject_cast<shell::HomeViewModel*>(Home()->ViewModel());
    ASSERT_NE(vm, nullptr);
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return vm->Slices() && vm->Slices()->Count() >= 4; }));
    ASSERT_TRUE(vm->HeroSlice() && vm->HeroSlice()->Slice());
    EXPECT_EQ(vm->HeroSlice()->Slice()->Title(), QStringLiteral("Featured"));

    // Tile pictures arrive: the hero tiles are no longer the flat placeholder.
    QList<QRect> tiles;
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] {
        tiles = ShownPictures(Home());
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

// The console layout, driven by the controller.
class ConsoleHomeScreenTest : public HomeScreenTest {
protected:
    ConsoleHomeScreenTest() : HomeScreenTest(data::DeviceFamily::XboxIdentifier.toString()) {}

    QString ContentPage() const { return Menu()->ContentFrame()->CurrentSourcePageType(); }
    QQuickItem* ConsoleMenu() const { return Named(Menu(), QStringLiteral("XboxMenuListView")); }
    // Moves the console menu to the entry `index` by the d-pad; the menu opens its page.
    void MenuTo(int index) {
        for (int i = 0; i < 4 && !ConsoleMenu()->hasActiveFocus(); ++i) {
            Button(VirtualKey::GamepadDPadLeft);
        }
        ASSERT_TRUE(ConsoleMenu()->hasActiveFocus());
        for (int i = 0; i < 10 && ConsoleMenu()->property("currentIndex").toInt() != index; ++i) {
            Button(ConsoleMenu()->property("currentIndex").toInt() < index ? VirtualKey::GamepadDPadDown
                                                                           : VirtualKey::GamepadDPadUp);
        }
        ASSERT_EQ(ConsoleMenu()->property("currentIndex").toInt(), index);
    }
    void Type(const char* text) {
        for (const char* c = text; *c != 0; ++c) {
            QTest::keyClick(app->Window(), *c);
        }
        rewinda::testing::PumpFor(std::chrono::milliseconds(50));
    }
    void SelectAllAndType(const char* text) {
        QTest::keyClick(app->Window(), Qt::Key_A, Qt::ControlModifier);
        Type(text);
    }
    static QStringList Titles(const shell::SearchResultsPageViewModel* vm) {
        QStringList titles;
        for (const auto& result : vm->Results()) {
            titles.append(result->WrappedValue()->BrandWebSafeTitle());
        }
        return titles;
    }
};

constexpr int kConsoleHome = 1;
constexpr int kConsoleSearch = 5;

}  // namespace

TEST_F(ConsoleHomeScreenTest, SearchPageShowsTheLatestAnswerWithPicturesAndKeepsItsQueryOnlyForABrand) {
    MenuTo(kConsoleSearch);
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return ContentPage() == u"SearchResultsPageView"; }));
    QPointer<views::CoreView> page = qobject_cast<views::CoreView*>(Menu()->ContentFrame()->Content());
    QPointer<shell::SearchResultsPageViewModel> vm =
        qobject_cast<shell::SearchResultsPageViewModel*>(page->ViewModel());
    ASSERT_NE(vm, nullptr);
    Button(VirtualKey::GamepadDPadRight);
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return Focused() == Named(page, u"searchTextBox"_qs); }));

    // The answer for "the" comes late: the page is busy meanwhile, and the later query's answer stands.
    ASSERT_TRUE(stub.AddFault({{QStringLiteral("path"), QStringLiteral("/pmlsd/search/Rewinda/the\\.atom")},
                               {QStringLiteral("delayMs"), 1500},
                               {QStringLiteral("count"), 1}}));
    Type("the");
    QQuickItem* spinner = Named(page, u"busySpinner"_qs);
    ASSERT_NE(spinner, nullptr);
    EXPECT_TRUE(rewinda::testing::PumpUntil(
        [&] { return vm->IsWorking() && spinner->property("showing").toBool(); }));
    Type(" lo");
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return vm->HasResults(); }));
    EXPECT_EQ(Titles(vm), QStringList{u"the-long-meadow"_qs});
    rewinda::testing::PumpFor(std::chrono::milliseconds(2000));  // the late answer has arrived by now
    EXPECT_EQ(Titles(vm), QStringList{u"the-long-meadow"_qs});
    EXPECT_EQ(vm->QueryText(), u"the lo"_qs);
    EXPECT_FALSE(vm->IsWorking());
    EXPECT_FALSE(spinner->property("showing").toBool());

    // Nothing found: the no-results text, and Enter hands focus straight back to the field.
    SelectAllAndType("zzq");
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return vm->IsNothingToShow(); }));
    EXPECT_TRUE(Named(page, u"NoItemsToShowPanel"_qs)->isVisible());
    Button(VirtualKey::GamepadA);
    EXPECT_EQ(Focused(), Named(page, u"searchTextBox"_qs));

    // Results with their pictures: a result picture is not the flat placeholder.
    SelectAllAndType("the");
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return vm->Results().size() == 3; }));
    EXPECT_FALSE(Named(page, u"NoItemsToShowPanel"_qs)->isVisible());
    QList<QRect> pictures;
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] {
        pictures = ShownPictures(page);
        return pictures.size() == 3;
    }));
    rewinda::testing::PumpFor(std::chrono::milliseconds(300));
    const QImage shot = app->Window()->grabWindow();
    for (const QRect& region : pictures) {
        EXPECT_GT(Colours(shot, region), 1) << "result picture is blank";
    }
    // Each tile fits its cell on the console's larger type, so its texts stay inside its focus ring.
    QList<QQuickItem*> images;
    Collect(page, QStringLiteral("tileImage"), images);
    for (QQuickItem* image : images) {
        QQuickItem* tile = image->parentItem();
        EXPECT_LE(tile->implicitHeight(), tile->parentItem()->height() + 0.5);
    }

    // Any other page clears the query: coming back to search finds an empty field.
    MenuTo(kConsoleHome);
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return ContentPage() == u"HomeView"; }));
    if (vm) {
        EXPECT_EQ(vm->QueryText(), u""_qs);
    }
    MenuTo(kConsoleSearch);
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return ContentPage() == u"SearchResultsPageView"; }));
    page = qobject_cast<views::CoreView*>(Menu()->ContentFrame()->Content());
    vm = qobject_cast<shell::SearchResultsPageViewModel*>(page->ViewModel());
    EXPECT_EQ(Named(page, u"searchTextBox"_qs)->property("text").toString(), u""_qs);
    EXPECT_TRUE(vm->Results().isEmpty());

    // A in the field moves to the results, A on a result opens its brand, and the query stays.
    Button(VirtualKey::GamepadDPadRight);
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return Focused() == Named(page, u"searchTextBox"_qs); }));
    Type("night");
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return vm->HasResults(); }));
    Button(VirtualKey::GamepadA);
    ASSERT_TRUE(rewinda::testing::PumpUntil(
        [&] { return Focused() != nullptr && Named(page, u"itemGridView"_qs)->isAncestorOf(Focused()); }));
    Button(VirtualKey::GamepadA);
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return ContentPage() == u"BrandHubView"; }));
    ASSERT_FALSE(vm.isNull());
    EXPECT_EQ(vm->QueryText(), u"night"_qs);
}

namespace {

QQuickItem* ItemAt(QQuickItem* list, int index) {
    QQuickItem* item = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
    return item;
}

void Click(QQuickWindow* window, const QQuickItem* item) {
    QTest::mouseClick(window, Qt::LeftButton, {}, SceneRect(item).center().toPoint());
    rewinda::testing::PumpFor(std::chrono::milliseconds(100));
}

constexpr int kWideSearch = 0;
constexpr int kWideHome = 1;

}  // namespace

TEST_F(HomeScreenTest, TheSearchPopupOpensAChosenSuggestionByKeysOrPointerWhileEnterStaysInTheField) {
    auto* menuVm = qobject_cast<shell::MenuViewModel*>(Menu()->ViewModel());
    QQuickItem* menuList = Named(Menu(), QStringLiteral("WideScreenMenuListView"));
    QQuickItem* overlay = app->Window()->contentItem();  // popups live in the window's overlay
    const auto contentPage = [&] { return Menu()->ContentFrame()->CurrentSourcePageType(); };
    const auto type = [&](const char* text) {
        QTest::keyClick(app->Window(), Qt::Key_A, Qt::ControlModifier);
        for (const char* c = text; *c != 0; ++c) {
            QTest::keyClick(app->Window(), *c);
        }
    };

    // The pointer opens search from the menu's search entry; nothing found shows the no-results text.
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return ItemAt(menuList, kWideSearch) != nullptr; }));
    Click(app->Window(), ItemAt(menuList, kWideSearch));
    ASSERT_EQ(Menu()->ViewModeState(), QStringLiteral("SearchOpened"));
    QQuickItem* popup = Named(overlay, QStringLiteral("WideScreenSearchGrid"));
    ASSERT_NE(popup, nullptr);
    QQuickItem* field = Named(popup, QStringLiteral("searchTextBox"));
    EXPECT_EQ(Focused(), field);
    type("zzq");
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return menuVm->IsNothingToShow(); }));
    EXPECT_TRUE(Named(popup, QStringLiteral("NoItemsToShowPanel"))->isVisible());

    // Suggestions replace the older ones; Enter in the field opens nothing and leaves search open.
    type("the");
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return menuVm->LimitedSearchResults()->Count() == 3; }));
    EXPECT_FALSE(Named(popup, QStringLiteral("NoItemsToShowPanel"))->isVisible());
    Press(Qt::Key_Return);
    EXPECT_EQ(Menu()->ViewModeState(), QStringLiteral("SearchOpened"));
    EXPECT_EQ(contentPage(), QStringLiteral("HomeView"));
    EXPECT_EQ(Focused(), field);

    // Down selects the first suggestion and Return opens its brand; search closes and clears.
    Press(Qt::Key_Down);
    QQuickItem* suggestions = Named(popup, QStringLiteral("limitedSearchResults"));
    EXPECT_TRUE(suggestions->hasActiveFocus());
    EXPECT_EQ(suggestions->property("currentIndex").toInt(), 0);
    Press(Qt::Key_Return);
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return contentPage() == u"BrandHubView"; }));
    EXPECT_EQ(Menu()->ViewModeState(), QStringLiteral("SearchClosed"));
    EXPECT_EQ(menuVm->QueryText(), QStringLiteral(""));
    Press(Qt::Key_Escape);
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return contentPage() == u"HomeView"; }));

    // The controller opens search from the menu and a suggestion; the pointer chooses one too.
    for (int i = 0; i < 4 && !menuList->hasActiveFocus(); ++i) {
        Button(VirtualKey::GamepadDPadUp);
    }
    for (int i = 0; i < 4 && menuList->property("currentIndex").toInt() != kWideSearch; ++i) {
        Button(VirtualKey::GamepadDPadLeft);
    }
    Button(VirtualKey::GamepadA);
    ASSERT_EQ(Menu()->ViewModeState(), QStringLiteral("SearchOpened"));
    type("night");
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return menuVm->LimitedSearchResults()->Count() >= 1; }));
    Button(VirtualKey::GamepadDPadDown);
    EXPECT_TRUE(suggestions->hasActiveFocus());
    Button(VirtualKey::GamepadA);
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return contentPage() == u"BrandHubView"; }));
    Press(Qt::Key_Escape);
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return contentPage() == u"HomeView"; }));
    Click(app->Window(), ItemAt(menuList, kWideSearch));
    type("salt");
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return menuVm->LimitedSearchResults()->Count() == 1; }));
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return ItemAt(suggestions, 0) != nullptr; }));
    Click(app->Window(), ItemAt(suggestions, 0));
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return contentPage() == u"BrandHubView"; }));
    EXPECT_EQ(Menu()->ViewModeState(), QStringLiteral("SearchClosed"));
}

TEST_F(HomeScreenTest, TheResultsPageShowsPicturesAndKeepsItsQueryOnlyForABrandAndBack) {
    // The desktop menu has no entry for this page; it is opened as the console's menu opens it.
    auto search = std::make_shared<shell::SearchModel>();
    search->SetQueryText(QStringLiteral("the"));
    ASSERT_TRUE(Menu()->ContentFrame()->Navigate(
        QStringLiteral("SearchResultsPageView"),
        shell::NavigationParameter::SerializeNavigationParameter(QVariant::fromValue(search))));
    const auto contentPage = [&] { return Menu()->ContentFrame()->CurrentSourcePageType(); };
    const auto page = [&] { return qobject_cast<views::CoreView*>(Menu()->ContentFrame()->Content()); };
    QPointer<shell::SearchResultsPageViewModel> vm;
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] {
        vm = page() ? qobject_cast<shell::SearchResultsPageViewModel*>(page()->ViewModel()) : nullptr;
        return vm && vm->Results().size() == 3;
    }));
    QList<QRect> pictures;
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] {
        pictures = ShownPictures(page());
        return pictures.size() == 3;
    }));
    rewinda::testing::PumpFor(std::chrono::milliseconds(300));
    const QImage shot = app->Window()->grabWindow();
    for (const QRect& region : pictures) {
        EXPECT_GT(Colours(shot, region), 1) << "result picture is blank";
    }
    if (const QByteArray dir = qgetenv("REWINDA_SCREENSHOT_DIR"); !dir.isEmpty()) {
        shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/search-results.png"));
    }

    // Down from the field focuses the first result; Return opens it; Back shows the same results.
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return Focused() == Named(page(), u"searchTextBox"_qs); }));
    Press(Qt::Key_Down);
    QQuickItem* grid = Named(page(), u"itemGridView"_qs);
    ASSERT_TRUE(Focused() != nullptr && grid->isAncestorOf(Focused()));
    Press(Qt::Key_Return);
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return contentPage() == u"BrandHubView"; }));
    Press(Qt::Key_Escape);
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return contentPage() == u"SearchResultsPageView"; }));
    vm = qobject_cast<shell::SearchResultsPageViewModel*>(page()->ViewModel());
    EXPECT_EQ(vm->QueryText(), QStringLiteral("the"));
    EXPECT_EQ(vm->Results().size(), 3);
    EXPECT_EQ(Named(page(), u"searchTextBox"_qs)->property("text").toString(), QStringLiteral("the"));

    // Another page from the menu clears the query.
    Click(app->Window(), ItemAt(Named(Menu(), QStringLiteral("WideScreenMenuListView")), kWideHome));
    ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return contentPage() == u"HomeView"; }));
    if (vm) {
        EXPECT_EQ(vm->QueryText(), QStringLiteral(""));
    }
}

namespace {

// The home page in a console window.
class HomeScreenConsoleTest : public ConsoleHomeScreenTest {
protected:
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
    // The menu lies over the content only while it is active, opened on the section shown; the content
    // keeps the whole screen.
    QQuickItem* menu = Named(Menu(), QStringLiteral("XboxMenuListView"));
    QQuickItem* menuGrid = Named(Menu(), QStringLiteral("MenuGrid"));
    const auto menuOnScreen = [&] { return menuGrid->mapToScene(QPointF(menuGrid->width(), 0)).x() > 0; };
    EXPECT_FALSE(menuOnScreen());
    EXPECT_EQ(Menu()->ContentFrame()->mapToScene(QPointF(0, 0)).x(), 0);
    Press(Qt::Key_Left);
    ASSERT_TRUE(menu->hasActiveFocus()) << Text(Focused()).toStdString();
    EXPECT_TRUE(rewinda::testing::PumpUntil([&] { return menuGrid->mapToScene(QPointF(0, 0)).x() == 0; }));
    EXPECT_TRUE(menu->property("currentItem").value<QObject*>()->property("selected").toBool());
    EXPECT_EQ(Menu()->ContentFrame()->mapToScene(QPointF(0, 0)).x(), 0);
    Button(VirtualKey::GamepadDPadRight);
    ASSERT_TRUE(FocusSettlesOn(HeroButton(0))) << Text(Focused()).toStdString();
    EXPECT_TRUE(rewinda::testing::PumpUntil([&] { return !menuOnScreen(); }));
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
