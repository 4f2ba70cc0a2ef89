#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "app/App.h"
#include "app/ServiceLocator.h"
#include "data/cms/config/DeploymentSettings.h"
#include "data/foundation/DeviceFamily.h"
#include "data/foundation/IoC.h"
#include "data/foundation/models/BrandModel.h"
#include "platform/storage/StorageFolder.h"
#include "platform/xaml/Frame.h"
#include "platform/xaml/InputManager.h"
#include "platform/xaml/ListViewBase.h"
#include "shell/navigation/NavigationParameter.h"
#include "shell/services/IUserSignIn.h"
#include "shell/startup/AppOrientationStack.h"
#include "shell/startup/Initialiser.h"
#include "shell/startup/SuspensionManager.h"
#include "shell/viewmodels/brand/AboutThisProgrammeViewModel.h"
#include "shell/viewmodels/brand/BrandHubEpisodesViewModel.h"
#include "shell/viewmodels/brand/BrandHubViewModel.h"
#include "support/EventLoop.h"
#include "support/StubDeployment.h"
#include "support/StubService.h"
#include "ui/support/EndApplicationRun.h"
#include "views/brand/BrandHubEpisodesView.h"
#include "views/brand/BrandHubView.h"
#include "views/menu/MenuView.h"
#include "views/tiles/PlayableContentTileView.h"
#include "views/welcome/WelcomeView.h"

using namespace rewinda;
using namespace Qt::StringLiterals;
using rewinda::testing::PumpUntil;

namespace {

// The whole application against the stub, on the console layout (where My List is a menu entry) unless a
// test picks another family, with a signed-in viewer whose list holds the brand.
class BrandHubPageTest : public ::testing::Test {
protected:
    explicit BrandHubPageTest(QString deviceFamily = u"Windows.Xbox"_s) : _family(std::move(deviceFamily)) {}

    void SetUp() override {
        QString error;
        ASSERT_TRUE(stub.Start(&error)) << error.toStdString();
        _previousDataDir = qgetenv("REWINDA_DATA_DIR");
        qputenv("REWINDA_DATA_DIR", dataDir.path().toUtf8());
        data::DeploymentSettings::Install(
            std::make_shared<const data::DeploymentSettings>(data::DeploymentSettings::FromJson(
                rewinda::testing::StubDeploymentJson(stub.BaseUrl()), u"stub"_s)));
        _previousFamily = data::DeviceFamily::Current()->Identifier();
        data::DeviceFamily::Current()->OverrideDetectedDeviceFamily(_family);

        app::App::Options options;
        options.stateFolder = std::make_shared<platform::storage::DiskFolder>(dataDir.path());
        options.quit = [] {};
        app = std::make_unique<app::App>(options);
        if (ConsoleController()) {
            platform::xaml::InputManager::For(app->Window())->SetConsoleKeyboard(true);
        }
        app->Launch();
        ASSERT_TRUE(PumpUntil([&] { return RootShows(u"WelcomeView"_s); }));
        qobject_cast<views::WelcomeView*>(app->Window()->RootFrame()->Content())->continueToMenu();
        ASSERT_TRUE(PumpUntil([&] { return RootShows(u"MenuView"_s); }));
        content = qobject_cast<views::MenuView*>(app->Window()->RootFrame()->Content())->ContentFrame();
        ASSERT_NE(content, nullptr);
        // The menu opens the home page first; brand pages follow it.
        ASSERT_TRUE(PumpUntil([&] { return content->CurrentSourcePageType() == u"HomeView"_s; }));
    }
    void TearDown() override {
        rewinda::testing::EndApplicationRun(app);
        data::DeviceFamily::Current()->OverrideDetectedDeviceFamily(_previousFamily);
        qputenv("REWINDA_DATA_DIR", _previousDataDir);
    }

    // On the console family, the keyboard standing in for the controller.
    virtual bool ConsoleController() const { return false; }

    bool RootShows(const QString& page) const {
        return app->Window()->RootFrame() != nullptr &&
               app->Window()->RootFrame()->CurrentSourcePageType() == page;
    }
    void SignIn() {
        // After the home page has fetched its own resource, so that its service token comes first.
        ASSERT_TRUE(PumpUntil([&] { return !stub.Requests(u"/gateway/home"_s).isEmpty(); }));
        rewinda::testing::PumpFor(std::chrono::milliseconds(200));
        bool done = false;
        data::IoC::Get<shell::IUserSignIn>()->SignIn(u"mira.kestrel@example.com"_s, u"Harbour-Lights-42"_s,
                                                     [&](auto, auto) { done = true; });
        ASSERT_TRUE(PumpUntil([&] { return done; }));
        ASSERT_TRUE(data::IoC::Get<shell::IUserSignIn>()->IsSignedIn());
    }
    views::BrandHubView* Open(const QString& webSafeTitle) {
        auto brand = std::make_shared<data::BrandModel>();
        brand->SetBrandWebSafeTitle(webSafeTitle);
        content->Navigate(u"BrandHubView"_s, shell::NavigationParameter::SerializeNavigationParameter(
                                                 QVariant::fromValue(brand)));
        auto* page = qobject_cast<views::BrandHubView*>(content->Content());
        if (page == nullptr || !PumpUntil([&] { return !page->BrandViewModel()->MenuItems().isEmpty(); })) {
            return nullptr;
        }
        return page;
    }
    static QStringList Titles(const shell::BrandHubViewModel& vm) {
        QStringList titles;
        for (const auto& item : vm.MenuItems()) {
            titles.append(item->Title());
        }
        return titles;
    }
    static QString Section(views::BrandHubView* page) {
        return page->ContentFrame()->Content() != nullptr ? page->ContentFrame()->CurrentSourcePageType()
                                                          : QString();
    }
    static QQuickItem* Named(QQuickItem* root, const QString& name) {
        if (root->objectName() == name) {
            return root;
        }
        for (QQuickItem* child : root->childItems()) {
            if (QQuickItem* found = Named(child, name)) {
                return found;
            }
        }
        return nullptr;
    }
    // A property of the channel logo the page shows, or an empty text without one.
    static QString ChannelLogo(QQuickItem* page, const QString& property) {
        QQuickItem* loader = Named(page, u"ChannelLogo"_s);
        QObject* logo = loader != nullptr ? loader->property("item").value<QObject*>() : nullptr;
        return logo != nullptr ? logo->property(property.toUtf8().constData()).toString() : QString();
    }
    void Key(Qt::Key key) { QTest::keyClick(app->Window(), key); }
    // Under Xvfb, with REWINDA_SCREENSHOT_DIR set, the window as the viewer sees it.
    void Screenshot(const QString& name) {
        const QString dir = qEnvironmentVariable("REWINDA_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            app->Window()->grabWindow().save(dir + u"/"_s + name + u".png"_s);
        }
    }

    // The episode list of a brand's first series, once all its tiles exist.
    QQuickItem* EpisodesOf(views::BrandHubView* page, int count) {
        QQuickItem* list = nullptr;
        PumpUntil([&] {
            auto* episodes = qobject_cast<views::BrandHubEpisodesView*>(page->ContentFrame()->Content());
            list = episodes ? qobject_cast<QQuickItem*>(episodes->FindName(u"EpisodesListView"_s)) : nullptr;
            return list != nullptr && list->property("count").toInt() == count;
        });
        return list;
    }
    static views::PlayableContentTileView* TileAt(QQuickItem* list, int index) {
        return qobject_cast<views::PlayableContentTileView*>(
            platform::xaml::ListViewBase::For(list)->ContainerFromIndex(index));
    }
    // The whole tile lies inside the list's viewport.
    static bool Shows(QQuickItem* list, QQuickItem* tile) {
        if (tile == nullptr) {
            return false;
        }
        const QRectF box = tile->mapRectToItem(list, QRectF(0, 0, tile->width(), tile->height()));
        return box.top() >= -0.5 && box.bottom() <= list->height() + 0.5;
    }
    void Click(QQuickItem* item) {
        QTest::mouseClick(app->Window(), Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    // Down to the seventh of eight episodes, open it from the keyboard, close it, then open the last one
    // with the pointer: the selected episode stays whole on screen throughout.
    void ExpandingKeepsTheSelectedEpisodeInView(const QString& layout) {
        auto* page = Open(u"quarry-street"_s);
        ASSERT_NE(page, nullptr);
        QQuickItem* list = EpisodesOf(page, 8);
        ASSERT_NE(list, nullptr);
        auto* selection = platform::xaml::ListViewBase::For(list);
        list->forceActiveFocus();
        for (int i = 0; i < 6; ++i) {
            Key(Qt::Key_Down);
        }
        rewinda::testing::PumpFor(std::chrono::milliseconds(400));
        ASSERT_EQ(selection->SelectedIndex(), 6);
        auto* tile = TileAt(list, 6);
        ASSERT_NE(tile, nullptr);
        ASSERT_NE(tile->ViewModel(), nullptr);
        EXPECT_FALSE(tile->ViewModel()->Title().isEmpty());
        EXPECT_TRUE(Shows(list, tile));
        Screenshot(u"brand-episodes-closed-"_s + layout);

        const qreal closedHeight = tile->height();
        Key(Qt::Key_Right);
        Key(Qt::Key_Return);
        ASSERT_TRUE(tile->IsExpanded());
        ASSERT_TRUE(PumpUntil([&] { return tile->height() > closedHeight; }));
        EXPECT_TRUE(PumpUntil([&] { return Shows(list, tile); }));
        rewinda::testing::PumpFor(std::chrono::milliseconds(300));
        EXPECT_TRUE(Shows(list, tile));
        Screenshot(u"brand-episodes-open-"_s + layout);

        Key(Qt::Key_Return);
        EXPECT_FALSE(tile->IsExpanded());
        EXPECT_TRUE(PumpUntil([&] { return tile->height() == closedHeight && Shows(list, tile); }));

        Key(Qt::Key_Down);
        ASSERT_TRUE(PumpUntil([&] { return selection->SelectedIndex() == 7; }));
        auto* last = TileAt(list, 7);
        ASSERT_TRUE(PumpUntil([&] { return Shows(list, last); }));
        auto* region = last->findChild<QQuickItem*>(u"TappedExpanderRegion"_s);
        ASSERT_NE(region, nullptr);
        Click(region);
        EXPECT_TRUE(last->IsExpanded());
        EXPECT_TRUE(PumpUntil([&] { return last->height() > closedHeight && Shows(list, last); }));
    }

    rewinda::testing::StubService stub;
    QTemporaryDir dataDir;
    std::unique_ptr<app::App> app;
    platform::xaml::Frame* content = nullptr;

private:
    QString _family;
    QByteArray _previousDataDir;
    QString _previousFamily;
};

}  // namespace

TEST_F(BrandHubPageTest, SeriesSectionsMyListAboutAndPlay) {
    SignIn();
    auto* page = Open(u"harbour-lights"_s);
    ASSERT_NE(page, nullptr);
    auto* vm = page->BrandViewModel();
    EXPECT_EQ(Titles(*vm),
              (QStringList{u"Add to My List"_s, u"Series 2"_s, u"Series 1"_s, u"More Like This"_s}));
    EXPECT_TRUE(vm->IsBrandInMyList());
    ASSERT_TRUE(PumpUntil([&] { return Section(page) == u"BrandHubEpisodesView"; }));
    Screenshot(u"brand-page"_s);
    EXPECT_EQ(ChannelLogo(page, u"label"_s), u"Qz");
    EXPECT_EQ(ChannelLogo(page, u"size"_s), u"BrandHubLarge");
    QQuickItem* logo = Named(page, u"ChannelLogo"_s);
    EXPECT_TRUE(logo->isVisible() && logo->width() > 0 && logo->height() > 0);

    // Down to the next series: its episodes replace the section.
    page->MenuList()->forceActiveFocus();
    Key(Qt::Key_Down);
    EXPECT_EQ(vm->SelectedMenuItem()->Title(), u"Series 1");
    ASSERT_TRUE(PumpUntil([&] {
        auto* episodes = qobject_cast<views::BrandHubEpisodesView*>(page->ContentFrame()->Content());
        auto* evm =
            episodes ? qobject_cast<shell::BrandHubEpisodesViewModel*>(episodes->ViewModel()) : nullptr;
        return evm != nullptr && evm->Episodes().size() == 3;
    }));
    Key(Qt::Key_Down);
    ASSERT_TRUE(PumpUntil([&] { return Section(page) == u"BrandHubPeopleAlsoWatchedView"; }));

    // Up to "Add to My List": the brand is on the list, so pressing it removes it, and again adds it.
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    ASSERT_TRUE(PumpUntil([&] { return Section(page) == u"BrandHubVaultiaView"; }));
    Key(Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return !vm->IsBrandInMyList(); }));
    EXPECT_FALSE(stub.Requests(u"/gateway/user/favourites/harbour-lights"_s).isEmpty());
    Key(Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return vm->IsBrandInMyList(); }));
    EXPECT_TRUE(vm->GetVaultiaMenuItem()->IsInMyList());

    // About this programme, in a dialog over the page.
    page->showAboutThisProgramme();
    ASSERT_TRUE(PumpUntil([&] {
        return page->ChildModalDialogFrame() != nullptr &&
               page->ChildModalDialogFrame()->CurrentSourcePageType() == u"AboutThisProgrammeView";
    }));
    auto* about = qobject_cast<views::CoreView*>(page->ChildModalDialogFrame()->Content());
    ASSERT_NE(about, nullptr);
    qsizetype onDemand = 0;
    for (const auto& series : vm->Series()) {
        onDemand += series->Episodes().size();
    }
    EXPECT_EQ(qobject_cast<shell::AboutThisProgrammeViewModel*>(about->ViewModel())->ContentSummary(),
              u"%1 episodes available On Demand"_s.arg(onDemand));
    Screenshot(u"about-this-programme"_s);
    page->CloseChildModalDialog();

    // A click on the picture of an episode in a series' list plays it: the road ends at the player page.
    page = Open(u"quarry-street"_s);
    ASSERT_NE(page, nullptr);
    QQuickItem* list = EpisodesOf(page, 8);
    ASSERT_NE(list, nullptr);
    auto* first = TileAt(list, 0);
    ASSERT_NE(first, nullptr);
    auto* picture = first->findChild<QQuickItem*>(u"playTapRegion"_s);
    ASSERT_NE(picture, nullptr);
    Click(picture);
    ASSERT_TRUE(PumpUntil([&] {
        return content->CurrentSourcePageType() == u"PlayerPageView" || RootShows(u"PlayerPageView"_s);
    })) << content->CurrentSourcePageType().toStdString();
}

TEST_F(BrandHubPageTest, SingleEpisodeBrandOffersWatch) {
    // Opened from the home page, as a brand tile does.
    ASSERT_TRUE(PumpUntil([&] { return content->CurrentSourcePageType() == u"HomeView"; }));
    auto* page = Open(u"the-ferryman-s-daughter"_s);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Titles(*page->BrandViewModel()),
              (QStringList{u"Add to My List"_s, u"Watch"_s, u"More Like This"_s}));
    ASSERT_TRUE(PumpUntil([&] { return Section(page) == u"BrandHubWatchView"; }));
    Screenshot(u"brand-watch"_s);
    // Left on the menu goes back from the brand page.
    page->MenuList()->forceActiveFocus();
    ASSERT_GE(content->BackStackDepth(), 1);
    const QString previous = content->BackStack().last().SourcePageType;
    const int depth = content->BackStackDepth();
    Key(Qt::Key_Left);
    ASSERT_TRUE(PumpUntil([&] { return content->BackStackDepth() == depth - 1; }));
    EXPECT_EQ(content->CurrentSourcePageType(), previous);
}

namespace {

// The first home tile for a brand that is on screen.
QQuickItem* FindBrandTile(QQuickItem* root, const QRectF& window) {
    for (QQuickItem* child : root->childItems()) {
        const QVariant item = child->property("sliceItem");
        auto* sliceItem = item.value<QObject*>();
        if (sliceItem != nullptr && sliceItem->property("type").toString() == u"brand" &&
            child->isVisible()) {
            const QPointF centre = child->mapToScene(QPointF(child->width() / 2, child->height() / 2));
            if (window.contains(centre)) {
                return child;
            }
        }
        if (QQuickItem* found = FindBrandTile(child, window)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

TEST_F(BrandHubPageTest, BrandTileOfTheHomePageOpensTheBrandPage) {
    QPointer<QQuickItem> tile;
    const QRectF window(QPointF(0, 0), QSizeF(app->Window()->size()));
    // The viewer clicks a tile that stands still: the home page may still be laying out its slices.
    QRectF place;
    ASSERT_TRUE(PumpUntil([&] {
        QQuickItem* found = content->CurrentSourcePageType() == u"HomeView"
                                ? FindBrandTile(content->Content(), window)
                                : nullptr;
        const QRectF now = found != nullptr
                               ? found->mapRectToScene(QRectF(0, 0, found->width(), found->height()))
                               : QRectF();
        const bool still = found != nullptr && found == tile && now == place;
        tile = found;
        place = now;
        rewinda::testing::PumpFor(std::chrono::milliseconds(200));
        return still;
    }));
    const QString title = tile->property("sliceItem").value<QObject*>()->property("title").toString();
    QTest::mouseClick(app->Window(), Qt::LeftButton, {}, place.center().toPoint());
    ASSERT_TRUE(PumpUntil([&] {
        auto* page = qobject_cast<views::BrandHubView*>(content->Content());
        return page != nullptr && page->BrandViewModel()->Brand() &&
               !page->BrandViewModel()->MenuItems().isEmpty();
    })) << content->CurrentSourcePageType().toStdString();
    auto* page = qobject_cast<views::BrandHubView*>(content->Content());
    EXPECT_EQ(page->BrandViewModel()->Brand()->Title(), title);
    ASSERT_TRUE(PumpUntil([&] { return page->ContentFrame()->Content() != nullptr; }));
    // The section menu has the focus on arrival: the first key already moves in it.
    ASSERT_TRUE(PumpUntil([&] { return page->MenuList()->hasActiveFocus(); }));
    const auto first = page->BrandViewModel()->SelectedMenuItem();
    Key(Qt::Key_Down);
    EXPECT_NE(page->BrandViewModel()->SelectedMenuItem(), first);
}

namespace {

class BrandHubConsolePageTest : public BrandHubPageTest {
protected:
    bool ConsoleController() const override { return true; }
};

// The desktop family, where the window's width chooses the brand page's layout: below 1024 pixels the
// section menu is a drop-down.
class BrandHubNarrowPageTest : public BrandHubPageTest {
protected:
    BrandHubNarrowPageTest() : BrandHubPageTest(u"Windows.Desktop"_s) {}

    bool Resize(int width, int height) {
        app->Window()->resize(width, height);
        return PumpUntil(
            [&] { return app->Window()->width() == width && app->Window()->height() == height; });
    }
    static QObject* Popup(QQuickItem* combo) { return combo->property("popup").value<QObject*>(); }
    static bool IsOpen(QQuickItem* combo) { return Popup(combo)->property("visible").toBool(); }
    // An entry of the open list (the list lives in the window's overlay, not under the page).
    static QQuickItem* Entry(QQuickItem* combo, int index) {
        auto* list = Popup(combo)->property("contentItem").value<QQuickItem*>();
        return list != nullptr ? Named(list, QStringLiteral("T_Entry%1").arg(index)) : nullptr;
    }
    // The episodes the section shows, or -1 while it shows no series.
    static qsizetype ShownEpisodes(views::BrandHubView* page) {
        auto* episodes = qobject_cast<views::BrandHubEpisodesView*>(page->ContentFrame()->Content());
        auto* evm =
            episodes ? qobject_cast<shell::BrandHubEpisodesViewModel*>(episodes->ViewModel()) : nullptr;
        return evm != nullptr ? evm->Episodes().size() : -1;
    }
};

}  // namespace

TEST_F(BrandHubConsolePageTest, ExpandingAnEpisodeKeepsTheSelectedOneInViewAndAboutIsAKeyAway) {
    ExpandingKeepsTheSelectedEpisodeInView(u"console"_s);
    // In the open tile, Right from the expander reaches About; Return opens it over the section.
    auto* episodes = qobject_cast<views::BrandHubEpisodesView*>(
        qobject_cast<views::BrandHubView*>(content->Content())->ContentFrame()->Content());
    ASSERT_NE(episodes, nullptr);
    Key(Qt::Key_Right);
    Key(Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] {
        return episodes->ChildModalDialogFrame() != nullptr &&
               episodes->ChildModalDialogFrame()->CurrentSourcePageType() == u"AboutThisEpisodeView";
    }));
}

// Every entry of the section menu of a brand with three series is a controller move away, and the
// focused one is whole on screen, on a small and on a full-size console window, and on a short one where
// the menu has to scroll.
TEST_F(BrandHubConsolePageTest, EveryMenuEntryIsReachedAndShownWhole) {
    ASSERT_TRUE(app->Window()->IsConsole());
    struct Case {
        QSize size;
        bool scrolls;
    };
    for (const auto& [size, scrolls] :
         {Case{{1024, 768}, false}, Case{{1920, 1080}, false}, Case{{1280, 560}, true}}) {
        SCOPED_TRACE(size.height());
        app->Window()->resize(size);
        ASSERT_TRUE(PumpUntil([&] { return app->Window()->size() == size; }));
        auto* page = Open(u"the-glass-orchard"_s);
        ASSERT_NE(page, nullptr);
        const QStringList titles = Titles(*page->BrandViewModel());
        ASSERT_EQ(titles, (QStringList{u"Add to My List"_s, u"Series 3"_s, u"Series 2"_s, u"Series 1"_s,
                                       u"More Like This"_s}));
        // Once the first section and the header are laid out.
        ASSERT_TRUE(PumpUntil([&] { return !Section(page).isEmpty(); }));
        rewinda::testing::PumpFor(std::chrono::milliseconds(300));
        auto* menu = page->MenuList();
        ASSERT_EQ(menu, Named(page, u"MenuListView1"_s));
        menu->forceActiveFocus();
        const QRectF screen(QPointF(0, 0), QSizeF(size));
        auto viewport = [&] { return menu->mapRectToScene(QRectF(0, 0, menu->width(), menu->height())); };
        // The menu keeps room for more than a couple of entries beside the header, and for all five
        // unless the window is short.
        const qreal entryHeight = Named(menu, u"menuItem0"_s)->height();
        EXPECT_GE(menu->height(), 3 * entryHeight);
        EXPECT_EQ(menu->height() < titles.size() * entryHeight, scrolls) << menu->height();
        auto shownWhole = [&](int index) {
            QQuickItem* entry = Named(menu, u"menuItem%1"_s.arg(index));
            if (entry == nullptr || !entry->isVisible()) {
                return false;
            }
            const QRectF box = entry->mapRectToScene(QRectF(0, 0, entry->width(), entry->height()));
            return screen.contains(box) && viewport().adjusted(-0.5, -0.5, 0.5, 0.5).contains(box);
        };
        auto reaches = [&](int index) {
            return PumpUntil([&] {
                return menu->property("currentIndex").toInt() == index && menu->hasActiveFocus() &&
                       shownWhole(index);
            });
        };
        // Up to the top from the section shown first, down to the last entry and back up, as the
        // controller moves.
        ASSERT_TRUE(PumpUntil([&] { return page->BrandViewModel()->SelectedMenuIndex() >= 0; }));
        const int first = page->BrandViewModel()->SelectedMenuIndex();
        ASSERT_TRUE(reaches(first));
        for (int i = first - 1; i >= 0; --i) {
            Key(Qt::Key_Up);
            EXPECT_TRUE(reaches(i)) << titles[i].toStdString();
        }
        for (int i = 1; i < titles.size(); ++i) {
            Key(Qt::Key_Down);
            EXPECT_TRUE(reaches(i)) << titles[i].toStdString();
        }
        // The last entry's section is shown.
        ASSERT_TRUE(PumpUntil([&] { return Section(page) == u"BrandHubPeopleAlsoWatchedView"; }));
        rewinda::testing::PumpFor(std::chrono::milliseconds(500));
        Screenshot(u"brand-console-menu-last-%1"_s.arg(size.height()));
        for (int i = titles.size() - 2; i >= 0; --i) {
            Key(Qt::Key_Up);
            EXPECT_TRUE(reaches(i)) << titles[i].toStdString();
        }
        Screenshot(u"brand-console-menu-first-%1"_s.arg(size.height()));
    }
}

namespace {

// The same brand page in the desktop layout.
class BrandHubDesktopPageTest : public BrandHubPageTest {
protected:
    BrandHubDesktopPageTest() : BrandHubPageTest(u"Windows.Desktop"_s) {}
};

}  // namespace

TEST_F(BrandHubDesktopPageTest, ExpandingAnEpisodeKeepsTheSelectedOneInView) {
    ExpandingKeepsTheSelectedEpisodeInView(u"desktop"_s);
    // Play from the keyboard runs the playback road.
    Key(Qt::Key_Left);
    Key(Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] {
        return content->CurrentSourcePageType() == u"PlayerPageView" || RootShows(u"PlayerPageView"_s);
    })) << content->CurrentSourcePageType().toStdString();
}

TEST_F(BrandHubNarrowPageTest, DropDownChoosesSectionsByKeyAndPointerAndHandsOverToTheSideMenu) {
    ASSERT_TRUE(Resize(480, 800));
    auto* page = Open(u"harbour-lights"_s);
    ASSERT_NE(page, nullptr);
    auto* vm = page->BrandViewModel();
    EXPECT_EQ(Titles(*vm), (QStringList{u"Series 2"_s, u"Series 1"_s, u"More Like This"_s}));
    auto* combo = Named(page, u"OptionsCombo"_s);
    auto* side = Named(page, u"MenuListView1"_s);
    ASSERT_TRUE(combo && side);
    ASSERT_TRUE(PumpUntil([&] { return ShownEpisodes(page) > 0; }));
    const qsizetype series2Episodes = ShownEpisodes(page);
    EXPECT_TRUE(combo->isVisible());
    EXPECT_FALSE(side->isVisible());
    EXPECT_EQ(page->MenuList(), combo);
    EXPECT_EQ(combo->property("displayText").toString(), u"Series 2");
    EXPECT_EQ(ChannelLogo(page, u"size"_s), u"BrandHubSmall");
    // The header and the drop-down sit above the section, inside the window.
    auto* frame = page->ContentFrame();
    const QRectF comboRect = combo->mapRectToScene(QRectF(0, 0, combo->width(), combo->height()));
    const QRectF frameRect = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
    EXPECT_LE(comboRect.bottom(), frameRect.top());
    EXPECT_LE(comboRect.right(), 480);
    EXPECT_GT(frameRect.height(), 800 / 3);
    Screenshot(u"brand-narrow"_s);

    // Keyboard: Down opens the list, Down moves to the next entry, Return chooses it.
    combo->forceActiveFocus(Qt::TabFocusReason);
    Key(Qt::Key_Down);
    ASSERT_TRUE(PumpUntil([&] { return IsOpen(combo); }));
    EXPECT_EQ(vm->SelectedMenuItem()->Title(), u"Series 2");  // moving in the open list chooses nothing
    Key(Qt::Key_Down);
    Screenshot(u"brand-narrow-open"_s);
    Key(Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return !IsOpen(combo); }));
    EXPECT_EQ(vm->SelectedMenuItem()->Title(), u"Series 1");
    ASSERT_TRUE(PumpUntil([&] { return ShownEpisodes(page) == 3; }));

    // Escape closes the open list without choosing and without leaving the page.
    const int depth = content->BackStackDepth();
    Key(Qt::Key_Down);
    ASSERT_TRUE(PumpUntil([&] { return IsOpen(combo); }));
    Key(Qt::Key_Down);
    Key(Qt::Key_Escape);
    ASSERT_TRUE(PumpUntil([&] { return !IsOpen(combo); }));
    rewinda::testing::PumpFor(std::chrono::milliseconds(400));
    EXPECT_EQ(vm->SelectedMenuItem()->Title(), u"Series 1");
    EXPECT_EQ(content->Content(), page);
    EXPECT_EQ(content->BackStackDepth(), depth);
    EXPECT_EQ(ShownEpisodes(page), 3);

    // Pointer: a click opens the list, a click on an entry chooses it.
    Click(combo);
    ASSERT_TRUE(PumpUntil([&] { return IsOpen(combo); }));
    QQuickItem* moreLikeThis = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
        moreLikeThis = Entry(combo, 2);
        return moreLikeThis != nullptr && moreLikeThis->isVisible() && moreLikeThis->height() > 0;
    }));
    Click(moreLikeThis);
    ASSERT_TRUE(PumpUntil([&] { return Section(page) == u"BrandHubPeopleAlsoWatchedView"; }));
    EXPECT_EQ(vm->SelectedMenuItem()->Title(), u"More Like This");
    EXPECT_EQ(combo->property("displayText").toString(), u"More Like This");
    EXPECT_FALSE(IsOpen(combo));

    // Wider: the side menu shows the same selection; the section stays.
    ASSERT_TRUE(Resize(1280, 800));
    ASSERT_TRUE(PumpUntil([&] { return side->isVisible() && !combo->isVisible(); }));
    EXPECT_EQ(side->property("currentIndex").toInt(), 2);
    EXPECT_EQ(page->MenuList(), side);
    EXPECT_EQ(Section(page), u"BrandHubPeopleAlsoWatchedView");
    Screenshot(u"brand-medium"_s);

    // A choice in the side menu shows in the drop-down once the window narrows again.
    side->forceActiveFocus(Qt::TabFocusReason);
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    EXPECT_EQ(vm->SelectedMenuItem()->Title(), u"Series 2");
    ASSERT_TRUE(PumpUntil([&] { return ShownEpisodes(page) == series2Episodes; }));
    ASSERT_TRUE(Resize(640, 800));
    ASSERT_TRUE(PumpUntil([&] { return combo->isVisible() && !side->isVisible(); }));
    EXPECT_EQ(combo->property("currentIndex").toInt(), 0);
    EXPECT_EQ(combo->property("displayText").toString(), u"Series 2");
    Screenshot(u"brand-640"_s);
}

TEST_F(BrandHubNarrowPageTest, ControllerOpensTheDropDownChoosesAndMovesIntoTheSection) {
    ASSERT_TRUE(Resize(480, 800));
    auto* page = Open(u"harbour-lights"_s);
    ASSERT_NE(page, nullptr);
    auto* vm = page->BrandViewModel();
    auto* combo = Named(page, u"OptionsCombo"_s);
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return ShownEpisodes(page) > 0; }));
    const int depth = content->BackStackDepth();
    auto* input = platform::xaml::InputManager::For(app->Window());
    const auto pad = [&](platform::xaml::VirtualKey button) {
        input->InjectGamepadButton(button, true);
        input->InjectGamepadButton(button, false);
        rewinda::testing::PumpFor(std::chrono::milliseconds(50));
    };
    using platform::xaml::VirtualKey;
    combo->forceActiveFocus(Qt::TabFocusReason);

    // A opens the list, B closes it: nothing chosen, and the page stays.
    pad(VirtualKey::GamepadA);
    ASSERT_TRUE(PumpUntil([&] { return IsOpen(combo); }));
    pad(VirtualKey::GamepadDPadDown);
    pad(VirtualKey::GamepadB);
    ASSERT_TRUE(PumpUntil([&] { return !IsOpen(combo); }));
    EXPECT_EQ(vm->SelectedMenuItem()->Title(), u"Series 2");
    EXPECT_EQ(content->Content(), page);
    EXPECT_EQ(content->BackStackDepth(), depth);

    // A, down, A chooses the next entry.
    pad(VirtualKey::GamepadA);
    ASSERT_TRUE(PumpUntil([&] { return IsOpen(combo); }));
    pad(VirtualKey::GamepadDPadDown);
    pad(VirtualKey::GamepadA);
    ASSERT_TRUE(PumpUntil([&] { return !IsOpen(combo); }));
    EXPECT_EQ(vm->SelectedMenuItem()->Title(), u"Series 1");
    ASSERT_TRUE(PumpUntil([&] { return ShownEpisodes(page) == 3; }));

    // The d-pad leaves the closed box instead of changing its choice: down goes into the section.
    pad(VirtualKey::GamepadDPadDown);
    EXPECT_FALSE(IsOpen(combo));
    EXPECT_EQ(vm->SelectedMenuItem()->Title(), u"Series 1");
    QQuickItem* focused = app->Window()->activeFocusItem();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(page->ContentFrame()->isAncestorOf(focused)) << focused->metaObject()->className();
    Screenshot(u"brand-narrow-section"_s);

    // Up from the top of the section comes back to the header row, whose left end is the drop-down.
    pad(VirtualKey::GamepadDPadUp);
    focused = app->Window()->activeFocusItem();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(Named(page, u"LeftPanel"_s)->isAncestorOf(focused)) << focused->metaObject()->className();
    pad(VirtualKey::GamepadDPadLeft);
    EXPECT_TRUE(combo->hasActiveFocus());
    EXPECT_FALSE(IsOpen(combo));
}
