#include "uikit/triggers/SelectorScrolledStateTrigger.h"

#include "data/foundation/DeviceFamily.h"
#include "platform/xaml/Lifecycle.h"
#include "uikit/tree/VisualTreeUtility.h"

namespace rewinda::uikit {

void SelectorScrolledStateTrigger::SetSourceElement(QQuickItem* element) {
    if (_source == element) {
        return;
    }
    disconnect(_loaded);
    _source = element;
    if (element != nullptr) {
        _loaded = connect(platform::xaml::Lifecycle::For(element), &platform::xaml::Lifecycle::loaded, this,
                          &SelectorScrolledStateTrigger::TryAttachToScrollViewer);
    }
    emit sourceElementChanged();
    TryAttachToScrollViewer();
}

void SelectorScrolledStateTrigger::SetGapPlacement(GapPlacement value) {
    if (_placement != value) {
        _placement = value;
        emit settingsChanged();
    }
}

void SelectorScrolledStateTrigger::SetIsXboxOnly(bool value) {
    if (_isXboxOnly != value) {
        _isXboxOnly = value;
        emit settingsChanged();
    }
}

void SelectorScrolledStateTrigger::SetGapTriggerSize(int value) {
    if (_gapTriggerSize != value) {
        _gapTriggerSize = value;
        emit settingsChanged();
    }
}

void SelectorScrolledStateTrigger::TryAttachToScrollViewer() {
    if (_scrollViewer || !_source || (_isXboxOnly && !data::DeviceFamily::Current()->IsXbox())) {
        return;
    }
    _scrollViewer = platform::xaml::ScrollViewer::For(VisualTreeUtility::ScrollViewerOf(_source));
    if (!_scrollViewer) {
        return;
    }
    // Registered once, for the life of the trigger.
    connect(_scrollViewer, &platform::xaml::ScrollViewer::viewChanged, this,
            &SelectorScrolledStateTrigger::Evaluate);
    Evaluate();
}

void SelectorScrolledStateTrigger::Evaluate() {
    if (!_scrollViewer) {
        return;
    }
    const double offset = _scrollViewer->VerticalOffset();
    const bool met = _placement == GapPlacement::Top
                         ? offset < _gapTriggerSize
                         : offset > _scrollViewer->ScrollableHeight() - _gapTriggerSize;
    if (met && !_lastState) {
        _lastState = true;
        SetActive(true);
    } else if (!met && _lastState) {
        SetActive(false);
        _lastState = false;
    }
}

}  // namespace rewinda::uikit
