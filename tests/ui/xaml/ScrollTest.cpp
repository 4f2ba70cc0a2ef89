/*
 * Checks the scrolling and list wrappers against real QML items loaded from Lists.qml. The fixture
 * finds a plain flickable and a list in that layout; the tests fetch the wrapper with For, change
 * it or the item beneath, and compare offsets, metrics and events. View changes are queued on the
 * test scheduler, so those tests must run it before they read the new offset.
 */
#include <gmock/gmock.h>

#include <QQmlComponent>

#include "XamlTest.h"
#include "platform/xaml/ListViewBase.h"
#include "platform/xaml/ScrollViewer.h"

namespace rewinda::testing {
namespace {

using namespace platform::xaml;
using ::testing::ElementsAre;

class ScrollTest : public XamlTest {
protected:
    void SetUp() override {
        XamlTest::SetUp();
        QQmlComponent component(&engine, Layout(QStringLiteral("Lists.qml")));
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(root, nullptr) << component.errorString().toStdString();
        root->setParentItem(window->contentItem());
        list = root->findChild<QQuickItem*>(QStringLiteral("list"));
        plain = root->findChild<QQuickItem*>(QStringLiteral("plain"));
        ASSERT_TRUE(list && plain);
        // Makes the list create its rows now instead of at the next frame; container lookups need
        // them.
        QMetaObject::invokeMethod(list, "forceLayout");
    }
    std::unique_ptr<QQuickItem> root;
    QQuickItem* list = nullptr;
    QQuickItem* plain = nullptr;
};

TEST_F(ScrollTest, MetricsFollowTheFlickable) {
    ScrollViewer* viewer = ScrollViewer::For(plain);
    ASSERT_NE(viewer, nullptr);
    // An item that doesn't scroll has no viewer, so callers must expect null.
    EXPECT_EQ(ScrollViewer::For(root.get()), nullptr);
    EXPECT_EQ(viewer->ExtentHeight(), 400);
    EXPECT_EQ(viewer->ViewportHeight(), 100);
    // Extent minus viewport: 400 - 100 = 300.
    EXPECT_EQ(viewer->ScrollableHeight(), 300);
    EXPECT_EQ(viewer->ScrollableWidth(), 0);
    EXPECT_EQ(viewer->ComputedVerticalScrollBarVisibility(), Visibility::Visible);
    EXPECT_EQ(viewer->ComputedHorizontalScrollBarVisibility(), Visibility::Collapsed);
    // Hidden collapses the bar although there is content to scroll, and Visible shows one although
    // the scrollable width is 0.
    viewer->SetVerticalScrollBarVisibility(ScrollBarVisibility::Hidden);
    EXPECT_EQ(viewer->ComputedVerticalScrollBarVisibility(), Visibility::Collapsed);
    viewer->SetHorizontalScrollBarVisibility(ScrollBarVisibility::Visible);
    EXPECT_EQ(viewer->ComputedHorizontalScrollBarVisibility(), Visibility::Visible);

    int changes = 0;
    QObject::connect(viewer, &ScrollViewer::metricsChanged, viewer, [&] { ++changes; });
    plain->setProperty("contentHeight", 150);
    EXPECT_GT(changes, 0);
    // The metrics follow the item itself: 150 - 100 = 50.
    EXPECT_EQ(viewer->ScrollableHeight(), 50);
}

TEST_F(ScrollTest, ChangeViewIsAppliedAfterTheCurrentEventAndClamped) {
    ScrollViewer* viewer = ScrollViewer::For(plain);
    int views = 0;
    QObject::connect(viewer, &ScrollViewer::viewChanged, viewer, [&] { ++views; });
    // An empty optional leaves that axis alone. The call reports success, but the offset stays 0
    // until the scheduler runs.
    EXPECT_TRUE(viewer->ChangeView(std::nullopt, 120.0));
    EXPECT_EQ(viewer->VerticalOffset(), 0);
    EXPECT_EQ(views, 0);
    scheduler.RunPending();
    EXPECT_EQ(viewer->VerticalOffset(), 120);
    EXPECT_GT(views, 0);
    viewer->ChangeView(50.0, 5000.0);
    scheduler.RunPending();
    // 5000 is limited to the scrollable height of 300, and 50 to 0 because nothing scrolls
    // sideways.
    EXPECT_EQ(viewer->VerticalOffset(), 300);
    EXPECT_EQ(viewer->HorizontalOffset(), 0);
}

TEST_F(ScrollTest, ListSelectionReportsAddedAndRemovedItems) {
    ListViewBase* view = ListViewBase::For(list);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Count(), 10);
    EXPECT_EQ(view->SelectedIndex(), -1);
    QStringList log;
    QObject::connect(view, &ListViewBase::selectionChanged, view, [&](SelectionChangedEventArgs* e) {
        // An empty list yields an invalid value and thus an empty string, so "+two -" means
        // nothing was deselected.
        log.append(QStringLiteral("+%1 -%2").arg(e->AddedItems().value(0).toString(),
                                                 e->RemovedItems().value(0).toString()));
    });
    view->SetSelectedIndex(2);
    // Selecting the same index again raises no event, hence three entries for four calls.
    view->SetSelectedIndex(2);
    view->SetSelectedIndex(4);
    // Beyond the 10 items, so it clears the selection and reports "four" as removed.
    view->SetSelectedIndex(99);
    EXPECT_THAT(log, ElementsAre(u"+two -", u"+four -two", u"+ -four"));
    EXPECT_EQ(view->SelectedItem(), QVariant());

    view->SetSelectedIndex(3);
    EXPECT_EQ(list->property("currentIndex").toInt(), 3);
    EXPECT_EQ(view->SelectedItem().toString(), u"three");
    QQuickItem* container = view->ContainerFromIndex(1);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(view->IndexFromContainer(container), 1);
    // Leading aligns the item with the top edge. Item 6 starts at 300, which is 50 for each row
    // before it, and its container must exist afterwards.
    view->ScrollIntoView(6, ScrollIntoViewAlignment::Leading);
    EXPECT_EQ(ScrollViewer::For(list)->VerticalOffset(), 300);
    EXPECT_NE(view->ContainerFromIndex(6), nullptr);
}

// Of the three clicks only the second is reported: the first comes before clicks are enabled, and
// 42 is no valid index.
TEST_F(ScrollTest, ItemClicksOnlyWhenEnabled) {
    ListViewBase* view = ListViewBase::For(list);
    QVariantList clicked;
    QObject::connect(view, &ListViewBase::itemClick, view,
                     [&](ItemClickEventArgs* e) { clicked.append(e->ClickedItem()); });
    view->raiseItemClick(1);
    view->SetIsItemClickEnabled(true);
    view->raiseItemClick(1);
    view->raiseItemClick(42);
    EXPECT_EQ(clicked, QVariantList{QStringLiteral("one")});
}

}  // namespace
}  // namespace rewinda::testing
