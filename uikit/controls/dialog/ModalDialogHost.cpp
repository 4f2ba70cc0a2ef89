/*
 * Puts a ModalDialog behind the page base's dialog interface, mostly by forwarding each call to
 * the one instance it owns. The dialog is parented to the placement target and starts hidden; the
 * first request to open or close makes it visible. On destruction it is closed and disposed of
 * before its memory is freed.
 */
#include "uikit/controls/dialog/ModalDialogHost.h"

#include "uikit/controls/dialog/ModalDialog.h"

namespace rewinda::uikit {

ModalDialogHost::ModalDialogHost(QQuickItem* placementTarget)
    : _target(placementTarget), _dialog(std::make_unique<ModalDialog>()) {
    _dialog->SetOwner(placementTarget);
    _dialog->SetPlacementTarget(placementTarget);
    _dialog->setParentItem(placementTarget);
    _dialog->setVisible(false);
}

ModalDialogHost::~ModalDialogHost() {
    _dialog->SetForceStayOpen(false);
    _dialog->SetIsOpen(false);
    // Comes last, since it makes the popup let go of the dialog and content that the unique_ptr
    // then deletes.
    _dialog->Dispose();
}

QQuickItem* ModalDialogHost::Content() const {
    return _dialog->Content();
}

void ModalDialogHost::SetContent(QQuickItem* content) {
    _dialog->SetContent(content);
}

bool ModalDialogHost::IsOpen() const {
    return _dialog->IsOpen();
}

void ModalDialogHost::SetIsOpen(bool open) {
    _dialog->setVisible(true);
    _dialog->SetIsOpen(open);
}

bool ModalDialogHost::IsLightDismissEnabled() const {
    return _dialog->IsLightDismissEnabled();
}

void ModalDialogHost::SetIsLightDismissEnabled(bool enabled) {
    _dialog->SetIsLightDismissEnabled(enabled);
}

void ModalDialogHost::SetForceStayOpen(bool value) {
    _dialog->SetForceStayOpen(value);
}

void ModalDialogHost::SetSize(QSizeF size) {
    // The size goes to the content alone and is not remembered, so content must be set before the
    // size.
    if (QQuickItem* content = _dialog->Content()) {
        content->setSize(size);
    }
    _dialog->LayoutContent();
}

void ModalDialogHost::Install() {
    views::IModalDialog::SetFactory(
        [](QQuickItem* placementTarget) { return std::make_unique<ModalDialogHost>(placementTarget); });
}

}  // namespace rewinda::uikit
