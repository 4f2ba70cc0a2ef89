/*
 * Turns a list of descriptors into live wiring on a root control: the constructor subscribes to
 * focus, key and back events and writes directional links, and Close undoes both. Focus events
 * pick a visual state through DescriptorOf and GoTo. The B key and the back request look up a
 * column's Left target at the time of the event, so they follow whatever links stand then. The
 * descriptors stay in _controls until Close, because the handlers and the unlinking read them.
 */
#include "uikit/menus/FocusTransitionManager.h"

#include "data/foundation/Exception.h"
#include "platform/xaml/FocusManager.h"
#include "platform/xaml/RoutedEvents.h"
#include "platform/xaml/SystemNavigationManager.h"
#include "platform/xaml/VisualStateManager.h"
#include "platform/xaml/XYFocus.h"
#include "uikit/tree/VisualTreeUtility.h"

namespace rewinda::uikit {

using platform::xaml::FocusManager;
using platform::xaml::FocusNavigationDirection;
using platform::xaml::FocusState;
using platform::xaml::KeyRoutedEventArgs;
using platform::xaml::RoutedEvents;
using platform::xaml::SystemNavigationManager;
using platform::xaml::VirtualKey;
using platform::xaml::XYFocus;

namespace {

// Shared by the whole process and read once per manager, in the constructor; a later change
// affects only managers built after it.
bool g_supportsXY = true;

QQuickItem* LeftOf(const QQuickItem* element) {
    return XYFocus::TargetOf(element, FocusNavigationDirection::Left);
}

// Links (or, with `clear`, unlinks) each neighbour the descriptor names, and only those.
void LinkNeighbours(const NavigationDescriptor& descriptor, bool clear) {
    // Unlinking uses Find and stops on null: without an XYFocus there are no links to clear.
    XYFocus* xy = clear ? XYFocus::Find(descriptor.Source) : XYFocus::For(descriptor.Source);
    if (xy == nullptr) {
        return;
    }
    const std::pair<QQuickItem*, void (XYFocus::*)(QQuickItem*)> links[] = {
        {descriptor.Down, &XYFocus::SetDown},
        {descriptor.Left, &XYFocus::SetLeft},
        {descriptor.Right, &XYFocus::SetRight},
        {descriptor.Up, &XYFocus::SetUp},
    };
    for (const auto& [neighbour, set] : links) {
        if (neighbour != nullptr) {
            (xy->*set)(clear ? nullptr : neighbour);
        }
    }
}

}  // namespace

bool FocusTransitionManager::SupportXYFocusNavigation() {
    return g_supportsXY;
}

void FocusTransitionManager::SetSupportXYFocusNavigation(bool supported) {
    g_supportsXY = supported;
}

FocusTransitionManager::FocusTransitionManager(QQuickItem* control,
                                               std::optional<std::vector<NavigationDescriptor>> controls,
                                               QObject* parent)
    : QObject(parent) {
    if (control == nullptr) {
        throw data::ArgumentNullException(QStringLiteral("control"));
    }
    if (!controls) {
        throw data::ArgumentNullException(QStringLiteral("controls"));
    }
    _connections << connect(SystemNavigationManager::GetForCurrentView(),
                            &SystemNavigationManager::backRequested, this,
                            &FocusTransitionManager::OnBackRequested);
    _controls = std::move(*controls);
    _rootControl = control;
    // Kept as a copy so that Close unlinks exactly when this constructor linked, even if the
    // static switch was flipped in between.
    _supportsXY = SupportXYFocusNavigation();
    for (const NavigationDescriptor& descriptor : _controls) {
        QQuickItem* source = descriptor.Source;
        if (source == nullptr) {
            continue;
        }
        auto* events = RoutedEvents::For(source);
        // A null state means no subscription at all. An empty but non-null FocusState is still
        // passed to GoTo, whereas OnLostFocus ignores an empty OutOfScopeState.
        if (!descriptor.FocusState.isNull()) {
            _connections << connect(events, &RoutedEvents::gotFocus, this,
                                    [this, source] { OnGotFocus(source); });
        }
        if (!descriptor.OutOfScopeState.isNull()) {
            _connections << connect(events, &RoutedEvents::lostFocus, this,
                                    [this, source] { OnLostFocus(source); });
        }
        _connections << connect(events, &RoutedEvents::keyDown, this, [source](KeyRoutedEventArgs* e) {
            if (e->OriginalKey() != VirtualKey::GamepadB) {
                return;
            }
            // With no Left target the key is not marked handled, so the leftmost column does not
            // swallow B.
            if (QQuickItem* left = LeftOf(source)) {
                e->SetHandled(true);
                FocusManager::Focus(left, FocusState::Programmatic);
            }
        });
        if (_supportsXY) {
            LinkNeighbours(descriptor, false);
        }
    }
}

FocusTransitionManager::~FocusTransitionManager() {
    Close();
}

// The first match wins: if two descriptors share a Source, focus events for it use the states of
// the earlier one.
const NavigationDescriptor* FocusTransitionManager::DescriptorOf(const QQuickItem* sender) const {
    for (const NavigationDescriptor& descriptor : _controls) {
        if (descriptor.Source == sender) {
            return &descriptor;
        }
    }
    return nullptr;
}

void FocusTransitionManager::GoTo(const QString& state) {
    platform::xaml::VisualStateManager::GoToState(_rootControl, state, _useTransitions);
    // Sent without looking at GoToState's result, so listeners hear of requested states, not
    // confirmed ones.
    emit visualStateChanged(state);
}

void FocusTransitionManager::OnGotFocus(QQuickItem* sender) {
    if (const NavigationDescriptor* descriptor = DescriptorOf(sender)) {
        GoTo(descriptor->FocusState);
    }
}

void FocusTransitionManager::OnLostFocus(QQuickItem* sender) {
    const NavigationDescriptor* descriptor = DescriptorOf(sender);
    if (descriptor == nullptr) {
        return;
    }
    QQuickItem* focused = FocusManager::GetFocusedElement(sender->window());
    // Focus that stays under the root has not gone out of scope, and a newly focused column sets
    // its own state through gotFocus.
    if (VisualTreeUtility::IsChild(focused, _rootControl) || descriptor->OutOfScopeState.isEmpty()) {
        return;
    }
    GoTo(descriptor->OutOfScopeState);
}

void FocusTransitionManager::OnBackRequested(platform::xaml::BackRequestedEventArgs* e) {
    QQuickItem* focused = FocusManager::GetFocusedElement(_rootControl ? _rootControl->window() : nullptr);
    if (focused == nullptr) {
        return;
    }
    // With columns A, B and C, where B.Left is A and C.Left is B, a request with focus in C
    // focuses B and the next one focuses A. In A no descriptor qualifies, so the request stays
    // unhandled.
    for (const NavigationDescriptor& descriptor : _controls) {
        QQuickItem* left = descriptor.Source ? LeftOf(descriptor.Source) : nullptr;
        if (left != nullptr && VisualTreeUtility::IsChild(focused, descriptor.Source)) {
            e->SetHandled(true);
            FocusManager::Focus(left, FocusState::Programmatic);
            return;
        }
    }
}

void FocusTransitionManager::Close() {
    if (_closed) {
        return;
    }
    _closed = true;
    for (const auto& connection : std::as_const(_connections)) {
        disconnect(connection);
    }
    _connections.clear();
    // Must come before _controls.clear(), since the descriptors name the directions to reset.
    if (_supportsXY) {
        for (const NavigationDescriptor& descriptor : _controls) {
            if (descriptor.Source) {
                LinkNeighbours(descriptor, true);
            }
        }
    }
    _controls.clear();
    _rootControl = nullptr;
}

}  // namespace rewinda::uikit
