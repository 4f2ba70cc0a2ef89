/*
 * Checks that the kit's dialog is what a page gets when it asks the views layer for a modal
 * dialog. Install sets up the static factory behind IModalDialog::Create, and the test then works
 * through the interface while reading the effects on the kit's own dialog underneath.
 */
#include <gtest/gtest.h>

#include <QQuickWindow>

#include "uikit/controls/dialog/PageModalDialog.h"
#include "uikit/fixture/UiKitQml.h"

namespace rewinda::testing {
namespace {

using uikit::PageModalDialog;

class PageModalDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        page = qml.Create(QStringLiteral("import QtQuick\nItem { width: 800; height: 600 }"));
        ASSERT_TRUE(page);
        window.resize(800, 600);
        page->setParentItem(window.contentItem());
        window.show();
    }
    void TearDown() override {
        // The factory is static and outlives the fixture, so it is emptied here to keep one test
        // from affecting the next.
        views::IModalDialog::SetFactory({});
        page->setParentItem(nullptr);
        qml.time.RunPending();
    }

    UiKitQml qml;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> page;
};

TEST_F(PageModalDialogTest, PagesChildDialogIsTheKitsModalDialogOverThePage) {
    PageModalDialog::Install();
    auto dialog = views::IModalDialog::Create(page.get());
    // The cast proves which class the factory made and gives access to the inner dialog, which the
    // interface pointer is not used for.
    auto* kit = dynamic_cast<PageModalDialog*>(dialog.get());
    ASSERT_NE(kit, nullptr);
    EXPECT_EQ(dialog->PlacementTarget(), page.get());
    EXPECT_EQ(kit->Dialog()->Owner(), page.get());

    QQuickItem content;
    dialog->SetContent(&content);
    dialog->SetSize(QSizeF(640, 480));
    EXPECT_EQ(content.size(), QSizeF(640, 480));
    dialog->SetIsLightDismissEnabled(true);
    EXPECT_TRUE(kit->Dialog()->IsLightDismissEnabled());

    dialog->SetIsOpen(true);
    qml.time.RunPending();
    EXPECT_TRUE(dialog->IsOpen());
    ASSERT_NE(kit->Dialog()->HostPopup(), nullptr);
    EXPECT_TRUE(kit->Dialog()->HostPopup()->IsOpen());

    dialog->SetForceStayOpen(true);
    dialog->SetIsOpen(false);
    EXPECT_TRUE(dialog->IsOpen()) << "held open";
    dialog->SetForceStayOpen(false);
    dialog->SetIsOpen(false);
    EXPECT_FALSE(dialog->IsOpen());
    // Destroys the dialog while its content, a local declared later, still exists. Leaving it to
    // the end of the scope would destroy the content first.
    dialog.reset();
    qml.time.RunPending();
}

}  // namespace
}  // namespace rewinda::testing
