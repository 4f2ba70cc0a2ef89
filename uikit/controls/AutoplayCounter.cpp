/*
 * Runs a countdown in one-second ticks while the control is active and has a count set. Changing
 * either of those properties goes through the same restart routine, which stops the running timer
 * and begins again from the full count. Each tick updates the number, the text and the highlight
 * state.
 */
#include "uikit/controls/AutoplayCounter.h"

#include "data/foundation/CompositeFormat.h"
#include "platform/xaml/VisualStateManager.h"
#include "uikit/converters/ConverterServices.h"

namespace rewinda::uikit {

using namespace std::chrono_literals;

namespace {

const QString kHighlighted = QStringLiteral("Highlighted");
const QString kNotHighlighted = QStringLiteral("NotHighlighted");

}  // namespace

AutoplayCounter::AutoplayCounter(QQuickItem* parent) : QQuickItem(parent) {}

AutoplayCounter::~AutoplayCounter() = default;

void AutoplayCounter::SetIsActive(bool value) {
    if (value == _isActive) {
        return;
    }
    _isActive = value;
    emit isActiveChanged();
    TryStartCounting();
}

void AutoplayCounter::SetMaxCount(int value) {
    if (value == _maxCount) {
        return;
    }
    _maxCount = value;
    emit maxCountChanged();
    TryStartCounting();
}

void AutoplayCounter::SetText(const QString& text) {
    if (text == _text) {
        return;
    }
    _text = text;
    emit textChanged();
}

void AutoplayCounter::TryStartCounting() {
    if (_timer) {
        _timer->Stop();
    }
    // Both conditions are needed, so the two properties may be set in either order and counting
    // begins with the second.
    if (_isActive && _maxCount != kNoCount) {
        _count = _maxCount;
        // A fresh timer per countdown, so a tick already due for the old one cannot reach the new count.
        _timer = std::make_unique<platform::xaml::DispatcherTimer>();
        _timer->SetInterval(1s);
        connect(_timer.get(), &platform::xaml::DispatcherTimer::tick, this,
                &AutoplayCounter::DispatcherTimer_Tick);
        _timer->Start();
        return;
    }
    // Reached when inactive or without a count. Only the highlight is dropped; the last text
    // stays.
    GoToHighlightState(kNotHighlighted);
}

// With a maximum of 3, the first tick sets a duration of 3000, switches the highlight on and shows
// 2. The next two show 1 and 0, and the fourth reaches -1, stops the timer and clears the
// highlight.
void AutoplayCounter::DispatcherTimer_Tick() {
    if (_count == _maxCount) {
        const int duration = _maxCount * 1000;
        if (duration != _highlightDuration) {
            // The duration is published before the state change, so the highlight animation can
            // start with the right length.
            _highlightDuration = duration;
            emit highlightDurationChanged();
        }
        GoToHighlightState(kHighlighted);
    }
    --_count;
    if (_count < 0) {
        _timer->Stop();
        GoToHighlightState(kNotHighlighted);
        return;
    }
    if (_count <= _maxCount) {
        SetText(data::CompositeFormat::Format(
            converters::ConverterServices::Default().CopyText(QStringLiteral("AutoplayCounter-PlayingIn")),
            {_count}));
    }
}

void AutoplayCounter::GoToHighlightState(const QString& state) {
    // The lookup goes by object name; without such a child the state change is skipped.
    QObject* layoutRoot = findChild<QObject*>(QStringLiteral("LayoutRoot"));
    if (layoutRoot != nullptr) {
        platform::xaml::VisualStateManager::GoToState(layoutRoot, state, false);
    }
}

}  // namespace rewinda::uikit
