/*
 * Shows this item inside a popup that is created on the first opening and then reused. Opening
 * sets the flag, makes sure the popup exists and opens it; the popup's opened signal then lays
 * out, places and reveals it and moves focus to the content. Closing ends in the popup's closed
 * signal, which resets the state and gives focus back. In between, the dialog moves up for the
 * on-screen keyboard and closes when the window loses activation.
 */
#include "uikit/controls/dialog/ModalDialog.h"

#include <QPropertyAnimation>
#include <QQmlEngine>
#include <QQuickWindow>

#include <cmath>

#include "data/foundation/Exception.h"
#include "platform/xaml/VisualTreeHelper.h"
#include "uikit/design/Theme.h"

namespace rewinda::uikit {

using platform::xaml::PlacementMode;

ModalDialog::ModalDialog(QQuickItem* parent) : QQuickItem(parent) {}

// QObject cuts its connections only in its own destructor, after the members of this class are
// gone. Disconnecting here keeps a window change from reaching a half-destroyed dialog.
ModalDialog::~ModalDialog() {
    disconnect(_windowActivation);
}

void ModalDialog::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // The window is first known here; the activation subscription lasts until the first close.
    if (change == ItemSceneChange && value.window != nullptr && !_windowActivation && _activationSubscribed) {
        _windowActivation =
            connect(value.window, &QWindow::activeChanged, this, &ModalDialog::OnCurrentWindowActivated);
    }
}

// Returns false when there is no window, no engine or no popup object; otherwise the popup exists
// from here on.
bool ModalDialog::EnsurePopup() {
    if (_hostPopup) {
        return true;
    }
    QQuickWindow* win = window();
    QQmlEngine* engine = Engine();
    if (win == nullptr || engine == nullptr) {
        return false;
    }
    // The connection handle is tested here and in itemChange, so whichever runs first subscribes
    // and the other does not add a second connection.
    if (!_windowActivation && _activationSubscribed) {
        _windowActivation =
            connect(win, &QWindow::activeChanged, this, &ModalDialog::OnCurrentWindowActivated);
    }
    // Without an explicit owner the current parent is taken, before the dialog is handed to the
    // popup as its child.
    if (!_owner) {
        _owner = parentItem();
    }
    _hostPopup = std::make_unique<platform::xaml::PopupController>(win, engine);
    if (_hostPopup->Popup() == nullptr) {
        // Dropping the controller keeps the rule that a set _hostPopup has a popup object, which
        // other methods dereference without a check.
        _hostPopup.reset();
        return false;
    }
    // Invisible and not hit-testable until the first placement.
    _hostPopup->Popup()->setProperty("opacity", 0.0);
    _hostPopup->Popup()->setProperty("enabled", false);
    _hostPopup->SetIsLightDismissEnabled(_lightDismiss);
    _hostPopup->SetLogicalParent(_owner);
    connect(_hostPopup.get(), &platform::xaml::PopupController::opened, this,
            &ModalDialog::OnHostPopupOpened);
    connect(_hostPopup.get(), &platform::xaml::PopupController::closed, this,
            &ModalDialog::OnHostPopupClosed);
    _hostPopup->SetChild(this);
    if (_content) {
        platform::xaml::VisualTreeHelper::SetLogicalParent(_content, this);
    }
    return true;
}

QQmlEngine* ModalDialog::Engine() const {
    // A dialog made in code (the page base's) uses the engine of the page that hosts it.
    const QQuickItem* const candidates[] = {this, _owner.data(), parentItem(), _placementTarget.data()};
    // The first candidate with an engine wins. qmlEngine gives null for an item that was not
    // created in a QML context, so the search moves on.
    for (const QQuickItem* item : candidates) {
        if (item != nullptr) {
            if (QQmlEngine* engine = qmlEngine(item)) {
                return engine;
            }
        }
    }
    return nullptr;
}

void ModalDialog::LayoutContent() {
    QQuickWindow* win = window();
    if (win == nullptr) {
        return;
    }
    setSize(win->contentItem()->size());
    if (_hostPopup) {
        _hostPopup->Popup()->setProperty("width", width());
        _hostPopup->Popup()->setProperty("height", height());
    }
    // Scene coordinates only make sense within one window, so a target in another window is
    // ignored.
    if (_content && _placementTarget && _placementTarget->window() == win) {
        _content->setPosition(_placementTarget->mapToScene(QPointF(0, 0)));
    }
}

void ModalDialog::SetIsOpen(bool open) {
    if (open == _isOpen) {
        return;
    }
    // The flag changes and is signalled before the popup is touched, so the closed handler can
    // tell a requested close from one the popup made itself.
    _isOpen = open;
    emit isOpenChanged();
    if (open && !EnsurePopup()) {
        return;
    }
    if (_hostPopup && _hostPopup->IsOpen() != open) {
        if (open && window() != nullptr) {
            // Must be read before the popup opens, because the opened handler moves focus into the
            // content.
            _opener = window()->activeFocusItem();
        }
        _hostPopup->SetIsOpen(open);
    }
}

void ModalDialog::SetIsLightDismissEnabled(bool enabled) {
    if (enabled == _lightDismiss) {
        return;
    }
    // Kept in the field as well, so that a popup created later starts with this setting.
    _lightDismiss = enabled;
    if (_hostPopup) {
        _hostPopup->SetIsLightDismissEnabled(enabled);
    }
    emit isLightDismissEnabledChanged();
}

void ModalDialog::SetHostMargin(double margin) {
    if (margin != _hostMargin) {
        _hostMargin = margin;
        emit hostMarginChanged();
    }
}

void ModalDialog::SetPlacementTarget(QQuickItem* target) {
    if (target != _placementTarget) {
        _placementTarget = target;
        emit placementTargetChanged();
    }
}

// Only stored: placement is carried out when the popup opens, so a change made while it is open
// waits for the next opening.
void ModalDialog::SetPlacement(PlacementMode placement) {
    if (placement != _placement) {
        _placement = placement;
        emit placementChanged();
    }
}

void ModalDialog::SetHorizontalOffset(double offset) {
    if (offset != _horizontalOffset) {
        _horizontalOffset = offset;
        emit horizontalOffsetChanged();
    }
}

void ModalDialog::SetVerticalOffset(double offset) {
    if (offset != _verticalOffset) {
        _verticalOffset = offset;
        emit verticalOffsetChanged();
    }
}

void ModalDialog::SetContent(QQuickItem* content) {
    if (content == _content) {
        return;
    }
    // The old item's logical link is cleared while the field still points to it.
    if (_content) {
        platform::xaml::VisualTreeHelper::SetLogicalParent(_content, nullptr);
    }
    _content = content;
    if (_content) {
        _content->setParentItem(this);
        platform::xaml::VisualTreeHelper::SetLogicalParent(_content, this);
    }
    emit contentChanged();
}

void ModalDialog::SetOwner(QQuickItem* owner) {
    if (owner == _owner) {
        return;
    }
    _owner = owner;
    if (_hostPopup) {
        _hostPopup->SetLogicalParent(owner);
    }
    emit ownerChanged();
}

QPointF ModalDialog::PopupPosition() const {
    if (!_hostPopup) {
        return {};
    }
    return {_hostPopup->Popup()->property("x").toDouble(), _hostPopup->Popup()->property("y").toDouble()};
}

double ModalDialog::PopupOpacity() const {
    return _hostPopup ? _hostPopup->Popup()->property("opacity").toDouble() : 0.0;
}

bool ModalDialog::PopupHitTestVisible() const {
    return _hostPopup && _hostPopup->Popup()->property("enabled").toBool();
}

// Needs an existing popup. The keyboard handlers meet this through their flags, which are set only
// after the popup has opened.
void ModalDialog::SetPopupY(double y) {
    _hostPopup->Popup()->setProperty("y", y);
}

void ModalDialog::OnHostPopupOpened() {
    if (_placementTarget) {
        LayoutContent();
    }
    _hostPopup->Popup()->setProperty("x", _horizontalOffset);
    SetPopupY(_verticalOffset);
    try {
        PerformPlacement();
    } catch (const data::NotImplementedException& error) {
        // The popup is open but was never placed; it stays as it was.
        qWarning("%s", error.what());
    }
    // From here on the keyboard handler reacts; the closed handler switches it off again.
    _inputPaneSubscribed = true;
    if (_content) {
        _content->forceActiveFocus(Qt::OtherFocusReason);
    }
}

// An early return or an exception leaves the popup's opacity and enabled flag as they were, which
// on the first opening means invisible and disabled.
void ModalDialog::PerformPlacement() {
    QQuickItem* target = _placementTarget;
    if (target != nullptr && !(target->isVisible() && target->isEnabled())) {
        return;
    }
    switch (_placement) {
        case PlacementMode::Mouse:
            throw data::NotImplementedException(QStringLiteral("Mouse PlacementMode is not implemented."));
        case PlacementMode::Bottom:
        case PlacementMode::Left:
        case PlacementMode::Right:
        case PlacementMode::Top:
            if (target != nullptr && window() != nullptr) {
                // Maps two points of the target to see which way its x axis runs. With a dialog
                // width of 200, a plain target at 100 gives 100 and 300, while a mirrored one
                // gives 300 and then 100.
                const QPointF first = target->mapToItem(window()->contentItem(), QPointF(0, 0));
                const QPointF second = target->mapToItem(window()->contentItem(), QPointF(width(), 0));
                if (first.x() > second.x()) {
                    return;  // a mirrored, right-to-left target
                }
            }
            break;
    }
    _hostPopup->Popup()->setProperty("x", 0.0);
    SetPopupY(0.0);
    _hostPopup->Popup()->setProperty("enabled", true);
    _hostPopup->Popup()->setProperty("opacity", 1.0);
    // The pop-in: the dialog settles from slightly smaller to its size.
    auto* popIn =
        new QPropertyAnimation(_hostPopup->Popup(), QByteArrayLiteral("scale"), _hostPopup->Popup());
    popIn->setStartValue(kPopInScale);
    popIn->setEndValue(1.0);
    popIn->setDuration(Theme::Instance().DurationNormal());
    popIn->setEasingCurve(QEasingCurve::OutCubic);
    // The animation deletes itself when it ends, and as a child of the popup it also goes if the
    // popup is destroyed first.
    popIn->start(QAbstractAnimation::DeleteWhenStopped);
}

void ModalDialog::OnInputPaneShowing(double occludedHeight) {
    if (!_inputPaneSubscribed || window() == nullptr) {
        return;
    }
    QQuickItem* focused = window()->activeFocusItem();
    // Focus on the window's root item means that no real control is focused, so there is nothing
    // to keep in view.
    if (focused == nullptr || focused == window()->contentItem()) {
        return;
    }
    const double top = focused->mapToItem(window()->contentItem(), QPointF(0, 0)).y();
    // In a window 1000 high with 300 covered, the popup moves only if the focused item's top lies
    // below 700 less the margin. It then goes from y 0 to -300.
    if (top > window()->height() - occludedHeight - kKeyboardMargin) {
        _ihmFocusMoved = true;
        _ihmOccludeHeight = occludedHeight;
        SetPopupY(PopupPosition().y() - std::trunc(occludedHeight));
    }
}

void ModalDialog::OnInputPaneHiding() {
    // Moves back only after an actual shift, and clearing the flag keeps a second hide from moving
    // the popup again.
    if (_ihmFocusMoved) {
        SetPopupY(PopupPosition().y() + _ihmOccludeHeight);
        _ihmFocusMoved = false;
    }
}

void ModalDialog::OnHostPopupClosed() {
    if (_forceStayOpen) {
        // SetIsOpen ignores an unchanged value, so the flag has to be false before the popup can
        // be reopened. Closed is not emitted on this path.
        _isOpen = false;
        SetIsOpen(true);
        return;
    }
    disconnect(_windowActivation);
    // Keeps itemChange and EnsurePopup from subscribing again on later openings.
    _activationSubscribed = false;
    _inputPaneSubscribed = false;
    emit Closed(this);
    // Still true when the popup closed by itself, for instance by light dismiss. After
    // SetIsOpen(false) the change has already been signalled.
    if (_isOpen) {
        _isOpen = false;
        emit isOpenChanged();
    }
    // Focus goes back to whoever had it before the dialog opened.
    if (_opener && _opener->isVisible() && _opener->isEnabled()) {
        _opener->forceActiveFocus(Qt::OtherFocusReason);
    }
    _opener = nullptr;
}

void ModalDialog::OnCurrentWindowActivated() {
    // The signal fires for gaining and for losing activation; only the loss closes the dialog.
    if (window() != nullptr && !window()->isActive()) {
        SetIsOpen(false);
    }
}

void ModalDialog::Dispose() {
    if (_hostPopup) {
        // The dialog leaves the popup first, then lets go of its content.
        _hostPopup->SetChild(nullptr);
    }
    SetContent(nullptr);
}

}  // namespace rewinda::uikit
