#include "playback/behaviours/QzFullscreenButtonBehaviour.h"

#include <QQuickItem>
#include <QQuickWindow>

#include "platform/xaml/InputManager.h"
#include "platform/xaml/VisualStateManager.h"
#include "uikit/timers/Fullscreen.h"

namespace rewinda::playback {

using namespace Qt::StringLiterals;
using uikit::Fullscreen;

void QzFullscreenButtonBehaviour::OnAttached() {
    auto* button = qobject_cast<QQuickItem*>(AssociatedObject());
    if (!button) {
        return;
    }
    if (button->metaObject()->indexOfSignal("clicked()") >= 0) {
        Track(connect(button, SIGNAL(clicked()), this, SLOT(Button_Click())));
    }
    Track(connect(&Fullscreen::Events(), &Fullscreen::FullscreenChanged, this,
                  &QzFullscreenButtonBehaviour::Fullscreen_FullscreenChanged));
    // The button may be attached before its item is in a window.
    _windowChanged =
        connect(button, &QQuickItem::windowChanged, this, &QzFullscreenButtonBehaviour::HookWindow);
    HookWindow(button->window());
    Fullscreen_FullscreenChanged();
}

void QzFullscreenButtonBehaviour::OnDetaching() {
    disconnect(_windowKeys);
    disconnect(_windowChanged);
}

void QzFullscreenButtonBehaviour::HookWindow(QQuickWindow* window) {
    disconnect(_windowKeys);
    if (window) {
        _windowKeys =
            connect(platform::xaml::InputManager::For(window), &platform::xaml::InputManager::keyDown, this,
                    &QzFullscreenButtonBehaviour::Window_KeyDown);
    }
}

void QzFullscreenButtonBehaviour::Button_Click() {
    Fullscreen::Switch();
}

void QzFullscreenButtonBehaviour::Window_KeyDown(platform::xaml::KeyRoutedEventArgs* e) {
    if (e && e->Key() == platform::xaml::VirtualKey::Escape) {
        Fullscreen::Exit();
    }
}

void QzFullscreenButtonBehaviour::Fullscreen_FullscreenChanged() {
    if (auto* button = qobject_cast<QQuickItem*>(AssociatedObject())) {
        platform::xaml::VisualStateManager::GoToState(
            button, Fullscreen::IsFullscreen() ? u"IsFullscreen"_s : u"IsNotFullscreen"_s, true);
    }
}

}  // namespace rewinda::playback
