/*
 * Gives each page a child ModalDialog that lives in the page's item tree and borrows its QML
 * context. Calls pass through a guarded pointer, so they do nothing once the dialog has been
 * destroyed. Size is kept on the dialog and copied to the content, which lets size and content
 * arrive in either order.
 */
#include "uikit/controls/dialog/PageModalDialog.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace rewinda::uikit {

PageModalDialog::PageModalDialog(QQuickItem* placementTarget) : _dialog(new ModalDialog(placementTarget)) {
    // Made in code: it takes the page's engine, which its popup needs.
    if (QQmlContext* context = placementTarget != nullptr ? qmlContext(placementTarget) : nullptr) {
        QQmlEngine::setContextForObject(_dialog, context);
    }
    // Keeps the QML garbage collector from deleting the dialog; the destructor schedules that
    // itself.
    QQmlEngine::setObjectOwnership(_dialog, QQmlEngine::CppOwnership);
    _dialog->SetOwner(placementTarget);
    _dialog->SetPlacementTarget(placementTarget);
    if (placementTarget != nullptr) {
        _dialog->setSize(placementTarget->size());
    }
}

PageModalDialog::~PageModalDialog() {
    if (_dialog) {
        // The flag is dropped and the dialog closed directly, so a forced-open dialog still goes
        // away with its page.
        _dialog->SetForceStayOpen(false);
        _dialog->SetIsOpen(false);
        _dialog->Dispose();
        // Closing may be asked for from inside the dialog's own signals.
        _dialog->setParentItem(nullptr);
        _dialog->deleteLater();
    }
}

void PageModalDialog::Install() {
    views::IModalDialog::SetFactory(
        [](QQuickItem* placementTarget) { return std::make_unique<PageModalDialog>(placementTarget); });
}

void PageModalDialog::SetContent(QQuickItem* content) {
    if (_dialog) {
        _dialog->SetContent(content);
        if (content != nullptr) {
            content->setSize(_dialog->size());
        }
    }
}

void PageModalDialog::SetIsOpen(bool open) {
    // While the dialog is forced to stay open, a close request is ignored but an open request
    // still passes.
    if (_dialog && (open || !_dialog->ForceStayOpen())) {
        _dialog->SetIsOpen(open);
    }
}

void PageModalDialog::SetIsLightDismissEnabled(bool enabled) {
    if (_dialog) {
        _dialog->SetIsLightDismissEnabled(enabled);
    }
}

void PageModalDialog::SetForceStayOpen(bool value) {
    if (_dialog) {
        _dialog->SetForceStayOpen(value);
    }
}

void PageModalDialog::SetSize(QSizeF size) {
    if (_dialog) {
        _dialog->setSize(size);
        if (QQuickItem* content = _dialog->Content()) {
            content->setSize(size);
        }
    }
}

}  // namespace rewinda::uikit
