/*
 * Opens, closes and places a popup over a real window. The fixture navigates a frame to a page,
 * puts a target item of known position and size on it, and hands the popup a content item of 60 by
 * 30. Opening and closing are awaited by pumping the event loop, while placement is checked
 * directly from the returned flag and position.
 */
#include <gmock/gmock.h>

#include <QTest>

#include "XamlTest.h"
#include "platform/xaml/PopupController.h"
#include "platform/xaml/VisualTreeHelper.h"
#include "support/EventLoop.h"

namespace rewinda::testing {
namespace {

using namespace platform::xaml;

class PopupTest : public XamlTest {
protected:
    void SetUp() override {
        XamlTest::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        frame->Navigate(QStringLiteral("A"));
        page = frame->Content();
        // Belongs to the page and goes with it, unlike content.
        target = new QQuickItem(page);
        target->setPosition(QPointF(100, 200));
        target->setSize(QSizeF(80, 40));
        // The popup shows its child but does not own it; the test does.
        content = std::make_unique<QQuickItem>();
        content->setSize(QSizeF(60, 30));
        popup = std::make_unique<PopupController>(window.get(), &engine);
        popup->SetChild(content.get());
        popup->SetLogicalParent(page);
        QObject::connect(popup.get(), &PopupController::closed, popup.get(), [this] { ++closedCount; });
    }
    void TearDown() override {
        // The popup still refers to content, so it has to go first.
        popup.reset();
        content.reset();
        XamlTest::TearDown();
    }
    QQuickItem* page = nullptr;
    QQuickItem* target = nullptr;
    std::unique_ptr<QQuickItem> content;
    std::unique_ptr<PopupController> popup;
    int closedCount = 0;
};

TEST_F(PopupTest, LightDismissClosesAndRaisesClosedOnce) {
    popup->SetIsLightDismissEnabled(true);
    popup->SetIsOpen(true);
    ASSERT_TRUE(PumpUntil([&] { return popup->IsOpen(); }));
    // Far away from the target and from the small content, so the click counts as a press outside.
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(700, 500));
    ASSERT_TRUE(PumpUntil([&] { return closedCount > 0; }));
    EXPECT_FALSE(popup->IsOpen());
    // Gives a second closed signal time to arrive. Without the extra wait the count of 1 would
    // prove little.
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(closedCount, 1);
}

TEST_F(PopupTest, WithoutLightDismissAPressOutsideKeepsItOpen) {
    popup->SetIsOpen(true);
    ASSERT_TRUE(PumpUntil([&] { return popup->IsOpen(); }));
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(700, 500));
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(popup->IsOpen());
    popup->SetIsOpen(false);
    // Closing from code raises closed as well, not just a press outside.
    ASSERT_TRUE(PumpUntil([&] { return closedCount == 1; }));
}

TEST_F(PopupTest, PlacementAndLogicalParent) {
    popup->SetPlacementTarget(target);
    popup->SetPlacement(PlacementMode::Bottom);
    ASSERT_TRUE(popup->PerformPlacement());
    // Bottom puts the popup at the target's lower edge: y is 200 + 40 = 240.
    EXPECT_EQ(popup->Position(), QPointF(100, 240));
    popup->SetPlacement(PlacementMode::Top);
    popup->SetHorizontalOffset(5);
    ASSERT_TRUE(popup->PerformPlacement());
    // Top leaves room for the content's height, 200 - 30 = 170, and the offset moves x from 100 to
    // 105.
    EXPECT_EQ(popup->Position(), QPointF(105, 170));
    popup->SetPlacement(PlacementMode::Mouse);
    // A placement that can't be carried out returns false and leaves the last position alone.
    EXPECT_FALSE(popup->PerformPlacement());
    EXPECT_EQ(popup->Position(), QPointF(105, 170));
    popup->SetPlacement(PlacementMode::Right);
    target->setVisible(false);
    EXPECT_FALSE(popup->PerformPlacement());

    // The content is not a visual child of the page, yet the tree helper reports the logical
    // parent, so a walk upwards from popup content still reaches page and frame.
    EXPECT_NE(content->parentItem(), page);
    EXPECT_EQ(VisualTreeHelper::GetParent(content.get()), page);
    EXPECT_EQ(VisualTreeHelper::GetParent(page), frame);
}

}  // namespace
}  // namespace rewinda::testing
