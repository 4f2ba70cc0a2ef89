#pragma once

#include <QObject>
#include <QVariant>

#include <functional>

#include "platform/system/UnhandledErrors.h"

namespace rewinda::shell {

// A command from an action without arguments, enabled by its IsEnabled flag. Execute does not consult
// the flag: controls ask CanExecute.
class DelegateCommandEx : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isEnabled READ IsEnabled WRITE SetIsEnabled NOTIFY canExecuteChanged)

public:
    // Starts disabled.
    explicit DelegateCommandEx(std::function<void()> execute, QObject* parent = nullptr)
        : DelegateCommandEx(std::move(execute), false, parent) {}
    DelegateCommandEx(std::function<void()> execute, bool isEnabled, QObject* parent = nullptr)
        : QObject(parent), _execute(std::move(execute)), _isEnabled(isEnabled) {}

    Q_INVOKABLE bool CanExecute(const QVariant& parameter = QVariant()) const {
        (void)parameter;
        return _isEnabled;
    }
    Q_INVOKABLE void Execute(const QVariant& parameter = QVariant()) {
        (void)parameter;
        if (_execute) {
            // Called from QML, which an exception must never unwind through.
            platform::system::UnhandledErrors::Guard(_execute);
        }
    }

    bool IsEnabled() const { return _isEnabled; }
    // Raises canExecuteChanged when the value changes.
    void SetIsEnabled(bool value) {
        if (_isEnabled == value) {
            return;
        }
        _isEnabled = value;
        Q_EMIT canExecuteChanged();
    }

signals:
    void canExecuteChanged();

private:
    std::function<void()> _execute;
    bool _isEnabled;
};

}  // namespace rewinda::shell
