/*
 * Hooks the focus and key events of the attached element and shows or hides one process-wide menu
 * item in answer. Both handlers read the shared pointer when an event arrives, so a menu set after
 * attaching is still picked up.
 */
#include "uikit/menus/MenuNeighbourBehaviour.h"

#include "platform/xaml/FocusManager.h"
#include "platform/xaml/RoutedEvents.h"

namespace rewinda::uikit {

using platform::xaml::RoutedEvents;
using platform::xaml::VirtualKey;

namespace {

// A QPointer, so a menu destroyed elsewhere reads as null instead of dangling.
QPointer<QQuickItem> g_mainMenu;

}  // namespace

MenuNeighbourBehaviour::MenuNeighbourBehaviour(QObject* parent) : Behavior(parent) {}

void MenuNeighbourBehaviour::SetMainMenuProperty(QQuickItem* menu) {
    if (g_mainMenu != menu) {
        SetMainMenu(menu);
        emit mainMenuChanged();
    }
}

QQuickItem* MenuNeighbourBehaviour::MainMenu() {
    return g_mainMenu;
}

void MenuNeighbourBehaviour::SetMainMenu(QQuickItem* menu) {
    if (g_mainMenu == menu) {
        return;
    }
    g_mainMenu = menu;
}

void MenuNeighbourBehaviour::OnAttached() {
    auto* events = RoutedEvents::For(AssociatedObject());
    Track(connect(events, &RoutedEvents::gotFocus, this, [] {
        if (g_mainMenu) {
            g_mainMenu->setVisible(false);
        }
    }));
    Track(connect(events, &RoutedEvents::keyDown, this, [](platform::xaml::KeyRoutedEventArgs* e) {
        const VirtualKey key = e->OriginalKey();
        // Without a menu even the matching keys stay unhandled.
        if (!g_mainMenu || (key != VirtualKey::GamepadDPadLeft && key != VirtualKey::GamepadB &&
                            key != VirtualKey::GamepadLeftThumbstickLeft)) {
            return;
        }
        e->SetHandled(true);
        // Shown before it is focused, because an invisible Qt Quick item cannot hold active focus.
        g_mainMenu->setVisible(true);
        platform::xaml::FocusManager::Focus(g_mainMenu, platform::xaml::FocusState::Programmatic);
    }));
}

}  // namespace rewinda::uikit
