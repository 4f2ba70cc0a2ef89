#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>

#include <memory>

#include "uikit/timers/SingleTickTimer.h"

namespace rewinda::uikit {

// The busy indicator's logic. Switching on may wait `delay` milliseconds before it shows, so short waits
// never flash a spinner; switching off is immediate. Its layout (Spinner.qml) names the visual states
// "Active", "NotActive", "DarkTheme" and "LightTheme".
class Spinner : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(SpinnerBase)
    Q_PROPERTY(bool isActive READ IsActive WRITE SetIsActive NOTIFY isActiveChanged)
    Q_PROPERTY(int delay READ Delay WRITE SetDelay NOTIFY delayChanged)
    Q_PROPERTY(ApplicationTheme theme READ Theme WRITE SetTheme NOTIFY themeChanged)

public:
    enum class ApplicationTheme { Light, Dark };
    Q_ENUM(ApplicationTheme)

    explicit Spinner(QQuickItem* parent = nullptr);
    ~Spinner() override;

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool value);
    int Delay() const { return _delay; }
    void SetDelay(int milliseconds);
    ApplicationTheme Theme() const { return _theme; }
    void SetTheme(ApplicationTheme theme);

signals:
    void isActiveChanged();
    void delayChanged();
    void themeChanged();

protected:
    void componentComplete() override;

private:
    void OnIsActiveChanged();
    void ApplyTheme();

    bool _isActive = false;
    int _delay = 0;
    ApplicationTheme _theme = ApplicationTheme::Dark;
    std::unique_ptr<SingleTickTimer> _timer;
};

}  // namespace rewinda::uikit
