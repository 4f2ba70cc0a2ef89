/*
 * Combines focus with pointer hover into one highlight state and keeps touch from producing it.
 * Attach installs this object as event filter on the element and its window; eventFilter turns
 * hover and touch events into the entered and exited calls, which update the state and inform
 * consumers. A touch merely leaves a time and a sender, which _uiElement_GotFocus later compares
 * with the focus it receives. A static pointer shared by all instances names the anchor currently
 * under the pointer.
 */
#include "uikit/focus/FocusPointerHighlightAnchor.h"

#include <QHoverEvent>
#include <QPointingDevice>
#include <QQuickWindow>
#include <QTouchEvent>

#include "platform/system/Scheduler.h"
#include "platform/xaml/UiThread.h"

namespace rewinda::uikit {

std::atomic<FocusPointerHighlightAnchor*> FocusPointerHighlightAnchor::s_currentPointerOverAnchor{nullptr};

namespace {

FocusPointerHighlightAnchor::PointerKind KindOf(const QPointerEvent* event) {
    const QPointingDevice* device = event->pointingDevice();
    if (device == nullptr) {
        return FocusPointerHighlightAnchor::PointerKind::Unknown;
    }
    switch (device->type()) {
        case QInputDevice::DeviceType::TouchScreen:
        case QInputDevice::DeviceType::TouchPad:
            return FocusPointerHighlightAnchor::PointerKind::Touch;
        case QInputDevice::DeviceType::Stylus:
        case QInputDevice::DeviceType::Airbrush:
            return FocusPointerHighlightAnchor::PointerKind::Pen;
        // Any other device type counts as a mouse, so its hover highlights the element.
        default:
            return FocusPointerHighlightAnchor::PointerKind::Mouse;
    }
}

}  // namespace

FocusPointerHighlightAnchor::~FocusPointerHighlightAnchor() {
    FocusPointerHighlightAnchor* self = this;
    // Clears the shared pointer only if it still names this object; another anchor may have taken
    // over since.
    s_currentPointerOverAnchor.compare_exchange_strong(self, nullptr);
}

void FocusPointerHighlightAnchor::Attach(QQuickItem* element) {
    SelfFocusedHighlightAnchor::Attach(element);
    if (element == nullptr) {
        return;
    }
    _element = element;
    element->setAcceptHoverEvents(true);
    element->installEventFilter(this);
    // A touch reaches the element only when nothing above takes it; the window sees every touch.
    const auto watchWindow = [this](QQuickWindow* window) {
        if (_touchWatchedWindow) {
            _touchWatchedWindow->removeEventFilter(this);
        }
        _touchWatchedWindow = window;
        if (window != nullptr) {
            window->installEventFilter(this);
        }
    };
    watchWindow(element->window());
    Track(connect(element, &QQuickItem::windowChanged, this, watchWindow));
}

void FocusPointerHighlightAnchor::Detach() {
    if (_element) {
        _element->removeEventFilter(this);
    }
    if (_touchWatchedWindow) {
        _touchWatchedWindow->removeEventFilter(this);
    }
    _element = nullptr;
    _touchWatchedWindow = nullptr;
    SelfFocusedHighlightAnchor::Detach();
}

bool FocusPointerHighlightAnchor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _element) {
        if (event->type() == QEvent::HoverEnter) {
            UiElement_PointerEntered(_element, KindOf(static_cast<QHoverEvent*>(event)));
        } else if (event->type() == QEvent::HoverLeave) {
            UiElement_PointerExited(KindOf(static_cast<QHoverEvent*>(event)));
        }
    } else if (watched == _touchWatchedWindow && event->type() == QEvent::TouchBegin && _element) {
        const auto* touch = static_cast<QTouchEvent*>(event);
        for (const QEventPoint& point : touch->points()) {
            // Window touches arrive in scene coordinates, so each point is mapped into the element
            // before the hit test. One point inside is enough.
            if (_element->contains(_element->mapFromScene(point.scenePosition()))) {
                UiElement_PointerEntered(_element, PointerKind::Touch);
                break;
            }
        }
    }
    // Events are observed but not consumed, so the element and window still handle them.
    return false;
}

void FocusPointerHighlightAnchor::UiElement_PointerEntered(QObject* sender, PointerKind kind) {
    // A touch leaves the highlight and the shared pointer alone; it just records what the next
    // focus change is checked against.
    if (kind == PointerKind::Touch) {
        _pointerEntered = sender;
        _pointerEnteredTime = platform::xaml::UiThread::Scheduler().Now();
        return;
    }
    _isTouchFocused = false;
    // The exchange comes before the previous anchor is cleared, so that its own compare-exchange
    // fails and leaves this anchor in place.
    FocusPointerHighlightAnchor* previous = s_currentPointerOverAnchor.exchange(this);
    if (previous != nullptr && previous != this) {
        previous->ClearPointerOver();
    }
    _isPointerOver = true;
    InformConsumersOfChange();
}

void FocusPointerHighlightAnchor::UiElement_PointerExited(PointerKind kind) {
    if (kind != PointerKind::Touch) {
        ClearPointerOver();
    }
}

void FocusPointerHighlightAnchor::ClearPointerOver() {
    FocusPointerHighlightAnchor* self = this;
    s_currentPointerOverAnchor.compare_exchange_strong(self, nullptr);
    _isPointerOver = false;
    InformConsumersOfChange();
}

void FocusPointerHighlightAnchor::_uiElement_GotFocus(QQuickItem* sender) {
    // Once a focus has been put down to touch, later focus events are ignored too, until a mouse
    // or pen enters and resets the flag.
    if (_isTouchFocused) {
        return;
    }
    const auto now = platform::xaml::UiThread::Scheduler().Now();
    // The minimum value means no touch yet and must be tested first, since subtracting it would
    // overflow. After a touch at 10000 ms, focus at 10700 ms is suppressed, while focus at 10750
    // ms highlights because the comparison is strict.
    if (_pointerEnteredTime != std::chrono::milliseconds::min() &&
        now - _pointerEnteredTime < kTouchFocusWindow && sender == _pointerEntered) {
        _isTouchFocused = true;
        return;
    }
    _isTouchFocused = false;
    if (!IsFocused()) {
        SetFocused(true);
        InformConsumersOfChange();
    }
}

}  // namespace rewinda::uikit
