#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include "app/App.h"
#include "app/ServiceLocator.h"
#include "data/cms/config/DeploymentSettings.h"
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
#include "shell/viewmodels/home/HomeViewModel.h"
#include "shell/viewmodels/menu/MenuViewModel.h"
#include "shell/viewmodels/search/SearchResultsPageViewModel.h"
#include "support/EventLoop.h"
#include "support/StubDeployment.h"
#include "support/StubService.h"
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
        app->Launch();
        ASSERT_TRUE(
            rewinda::testing::PumpUntil([&] { return Root()->CurrentSourcePageType() == u"WelcomeView"; }));
        qobject_cast<views::WelcomeView*>(Root()->Content())->continueToMenu();
        ASSERT_TRUE(rewinda::testing::PumpUntil([&] { return Menu() != nullptr && Home() != nullptr; }));
    }
    void TearDown() override {
        app.reset();
        rewinda::testing::PumpFor(std::chrono::milliseconds(300));
        app::ServiceLocator::Reset();
        shell::Initialiser::Reset();
        shell::SuspensionManager::Reset();
        shell::AppOrientationStack::Reset();
    }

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
