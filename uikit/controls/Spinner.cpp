/*
 * Maps the active flag and the theme to visual states, putting a timer in front of the active
 * state when a delay is set. Property changes apply at once, and both states are applied again
 * when the component is complete.
 */
#include "uikit/controls/Spinner.h"

#include "platform/xaml/VisualStateManager.h"

namespace rewinda::uikit {

using platform::xaml::VisualStateManager;

Spinner::Spinner(QQuickItem* parent) : QQuickItem(parent) {}

Spinner::~Spinner() = default;

// The base call comes first. The states are then set with the initial property values in place.
void Spinner::componentComplete() {
    QQuickItem::componentComplete();
    ApplyTheme();
    OnIsActiveChanged();
}

void Spinner::SetIsActive(bool value) {
    if (value == _isActive) {
        return;
    }
    _isActive = value;
    emit isActiveChanged();
    OnIsActiveChanged();
}

void Spinner::SetDelay(int milliseconds) {
    if (milliseconds == _delay) {
        return;
    }
    // Only stored: a timer already running keeps its old delay, and the new one counts from the
    // next activation.
    _delay = milliseconds;
    emit delayChanged();
}

void Spinner::SetTheme(ApplicationTheme theme) {
    if (theme == _theme) {
        return;
    }
    _theme = theme;
    emit themeChanged();
    ApplyTheme();
}

void Spinner::ApplyTheme() {
    VisualStateManager::GoToState(
        this, _theme == ApplicationTheme::Dark ? QStringLiteral("DarkTheme") : QStringLiteral("LightTheme"),
        false);
}

void Spinner::OnIsActiveChanged() {
    // Drops a pending activation. With a delay of 500, switching on and then off after 200 ms
    // removes the timer, so the active state is never entered.
    if (_timer) {
        _timer->Stop();
        _timer.reset();
    }
    const QString target = _isActive ? QStringLiteral("Active") : QStringLiteral("NotActive");
    if (_isActive && _delay != 0) {
        _timer = std::make_unique<SingleTickTimer>(std::chrono::milliseconds(_delay));
        connect(_timer.get(), &SingleTickTimer::Tick, this,
                [this, target] { VisualStateManager::GoToState(this, target, false); });
        _timer->Start();
        return;
    }
    VisualStateManager::GoToState(this, target, false);
}

}  // namespace rewinda::uikit
