#pragma once

#include <QObject>
#include <QPointer>

class QInputMethod;

namespace rewinda::platform::xaml {

// The on-screen keyboard of the application's view, over the platform's input method. Where there is
// no virtual keyboard (a desktop with a hardware keyboard) showing and hiding do nothing and Hiding is
// never raised. Tests install their own pane with SetForCurrentView before the code that uses it runs.
class InputPane : public QObject {
    Q_OBJECT

public:
    // The installed pane, else the one over the application's input method.
    static InputPane* GetForCurrentView();
    // Replaces the pane GetForCurrentView returns (nullptr puts the application's back).
    static void SetForCurrentView(InputPane* pane);

    explicit InputPane(QInputMethod* inputMethod, QObject* parent = nullptr);

    // Both return whether the keyboard is shown afterwards.
    virtual bool TryShow();
    virtual bool TryHide();
    bool IsVisible() const;

signals:
    // The keyboard went from shown to hidden, by any means.
    void hiding();

private:
    void OnVisibleChanged();

    QPointer<QInputMethod> _inputMethod;
    bool _wasVisible = false;
};

}  // namespace rewinda::platform::xaml
