#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>
#include <QString>

#include <memory>

#include "platform/xaml/DispatcherTimer.h"

namespace rewinda::uikit {

// Counts down the seconds before the next episode plays and drives a filling highlight over the same time.
// It starts nothing itself: the hosting view decides what happens when the time is up.
//
// Template contract (AutoplayCounter.qml): an element named "LayoutRoot" holds the visual state group
// "HighlightStates" with "Highlighted" and "NotHighlighted"; the filling animation of "Highlighted" runs for
// `highlightDuration` milliseconds.
class AutoplayCounter : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(AutoplayCounterBase)
    Q_PROPERTY(bool isActive READ IsActive WRITE SetIsActive NOTIFY isActiveChanged)
    Q_PROPERTY(int maxCount READ MaxCount WRITE SetMaxCount NOTIFY maxCountChanged)
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(int highlightDuration READ HighlightDuration NOTIFY highlightDurationChanged)

public:
    static constexpr int kNoCount = -1;

    explicit AutoplayCounter(QQuickItem* parent = nullptr);
    ~AutoplayCounter() override;

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool value);
    int MaxCount() const { return _maxCount; }
    void SetMaxCount(int value);
    QString Text() const { return _text; }
    void SetText(const QString& text);
    int HighlightDuration() const { return _highlightDuration; }

    int CurrentCount() const { return _count; }
    bool IsCounting() const { return _timer && _timer->IsEnabled(); }

signals:
    void isActiveChanged();
    void maxCountChanged();
    void textChanged();
    void highlightDurationChanged();

private:
    void TryStartCounting();
    void DispatcherTimer_Tick();
    void GoToHighlightState(const QString& state);

    bool _isActive = false;
    int _maxCount = kNoCount;
    QString _text;
    int _count = 0;
    int _highlightDuration = 0;
    std::unique_ptr<platform::xaml::DispatcherTimer> _timer;
};

}  // namespace rewinda::uikit
