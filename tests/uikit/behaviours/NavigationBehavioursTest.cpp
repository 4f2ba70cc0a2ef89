/*
 * Checks behaviours that turn a click, a tap or arriving data into playback, navigation, a command
 * or a focus move. For the first two, the behaviour reaches a navigation service and a workflow
 * through the shared container; the fixture registers both and records what arrives instead of
 * playing or showing a page. The focus tests place their items in a shown window and make it the
 * focus manager's current one. Delays run on the QML helper's clock, so a move takes place when
 * the test advances the time.
 */
#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QStandardItemModel>

#include "data/foundation/IoC.h"
#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/gateway/SliceItemModel.h"
#include "data/gateway/SliceModel.h"
#include "platform/mvvm/RelayCommand.h"
#include "platform/xaml/FocusManager.h"
#include "platform/xaml/Frame.h"
#include "platform/xaml/ListViewBase.h"
#include "platform/xaml/NavigationEventArgs.h"
#include "shell/navigation/INavigationService.h"
#include "shell/navigation/IPlayableContentWorkflowImpl.h"
#include "shell/navigation/NavigateToCommand.h"
#include "support/FakeNavigationService.h"
#include "uikit/behaviours/navigation/ItemClickToCommandBehaviour.h"
#include "uikit/behaviours/navigation/NavigateRightWhenDataLoadedBehavior.h"
#include "uikit/behaviours/navigation/PlayOnClickBehaviour.h"
#include "uikit/behaviours/navigation/PlayOnTappedBehaviour.h"
#include "uikit/behaviours/navigation/RightOnActionBehavior.h"
#include "uikit/behaviours/navigation/SliceItemCollectionPlayOrNavigateBehavior.h"
#include "uikit/fixture/UiKitQml.h"
#include "uikit/menus/MenuListView.h"

using namespace std::chrono_literals;
using rewinda::data::EpisodeModel;
using rewinda::data::SliceItemModel;
using rewinda::platform::xaml::Frame;
using rewinda::platform::xaml::ListViewBase;
using rewinda::testing::Named;
using namespace rewinda::uikit;

namespace {

// Stands in for playback: it stores the frame and the request of each call at the same position in
// two lists and starts nothing. Holding the requests by shared pointer lets a test look at them
// long after the click.
class RecordingWorkflow final : public rewinda::shell::IPlayableContentWorkflowImpl {
public:
    void StartPlaybackWorkflow(Frame* frame,
                               std::shared_ptr<rewinda::data::PlayableContentWorkflow> request) override {
        frames << frame;
        requests << request;
    }
    void Dispose() override {}
    QList<Frame*> frames;
    QList<std::shared_ptr<rewinda::data::PlayableContentWorkflow>> requests;
};

// The slice item list of a page: a ListView whose items are slice items, with the navigation service's
// frame and a workflow that records every playback request.
class NavigationBehavioursTest : public ::testing::Test {
protected:
    void SetUp() override {
        navigation->frame = &frame;
        rewinda::data::IoC::Register<rewinda::shell::INavigationService>(navigation);
        rewinda::data::IoC::Register<rewinda::shell::IPlayableContentWorkflowImpl>(workflow);
        // A navigation is observed through its failure. The fixture gives the frame no page
        // registry, so a requested page cannot be shown and its name arrives in this event.
        QObject::connect(&frame, &Frame::navigationFailed,
                         [this](const rewinda::platform::xaml::NavigationFailedEventArgs* e) {
                             pages << e->SourcePageType;
                         });
    }
    void TearDown() override {
        // The command keeps the source of the last request in static state, which would otherwise
        // carry over into the next test.
        rewinda::shell::NavigateToCommand::Reset();
        rewinda::data::IoC::Clear();
        // Every recorded request holds this workflow as its own; unlike the real one, the recording keeps
        // its requests past Dispose, so it lets go of them here or neither is ever freed.
        workflow->requests.clear();
    }
    // Puts the given QML text inside the list in place of the marker. The list declares a
    // dataContext property of its own, through which a test supplies the view model that holds the
    // slice. The result is null when the text does not load, so callers check it first.
    std::unique_ptr<QQuickItem> List(const QString& behaviour) {
        auto list = qml.Create(QStringLiteral(R"(
import QtQuick
import Rewinda.Platform.Xaml
import Rewinda.UiKit
ListView {
    property var dataContext: null
    width: 100; height: 100
    delegate: Item { width: 10; height: 10 }
    %1
})")
                                   .arg(behaviour));
        return list;
    }
    // Replaces the whole model before the click, so an index refers to the items of this call.
    // Items made with Of are bare pointers, and the caller has to keep the objects alive.
    void Click(QQuickItem* list, const QVariantList& items, int index) {
        list->setProperty("model", items);
        ListViewBase::For(list)->raiseItemClick(index);
    }
    // The parameter type turns a derived pointer into a QObject pointer, so the variant holds that
    // type whatever model is passed.
    static QVariant Of(QObject* object) { return QVariant::fromValue(object); }

    rewinda::testing::UiKitQml qml;
    std::shared_ptr<rewinda::testing::FakeNavigationService> navigation =
        std::make_shared<rewinda::testing::FakeNavigationService>();
    std::shared_ptr<RecordingWorkflow> workflow = std::make_shared<RecordingWorkflow>();
    Frame frame;
    QStringList pages;
};

std::shared_ptr<SliceItemModel> EpisodeItem() {
    auto item = std::make_shared<SliceItemModel>();
    auto episode = std::make_shared<EpisodeModel>();
    episode->SetName(QStringLiteral("Pilot"));
    item->SetEpisode(episode);
    return item;
}

// The step between a list's dataContext and the slice, read by property name. It does not own the
// slice.
class SliceViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* slice MEMBER slice)

public:
    QObject* slice = nullptr;
};

}  // namespace

TEST_F(NavigationBehavioursTest, ContinueWatchingResumesAndOtherSlicesPlayFromTheStart) {
    auto list = List(QStringLiteral("SliceItemCollectionPlayOrNavigateBehavior {}"));
    ASSERT_TRUE(list);
    // The QML did not ask for item clicks; the behaviour switches them on when it is attached.
    EXPECT_TRUE(ListViewBase::For(list.get())->IsItemClickEnabled());
    rewinda::data::SliceModel watching;
    watching.SetType(QStringLiteral("CONTINUE_WATCHING"));
    SliceViewModel viewModel;
    viewModel.slice = &watching;
    list->setProperty("dataContext", Of(&viewModel));
    const auto item = EpisodeItem();
    Click(list.get(), {Of(item.get())}, 0);
    ASSERT_EQ(workflow->requests.size(), 1);
    // False asks to resume and true to start over. An unset value is a third case, left by the
    // click behaviour tested further down.
    EXPECT_EQ(workflow->requests[0]->PlayFromStart(), std::optional<bool>(false));
    EXPECT_EQ(workflow->requests[0]->Episode(), item->Episode());
    EXPECT_EQ(workflow->frames[0], &frame);
    EXPECT_EQ(rewinda::shell::NavigateToCommand::SourceOfNavigationRequest(), QStringLiteral(""));

    // The same slice changes its type between the clicks, so the type has to be read at the click
    // and not kept from the first one.
    watching.SetType(QStringLiteral("MOST_POPULAR"));
    Click(list.get(), {Of(item.get())}, 0);
    ASSERT_EQ(workflow->requests.size(), 2);
    EXPECT_EQ(workflow->requests[1]->PlayFromStart(), std::optional<bool>(true));
}

TEST_F(NavigationBehavioursTest, BrandTileOpensTheBrandAndATileWithNeitherDoesNothing) {
    auto list = List(QStringLiteral("SliceItemCollectionPlayOrNavigateBehavior {}"));
    ASSERT_TRUE(list);
    auto brandItem = std::make_shared<SliceItemModel>();
    brandItem->SetBrand(std::make_shared<rewinda::data::BrandModel>());
    // This item has neither an episode nor a brand. Clicking it must add no page and no request,
    // so two clicks leave a single page name.
    SliceItemModel empty;
    Click(list.get(), {Of(brandItem.get()), Of(&empty)}, 0);
    Click(list.get(), {Of(brandItem.get()), Of(&empty)}, 1);
    EXPECT_EQ(pages, QStringList{QStringLiteral("BrandHubView")});
    EXPECT_TRUE(workflow->requests.isEmpty());
}

TEST_F(NavigationBehavioursTest, PlayOnClickPlaysACopyOfTheEpisodeAndXboxOnlyStaysOffOnDesktop) {
    auto list = List(QStringLiteral("PlayOnClickBehaviour {}"));
    ASSERT_TRUE(list);
    // The episode lives on the stack and the list passes a bare pointer, while a request holds
    // shared ownership. The request therefore carries a copy, which is why names are compared
    // below and not pointers.
    EpisodeModel episode;
    episode.SetName(QStringLiteral("Finale"));
    Click(list.get(), {Of(&episode), QStringLiteral("not an episode")}, 0);
    // The second item is a string; it is ignored, and the number of requests stays at one.
    Click(list.get(), {Of(&episode), QStringLiteral("not an episode")}, 1);
    ASSERT_EQ(workflow->requests.size(), 1);
    EXPECT_EQ(workflow->requests[0]->Episode()->Name(), QStringLiteral("Finale"));
    EXPECT_FALSE(workflow->requests[0]->PlayFromStart().has_value());

    auto xboxOnly = List(QStringLiteral("PlayOnClickBehaviour { isXboxOnly: true }"));
    // Off the console the behaviour does not even enable item clicks, so the list keeps its
    // default state.
    EXPECT_FALSE(ListViewBase::For(xboxOnly.get())->IsItemClickEnabled());
}

TEST_F(NavigationBehavioursTest, ItemClickRunsTheCommandWithTheItemAndNothingWithoutOne) {
    auto list = List(QStringLiteral("ItemClickToCommandBehaviour { objectName: \"b\" }"));
    ASSERT_TRUE(list);
    // Item clicks are switched on by hand here, whereas the slice item and right-moving behaviours
    // are expected to do it themselves.
    ListViewBase::For(list.get())->SetIsItemClickEnabled(true);
    Click(list.get(), {QStringLiteral("first")}, 0);  // no command: nothing
    QVariantList seen;
    rewinda::platform::mvvm::RelayCommand command([&](const QVariant& p) { seen << p; });
    Named<ItemClickToCommandBehaviour>(list.get(), QStringLiteral("b"))
        ->setProperty("commandOnClick", Of(&command));
    Click(list.get(), {QStringLiteral("first")}, 0);
    // Two clicks but one entry: the first came before a command was set and was dropped, not saved
    // up for later.
    EXPECT_EQ(seen, QVariantList{QStringLiteral("first")});
}

TEST_F(NavigationBehavioursTest, TapPlaysItsContent) {
    QQuickItem tile;
    PlayOnTappedBehaviour behaviour;
    auto episode = std::make_shared<EpisodeModel>();
    // Here the content is a shared pointer, so the request can hold the very same episode and the
    // pointers are compared. The tap handler is called directly, without an input event.
    behaviour.setProperty("playableContent", QVariant::fromValue(episode));
    behaviour.Attach(&tile);
    behaviour.OnTapped();
    ASSERT_EQ(workflow->requests.size(), 1);
    EXPECT_EQ(workflow->requests[0]->Episode(), episode);
}

TEST_F(NavigationBehavioursTest, FirstItemsOfTheContentMoveFocusRightOnceWhileFocusIsInTheMenu) {
    auto page = qml.Create(QStringLiteral(R"(
import QtQuick
import Rewinda.Platform.Xaml
import Rewinda.UiKit
Row {
    property alias menuList: menu
    property alias contentList: content
    ListView {
        id: menu
        objectName: "menu"
        width: 100; height: 100
        activeFocusOnTab: true
        model: ["Home", "Films"]
        delegate: Item { width: 100; height: 20 }
        MenuListView { objectName: "menuBehaviour"; allowFocusNavigationOnKeyPress: false }
        NavigateRightWhenDataLoadedBehavior { focusTarget: content }
    }
    ListView {
        id: content
        objectName: "content"
        width: 100; height: 100
        activeFocusOnTab: true
        delegate: Item { width: 100; height: 20; activeFocusOnTab: true }
    }
})"));
    ASSERT_TRUE(page);
    QQuickWindow window;
    window.resize(300, 200);
    page->setParentItem(window.contentItem());
    window.show();
    rewinda::platform::xaml::FocusManager::SetCurrentWindow(&window);
    auto* menuList = Named<QQuickItem>(page.get(), QStringLiteral("menu"));
    auto* contentList = Named<QQuickItem>(page.get(), QStringLiteral("content"));
    auto* menu = Named<MenuListView>(page.get(), QStringLiteral("menuBehaviour"));
    // A real item model is needed because the behaviour waits for rows to be inserted; a plain
    // list would have to be replaced as a whole.
    QStandardItemModel model;
    contentList->setProperty("model", QVariant::fromValue<QObject*>(&model));
    // The content frame rebinds its list to the model: the behaviour follows a new target.
    auto* behaviour = menuList->findChild<NavigateRightWhenDataLoadedBehavior*>();
    // The QML has already set this list as the target. Going through null makes it count as a new
    // target, so the behaviour looks at the model bound just above.
    behaviour->SetFocusTarget(nullptr);
    behaviour->SetFocusTarget(contentList);

    menuList->forceActiveFocus();
    // The refusal is remembered in a flag, which stands for a move still owed to the user. The
    // first rows to arrive can then complete it.
    menu->MoveRight(false);  // refused: the content is not ready
    ASSERT_TRUE(menu->RightNavigationDisallowedForNavigationItemChange());
    model.appendRow(new QStandardItem(QStringLiteral("one")));
    model.appendRow(new QStandardItem(QStringLiteral("two")));
    // The move is made after a short delay, not during the insertion; advancing the clock lets it
    // happen. Afterwards the flag is cleared and the menu has lost focus.
    qml.time.AdvanceBy(20ms);
    EXPECT_FALSE(menu->RightNavigationDisallowedForNavigationItemChange());
    EXPECT_FALSE(menuList->hasActiveFocus());

    // Focus has left the menu meanwhile: nothing moves and the refusal stays.
    contentList->forceActiveFocus();
    menu->MoveRight(false);
    // New rows alone are not enough: the menu must still have focus. Otherwise the move would pull
    // focus away from wherever the user has gone.
    model.appendRow(new QStandardItem(QStringLiteral("three")));
    qml.time.AdvanceBy(20ms);
    EXPECT_TRUE(menu->RightNavigationDisallowedForNavigationItemChange());
    rewinda::platform::xaml::FocusManager::SetCurrentWindow(nullptr);
    // The local window is destroyed before the page, which was declared earlier, so the page is
    // taken out of it first.
    page->setParentItem(nullptr);
}

TEST_F(NavigationBehavioursTest, ItemClickMovesFocusToTheRightNeighbourAfterTheDelay) {
    auto page = qml.Create(QStringLiteral(R"(
import QtQuick
import Rewinda.Platform.Xaml
import Rewinda.UiKit
Row {
    ListView {
        objectName: "list"
        width: 100; height: 100
        activeFocusOnTab: true
        model: ["a"]
        delegate: Item { width: 100; height: 20 }
        XYFocus.right: detail
        RightOnActionBehavior {}
    }
    Item { width: 100; height: 100; activeFocusOnTab: true }
    Item { id: detail; objectName: "detail"; width: 100; height: 100; activeFocusOnTab: true }
})"));
    ASSERT_TRUE(page);
    QQuickWindow window;
    page->setParentItem(window.contentItem());
    window.show();
    rewinda::platform::xaml::FocusManager::SetCurrentWindow(&window);
    auto* list = Named<QQuickItem>(page.get(), QStringLiteral("list"));
    EXPECT_TRUE(ListViewBase::For(list)->IsItemClickEnabled());
    list->forceActiveFocus();
    ListViewBase::For(list)->raiseItemClick(0);
    // The click itself moves nothing. Focus is still on the list until the clock has advanced by
    // 10 ms.
    EXPECT_TRUE(list->hasActiveFocus());
    qml.time.AdvanceBy(10ms);
    // An unnamed focusable item stands between the list and this one. Focus skipping it shows that
    // the XYFocus.right setting decides, not the nearest position.
    EXPECT_TRUE(Named<QQuickItem>(page.get(), QStringLiteral("detail"))->hasActiveFocus());
    // The focus manager must not keep pointing at a window that ends with this test.
    rewinda::platform::xaml::FocusManager::SetCurrentWindow(nullptr);
    page->setParentItem(nullptr);
}

#include "NavigationBehavioursTest.moc"
