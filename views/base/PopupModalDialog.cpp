/*
 * Serves modal dialogs through a factory that can be replaced, and supplies the pop-up version
 * used while none is set. Create asks the stored factory first and otherwise builds a
 * PopupModalDialog, whose calls go on to a PopupController. That controller is made only if the
 * target is already in a window; without it the dialog keeps its content and settings but never
 * opens.
 */
#include "views/base/PopupModalDialog.h"

#include <QQmlEngine>
#include <QQuickWindow>

namespace rewinda::views {

namespace {

// Built on first use, so a factory can be registered during static initialisation whatever the
// order of the source files.
IModalDialog::Factory& CurrentFactory() {
    static IModalDialog::Factory factory;
    return factory;
}

}  // namespace

void IModalDialog::SetFactory(Factory factory) {
    CurrentFactory() = std::move(factory);
}

std::unique_ptr<IModalDialog> IModalDialog::Create(QQuickItem* placementTarget) {
    if (const auto& factory = CurrentFactory()) {
        return factory(placementTarget);
    }
    return std::make_unique<PopupModalDialog>(placementTarget);
}

PopupModalDialog::PopupModalDialog(QQuickItem* placementTarget) : _target(placementTarget) {
    QQuickWindow* window = placementTarget != nullptr ? placementTarget->window() : nullptr;
    QQmlEngine* engine = placementTarget != nullptr ? qmlEngine(placementTarget) : nullptr;
    if (window != nullptr) {
        _popup = std::make_unique<platform::xaml::PopupController>(window, engine);
        _popup->SetLogicalParent(placementTarget);
    }
}

// The content belongs to the caller, so it is closed and detached before the controller goes.
PopupModalDialog::~PopupModalDialog() {
    if (_popup) {
        _popup->SetIsOpen(false);
        _popup->SetChild(nullptr);
    }
}

void PopupModalDialog::SetContent(QQuickItem* content) {
    _content = content;
    if (_popup) {
        _popup->SetChild(content);
    }
}

bool PopupModalDialog::IsOpen() const {
    return _popup && _popup->IsOpen();
}

void PopupModalDialog::SetIsOpen(bool open) {
    if (!_popup || (!open && _forceStayOpen)) {
        return;
    }
    // The offsets are scene coordinates taken afresh at each opening, since the target may have
    // moved. A target at (0, 48) in the scene puts the pop-up at 0 and 48.
    if (open && _target) {
        // Over the page, not beside it.
        const QPointF origin = _target->mapToScene(QPointF(0, 0));
        _popup->SetHorizontalOffset(origin.x());
        _popup->SetVerticalOffset(origin.y());
        _popup->PerformPlacement();
    }
    _popup->SetIsOpen(open);
}

bool PopupModalDialog::IsLightDismissEnabled() const {
    return _popup ? _popup->IsLightDismissEnabled() : _lightDismiss;
}

void PopupModalDialog::SetIsLightDismissEnabled(bool enabled) {
    _lightDismiss = enabled;
    if (_popup) {
        _popup->SetIsLightDismissEnabled(enabled);
    }
}

void PopupModalDialog::SetSize(QSizeF size) {
    if (_content) {
        _content->setSize(size);
    }
}

}  // namespace rewinda::views
