/*
 * Follows the active focus item of a window and turns its changes into routed lost-focus and
 * got-focus events. One manager serves a window and is its QObject child. Focus leaves the wanted
 * state in _requested and forces Qt focus. Qt then signals the change within that call, so
 * OnActiveFocusItemChanged can pick the state up, while changes without a request take the cause
 * last given to NoteInput. TryMoveFocus lets FindNextElement score elements by scene geometry and
 * passes the winner to Focus.
 */
#include "platform/xaml/FocusManager.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <limits>

#include "platform/xaml/AttachedProperties.h"
#include "platform/xaml/RoutedEvents.h"
#include "platform/xaml/ScrollViewer.h"

namespace rewinda::platform::xaml {

namespace {

// A QPointer, so a destroyed window reads as null and CurrentWindow falls back to the window with
// keyboard focus.
QPointer<QQuickWindow> g_currentWindow;

// Tested by class name through the meta-object, which needs no private Qt header and also matches
// subclasses.
bool IsPopupRoot(const QQuickItem* item) {
    return item->inherits("QQuickPopupItem");
}

bool IsOverlay(const QQuickItem* item) {
    return item->inherits("QQuickOverlay");
}

// The walk starts at the item itself, so a pop-up root belongs to its own pop-up.
const QQuickItem* PopupRootOf(const QQuickItem* item) {
    for (; item != nullptr; item = item->parentItem()) {
        if (IsPopupRoot(item)) {
            return item;
        }
    }
    return nullptr;
}

// Strict: an item is not its own ancestor, and a null item has none.
bool IsAncestorOf(const QQuickItem* ancestor, const QQuickItem* item) {
    for (const QQuickItem* p = item ? item->parentItem() : nullptr; p != nullptr; p = p->parentItem()) {
        if (p == ancestor) {
            return true;
        }
    }
    return false;
}

// Appends in depth-first order, a parent before its children, and FindNextElement breaks its last
// ties by that order. A hidden or disabled child is dropped with its whole subtree. The root
// itself is never a candidate.
void CollectCandidates(QQuickItem* root, bool skipPopups, QList<QQuickItem*>& out) {
    for (QQuickItem* child : root->childItems()) {
        if (!child->isVisible() || !child->isEnabled() ||
            (skipPopups && (IsOverlay(child) || IsPopupRoot(child)))) {
            continue;
        }
        if (FocusManager::IsFocusable(child)) {
            out.append(child);
        }
        CollectCandidates(child, skipPopups, out);
    }
}

// Scene coordinates make items under different parents comparable. For a rotated item this is the
// bounding rectangle.
QRectF SceneRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Distance across the direction between two spans, 0 when they overlap.
double Gap(double aStart, double aEnd, double bStart, double bEnd) {
    if (bEnd < aStart) {
        return aStart - bEnd;
    }
    // Spans 0 to 100 and 130 to 200 give 130 - 100 = 30; spans that merely touch give 0.
    if (bStart > aEnd) {
        return bStart - aEnd;
    }
    return 0;
}

}  // namespace

// The window must not be null, which For checks. Taking the present focus item here makes the
// first signal compare against the real starting point.
FocusManager::FocusManager(QQuickWindow* window) : QObject(window), _window(window) {
    connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusManager::OnActiveFocusItemChanged);
    _focused = Focused();
}

FocusManager* FocusManager::For(QQuickWindow* window) {
    if (window == nullptr) {
        return nullptr;
    }
    if (auto* existing = AttachedProperties::Find<FocusManager>(window)) {
        return existing;
    }
    return new FocusManager(window);
}

void FocusManager::SetCurrentWindow(QQuickWindow* window) {
    g_currentWindow = window;
}

QQuickWindow* FocusManager::CurrentWindow() {
    if (g_currentWindow) {
        return g_currentWindow;
    }
    return qobject_cast<QQuickWindow*>(QGuiApplication::focusWindow());
}

// The content item holds active focus when no element does, so it is reported as null.
QQuickItem* FocusManager::Focused() const {
    QQuickItem* item = _window->activeFocusItem();
    return item == _window->contentItem() ? nullptr : item;
}

QQuickItem* FocusManager::GetFocusedElement(QQuickWindow* window) {
    window = window ? window : CurrentWindow();
    if (window == nullptr) {
        return nullptr;
    }
    return For(window)->Focused();
}

// Qt's isVisible and isEnabled are effective values that include the ancestors, so no walk up the
// parents is needed.
bool FocusManager::CanTakeFocus(const QQuickItem* element) {
    return element != nullptr && element->window() != nullptr && element->isVisible() && element->isEnabled();
}

bool FocusManager::IsFocusable(const QQuickItem* element) {
    if (!CanTakeFocus(element)) {
        return false;
    }
    if (element->activeFocusOnTab()) {
        return true;
    }
    // Read by name, so no control type is needed here; an item without the property yields an
    // invalid value. Qt::StrongFocus includes the TabFocus bit and passes, Qt::ClickFocus alone
    // does not.
    const QVariant policy = element->property("focusPolicy");
    return policy.isValid() && (policy.toInt() & Qt::TabFocus) != 0;
}

bool FocusManager::Focus(QQuickItem* element, FocusState state) {
    if (!CanTakeFocus(element) || state == FocusState::Unfocused) {
        return false;
    }
    FocusManager* manager = For(element->window());
    // Qt signals no change for an element that already has focus, so the state is updated directly
    // and no events are raised.
    if (manager->Focused() == element) {
        manager->_focusedState = state;
        return true;
    }
    // Must be set before forceActiveFocus, because the change handler runs inside that call. It is
    // cleared afterwards so that a later change made by the user takes _inputCause.
    manager->_requested = state;
    const Qt::FocusReason reason = state == FocusState::Pointer    ? Qt::MouseFocusReason
                                   : state == FocusState::Keyboard ? Qt::TabFocusReason
                                                                   : Qt::OtherFocusReason;
    element->forceActiveFocus(reason);
    manager->_requested.reset();
    // Asked afresh, since a focus handler may already have moved focus on.
    return element->hasActiveFocus();
}

FocusState FocusManager::GetFocusState(const QQuickItem* element) {
    if (element == nullptr || element->window() == nullptr) {
        return FocusState::Unfocused;
    }
    FocusManager* manager = For(element->window());
    return manager->Focused() == element ? manager->_focusedState : FocusState::Unfocused;
}

void FocusManager::OnActiveFocusItemChanged() {
    QQuickItem* now = Focused();
    if (now == _focused) {
        return;
    }
    // Handlers may delete the old element, hence the QPointer. The new element and state are
    // stored before any event goes out, so a handler that calls GetFocusState sees the new
    // situation.
    QPointer<QQuickItem> old = _focused;
    _focused = now;
    _focusedState = now ? _requested.value_or(_inputCause) : FocusState::Unfocused;
    if (old) {
        RoutedEvents::RaiseFocus(old, false);
    }
    // A lost-focus handler may have moved focus again. The nested call has then dealt with the
    // newer element, and this one must not be told that it got focus.
    if (now != nullptr && _focused == now) {
        RoutedEvents::RaiseFocus(now, true);
    }
    // A ten-foot viewer cannot see a focused tile off screen. A pointer's target is already under the
    // pointer, and scrolling it away would turn the press into a drag.
    if (now != nullptr && _focused == now && _focusedState != FocusState::Pointer) {
        ScrollViewer::BringIntoView(now);
    }
    emit focusedElementChanged(old, now);
}

QQuickItem* FocusManager::FindNextElement(FocusNavigationDirection direction, QQuickWindow* window) {
    QQuickItem* current = GetFocusedElement(window);
    if (current == nullptr) {
        return nullptr;
    }
    QList<QQuickItem*> candidates;
    // With focus inside a pop-up the search stays within it; otherwise pop-ups and the overlay are
    // left out.
    if (const QQuickItem* popup = PopupRootOf(current)) {
        CollectCandidates(const_cast<QQuickItem*>(popup), false, candidates);
    } else {
        CollectCandidates(current->window()->contentItem(), true, candidates);
    }
    const QRectF from = SceneRect(current);
    constexpr double kSlack = 0.5;
    QQuickItem* best = nullptr;
    double bestScore = std::numeric_limits<double>::max();
    double bestCross = std::numeric_limits<double>::max();
    for (QQuickItem* candidate : std::as_const(candidates)) {
        // A focusable container around the focused element is no target for a move away from it.
        if (candidate == current || IsAncestorOf(candidate, current)) {
            continue;
        }
        const QRectF to = SceneRect(candidate);
        double along = 0;
        double across = 0;
        double centres = 0;
        switch (direction) {
            case FocusNavigationDirection::Right:
                // With the focused right edge at 200, a left edge at 199.6 still counts as beyond
                // it and one at 199 does not.
                if (to.left() < from.right() - kSlack)
                    continue;
                along = to.left() - from.right();
                across = Gap(from.top(), from.bottom(), to.top(), to.bottom());
                centres = std::abs(to.center().y() - from.center().y());
                break;
            case FocusNavigationDirection::Left:
                if (to.right() > from.left() + kSlack)
                    continue;
                along = from.left() - to.right();
                across = Gap(from.top(), from.bottom(), to.top(), to.bottom());
                centres = std::abs(to.center().y() - from.center().y());
                break;
            case FocusNavigationDirection::Down:
                if (to.top() < from.bottom() - kSlack)
                    continue;
                along = to.top() - from.bottom();
                across = Gap(from.left(), from.right(), to.left(), to.right());
                centres = std::abs(to.center().x() - from.center().x());
                break;
            case FocusNavigationDirection::Up:
                if (to.bottom() > from.top() + kSlack)
                    continue;
                along = from.top() - to.bottom();
                across = Gap(from.left(), from.right(), to.left(), to.right());
                centres = std::abs(to.center().x() - from.center().x());
                break;
            default:
                return nullptr;
        }
        // Slack can make the distance slightly negative, so it is clamped to 0. A candidate 20
        // away with a gap of 60 across scores 20 + 120 = 140 and beats one straight ahead at 300.
        const double score = std::max(0.0, along) + 2 * across;
        // Strict comparisons keep the earlier candidate when score and centre distance are both
        // equal.
        if (score < bestScore || (score == bestScore && centres < bestCross)) {
            best = candidate;
            bestScore = score;
            bestCross = centres;
        }
    }
    return best;
}

bool FocusManager::TryMoveFocus(FocusNavigationDirection direction, QQuickWindow* window) {
    QQuickItem* next = FindNextElement(direction, window);
    return next != nullptr && Focus(next, FocusState::Keyboard);
}

}  // namespace rewinda::platform::xaml
