#pragma once

#include <QtQml/qqmlregistration.h>
#include <optional>

#include "platform/xaml/StateTriggerBase.h"

namespace rewinda::uikit {

// Active while the window width lies in [minimum, maximum) (an absent bound is open) and isEnabled is
// true; it re-evaluates on every change of the window's size. On the console family the bounds are
// never stored and the window never watched: the trigger stays inactive until isEnabled changes.
class TavioSizeStateTrigger : public platform::xaml::StateTriggerBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("use one of the concrete width-band triggers")
    Q_PROPERTY(bool isEnabled READ IsEnabled WRITE SetIsEnabled NOTIFY isEnabledChanged)

public:
    TavioSizeStateTrigger(std::optional<double> minimumWidth, std::optional<double> maximumWidth,
                          QObject* parent = nullptr);

    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool value);

    // The width rule; reports on every call, changed or not.
    void CheckForSizeChanged(double width);

signals:
    void isEnabledChanged();

private:
    static double CurrentWindowWidth();

    std::optional<double> _minimumWidth;
    std::optional<double> _maximumWidth;
    bool _isEnabled = true;
};

class TavioHomeSub640StateTrigger : public TavioSizeStateTrigger {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TavioHomeSub640StateTrigger(QObject* parent = nullptr)
        : TavioSizeStateTrigger(std::nullopt, 640, parent) {}
};

class TavioHome640ToMediumStateTrigger : public TavioSizeStateTrigger {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TavioHome640ToMediumStateTrigger(QObject* parent = nullptr)
        : TavioSizeStateTrigger(640, 1024, parent) {}
};

class TavioSmallSizeStateTrigger : public TavioSizeStateTrigger {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TavioSmallSizeStateTrigger(QObject* parent = nullptr)
        : TavioSizeStateTrigger(std::nullopt, 1024, parent) {}
};

class TavioMediumSizeStateTrigger : public TavioSizeStateTrigger {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TavioMediumSizeStateTrigger(QObject* parent = nullptr)
        : TavioSizeStateTrigger(1024, 1366, parent) {}
};

class TavioLargeSizeStateTrigger : public TavioSizeStateTrigger {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TavioLargeSizeStateTrigger(QObject* parent = nullptr)
        : TavioSizeStateTrigger(1366, std::nullopt, parent) {}
};

}  // namespace rewinda::uikit
