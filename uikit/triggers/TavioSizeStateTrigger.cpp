#include "uikit/triggers/TavioSizeStateTrigger.h"

#include <limits>

#include "data/foundation/DeviceFamily.h"
#include "platform/xaml/AppWindow.h"

namespace rewinda::uikit {

TavioSizeStateTrigger::TavioSizeStateTrigger(std::optional<double> minimumWidth,
                                             std::optional<double> maximumWidth, QObject* parent)
    : StateTriggerBase(parent) {
    if (data::DeviceFamily::Current()->IsXbox()) {
        return;
    }
    _minimumWidth = minimumWidth;
    _maximumWidth = maximumWidth;
    // The connection's context is this trigger: the window never keeps it alive, and the handler goes
    // with it.
    if (auto* window = platform::xaml::AppWindow::Current()) {
        connect(window, &platform::xaml::AppWindow::sizeChanged, this,
                [this](QSizeF size) { CheckForSizeChanged(size.width()); });
    }
    CheckForSizeChanged(CurrentWindowWidth());
}

double TavioSizeStateTrigger::CurrentWindowWidth() {
    auto* window = platform::xaml::AppWindow::Current();
    return window ? window->Bounds().width() : 0;
}

void TavioSizeStateTrigger::SetIsEnabled(bool value) {
    if (_isEnabled == value) {
        return;
    }
    _isEnabled = value;
    emit isEnabledChanged();
    CheckForSizeChanged(CurrentWindowWidth());
}

void TavioSizeStateTrigger::CheckForSizeChanged(double width) {
    const double minimum = _minimumWidth.value_or(-1.0);
    const double maximum = _maximumWidth.value_or(std::numeric_limits<double>::max());
    SetActive(_isEnabled && width >= minimum && width < maximum);
}

}  // namespace rewinda::uikit
