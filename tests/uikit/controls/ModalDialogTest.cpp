/*
 * Opens and closes modal dialogs inside an offscreen window and checks placement, focus, the
 * logical parent chain and the rules that decide whether a dialog may close. The fixture builds a
 * page whose opener has focus, so a test can see focus go into the dialog's panel and come back.
 * The tests change state through the dialog or its host popup and expect the two to agree
 * afterwards. The last one wraps an item of the page in a PageModalDialog of its own.
 */
#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QSignalSpy>

#include "platform/xaml/VisualTreeHelper.h"
#include "uikit/controls/dialog/ModalDialog.h"
#include "uikit/controls/dialog/PageModalDialog.h"
#include "uikit/fixture/UiKitQml.h"

using rewinda::platform::xaml::PlacementMode;
using rewinda::platform::xaml::VisualTreeHelper;
using rewinda::testing::Named;
using rewinda::testing::UiKitQml;
using rewinda::uikit::ModalDialog;

namespace {

// A page with an opener button and a dialog whose content is a focusable panel, in an offscreen window.
class ModalDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        page = qml.Create(QStringLiteral(R"(
import QtQuick
import Rewinda.UiKit
Item {
    width: 800; height: 600
    Item { objectName: "opener"; width: 100; height: 40; activeFocusOnTab: true }
    Item { objectName: "hidden"; visible: false }
    ModalDialog {
        objectName: "dialog"
        width: 400; height: 300
        content: FocusScope { objectName: "panel"; anchors.fill: parent; activeFocusOnTab: true }
    }
})"));
        ASSERT_TRUE(page);
        window.resize(800, 600);
        // Focus exists only within a window, so the page has to hang in the window's item tree
        // before the opener can take it.
        page->setParentItem(window.contentItem());
        window.show();
        dialog = Named<ModalDialog>(page.get(), QStringLiteral("dialog"));
        opener = Named<QQuickItem>(page.get(), QStringLiteral("opener"));
        panel = Named<QQuickItem>(page.get(), QStringLiteral("panel"));
        ASSERT_TRUE(dialog && opener && panel);
        opener->forceActiveFocus();
    }
    void TearDown() override {
        // The hold must go first: while it is set, closing the dialog only makes it open again.
        dialog->SetForceStayOpen(false);
        dialog->SetIsOpen(false);
        // The window does not own the page. Taking it out of the scene ends the link before either
        // is destroyed.
        page->setParentItem(nullptr);
    }

    UiKitQml qml;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> page;
    ModalDialog* dialog = nullptr;
    QQuickItem* opener = nullptr;
    QQuickItem* panel = nullptr;
};

}  // namespace

TEST_F(ModalDialogTest, OpensAtTheOriginLiftedAndFocusedThenReturnsFocusToItsOpener) {
    // The offsets are set to show that they have no effect: the popup still opens at (0, 0), not
    // at (30, 40).
    dialog->SetHorizontalOffset(30);
    dialog->SetVerticalOffset(40);
    EXPECT_DOUBLE_EQ(dialog->PopupOpacity(), 0.0);
    dialog->SetIsOpen(true);
    ASSERT_NE(dialog->HostPopup(), nullptr);
    EXPECT_TRUE(dialog->HostPopup()->IsOpen());
    EXPECT_EQ(dialog->PopupPosition(), QPointF(0, 0));
    EXPECT_DOUBLE_EQ(dialog->PopupOpacity(), 1.0);
    EXPECT_TRUE(dialog->PopupHitTestVisible());
    EXPECT_TRUE(panel->hasActiveFocus());
    // The logical chain: page -> dialog -> content.
    EXPECT_EQ(VisualTreeHelper::GetParent(panel), dialog);
    EXPECT_EQ(VisualTreeHelper::GetParent(dialog), page.get());

    QSignalSpy closed(dialog, &ModalDialog::Closed);
    dialog->SetIsOpen(false);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(dialog->HostPopup()->IsOpen());
    EXPECT_TRUE(opener->hasActiveFocus());
}

TEST_F(ModalDialogTest, HiddenTargetLeavesTheFirstOpeningTransparentAndMouseFailsThePlacement) {
    dialog->SetPlacementTarget(Named<QQuickItem>(page.get(), QStringLiteral("hidden")));
    dialog->SetIsOpen(true);
    EXPECT_DOUBLE_EQ(dialog->PopupOpacity(), 0.0);
    EXPECT_FALSE(dialog->PopupHitTestVisible());
    dialog->SetIsOpen(false);

    // The hidden target is cleared, so that the second transparent opening can only come from the
    // mouse placement.
    dialog->SetPlacementTarget(nullptr);
    dialog->SetPlacement(PlacementMode::Mouse);
    dialog->SetIsOpen(true);
    EXPECT_DOUBLE_EQ(dialog->PopupOpacity(), 0.0);
}

TEST_F(ModalDialogTest, ForceStayOpenReopensWithoutClosedAndLightDismissCloses) {
    // Watches from before the opening, so the count of 0 covers the whole forced reopening as
    // well.
    QSignalSpy closed(dialog, &ModalDialog::Closed);
    dialog->SetIsOpen(true);
    dialog->SetForceStayOpen(true);
    dialog->SetIsOpen(false);
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_TRUE(dialog->HostPopup()->IsOpen());
    EXPECT_EQ(closed.count(), 0);

    dialog->SetForceStayOpen(false);
    dialog->SetIsLightDismissEnabled(true);
    // Closing starts at the popup here, not at the dialog. The dialog has to follow, turning its
    // own IsOpen off and raising Closed once.
    dialog->HostPopup()->SetIsOpen(false);  // as a press outside does
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(ModalDialogTest, WindowDeactivationClosesOnlyUntilTheFirstClose) {
    // The dialog reacts to the window being inactive when the signal arrives. With an active
    // window the emits below would prove nothing.
    ASSERT_FALSE(window.isActive());
    dialog->SetIsOpen(true);
    emit window.activeChanged();  // the window reports that it is not the active one
    EXPECT_FALSE(dialog->IsOpen());
    // The first close ended the dialog's interest in the window, so after reopening the same
    // signal leaves it open.
    dialog->SetIsOpen(true);
    emit window.activeChanged();
    EXPECT_TRUE(dialog->IsOpen());
}

TEST_F(ModalDialogTest, KeyboardLiftsOnlyPastTheMarginAndDropsBackByTheRecordedHeight) {
    dialog->SetIsOpen(true);
    // The focused panel's top is at 0: a keyboard of 550 leaves 600 - 550 - 50 = 0, not below it.
    dialog->OnInputPaneShowing(550);
    EXPECT_EQ(dialog->PopupPosition(), QPointF(0, 0));
    // Nothing was lifted, so there is no height to give back and the position stays at 0.
    dialog->OnInputPaneHiding();
    EXPECT_EQ(dialog->PopupPosition(), QPointF(0, 0));
    // Now 600 - 550.75 - 50 = -0.75, and the panel's top at 0 lies below that, so the dialog is
    // lifted, by the whole number 550.
    dialog->OnInputPaneShowing(550.75);
    EXPECT_DOUBLE_EQ(dialog->PopupPosition().y(), -550.0);
    dialog->OnInputPaneHiding();
    // Hiding adds the unrounded height to the lifted position: -550 + 550.75 = 0.75, so the dialog
    // does not return exactly to 0.
    EXPECT_DOUBLE_EQ(dialog->PopupPosition().y(), 0.75);
}

TEST_F(ModalDialogTest, PageBaseDialogCoversItsPageAndKeepsTheChainPageDialogFrame) {
    QQuickItem* pageItem = Named<QQuickItem>(page.get(), QStringLiteral("opener"));
    // Moved away from the origin so that the frame's position shows it follows the page item.
    pageItem->setPosition(QPointF(20, 30));
    rewinda::uikit::PageModalDialog host(pageItem);
    QQuickItem frame;
    frame.setActiveFocusOnTab(true);
    host.SetContent(&frame);
    host.SetSize(QSizeF(100, 40));
    host.SetIsOpen(true);
    EXPECT_TRUE(host.IsOpen());
    EXPECT_EQ(frame.position(), QPointF(20, 30));
    EXPECT_EQ(frame.size(), QSizeF(100, 40));
    EXPECT_EQ(VisualTreeHelper::GetParent(&frame), host.Dialog());
    EXPECT_EQ(VisualTreeHelper::GetParent(host.Dialog()), pageItem);
    EXPECT_TRUE(frame.hasActiveFocus());
    host.SetForceStayOpen(true);
    host.SetIsOpen(false);
    EXPECT_TRUE(host.IsOpen());
    host.SetForceStayOpen(false);
    host.SetIsOpen(false);
    EXPECT_FALSE(host.IsOpen());
    // The frame is declared after the host and is destroyed before it, so the host has to let go
    // of it here.
    host.SetContent(nullptr);
}
