/*
 * Wraps Qt's input method and turns its visibility changes into a signal raised only on hiding.
 * GetForCurrentView prefers an installed pane and otherwise creates one for the application on
 * first use.
 */
#include "platform/xaml/InputPane.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <utility>

namespace rewinda::platform::xaml {

namespace {

// A QPointer does not own the pane and turns null when it is destroyed, after which the
// application's pane is returned again.
QPointer<InputPane>& Installed() {
    static QPointer<InputPane> pane;
    return pane;
}

}  // namespace

InputPane* InputPane::GetForCurrentView() {
    if (Installed()) {
        return Installed();
    }
    // Owned by the application object, so it lives as long as the input method it watches.
    static QPointer<InputPane> application;
    // Yields null before a QGuiApplication exists, and builds a fresh pane if the earlier one went
    // away with its application.
    if (!application && qGuiApp != nullptr) {
        application = new InputPane(QGuiApplication::inputMethod(), qGuiApp);
    }
    return application;
}

void InputPane::SetForCurrentView(InputPane* pane) {
    Installed() = pane;
}

InputPane::InputPane(QInputMethod* inputMethod, QObject* parent)
    : QObject(parent), _inputMethod(inputMethod) {
    if (_inputMethod) {
        // Starting from the current state lets a keyboard that is already open raise hiding when
        // it closes.
        _wasVisible = _inputMethod->isVisible();
        connect(_inputMethod, &QInputMethod::visibleChanged, this, &InputPane::OnVisibleChanged);
    }
}

bool InputPane::TryShow() {
    if (_inputMethod) {
        _inputMethod->show();
    }
    return IsVisible();
}

bool InputPane::TryHide() {
    if (_inputMethod) {
        _inputMethod->hide();
    }
    return IsVisible();
}

bool InputPane::IsVisible() const {
    return _inputMethod && _inputMethod->isVisible();
}

void InputPane::OnVisibleChanged() {
    const bool visible = IsVisible();
    // Stored before the signal, so a handler that shows the keyboard again is compared with the
    // new state.
    const bool wasVisible = std::exchange(_wasVisible, visible);
    if (wasVisible && !visible) {
        emit hiding();
    }
}

}  // namespace rewinda::platform::xaml
