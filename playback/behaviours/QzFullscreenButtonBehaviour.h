#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>

#include "platform/xaml/Behavior.h"

class QQuickWindow;

namespace rewinda::platform::xaml {
class KeyRoutedEventArgs;
}

namespace rewinda::playback {

// A full-screen button: a click switches full screen, Escape anywhere in the window leaves it, and the
// button's visual state ("IsFullscreen", "IsNotFullscreen") follows every change, wherever it was made.
class QzFullscreenButtonBehaviour : public platform::xaml::Behavior {
    Q_OBJECT
    QML_ELEMENT

public:
    using Behavior::Behavior;

    void Fullscreen_FullscreenChanged();

protected:
    void OnAttached() override;
    void OnDetaching() override;

private slots:
    void Button_Click();

private:
    void Window_KeyDown(platform::xaml::KeyRoutedEventArgs* e);
    void HookWindow(QQuickWindow* window);

    QMetaObject::Connection _windowKeys;
    QMetaObject::Connection _windowChanged;
};

}  // namespace rewinda::playback
