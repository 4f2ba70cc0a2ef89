#pragma once

#include <QObject>
#include <QVariant>

#include <functional>

#include "platform/system/UnhandledErrors.h"

namespace rewinda::shell {

// A command from an action taking the parameter and an optional can-execute test.
class DelegateCommand : public QObject {
    Q_OBJECT

public:
    using Execution = std::function<void(const QVariant&)>;
    using Test = std::function<bool(const QVariant&)>;

    explicit DelegateCommand(Execution execute, Test canExecute = {}, QObject* parent = nullptr)
        : QObject(parent), _canExecute(std::move(canExecute)), _execute(std::move(execute)) {}

    // True without a test.
    // Both are called from QML, which an exception must never unwind through.
    Q_INVOKABLE bool CanExecute(const QVariant& parameter = QVariant()) const {
        return platform::system::UnhandledErrors::Guard(
            false, [&] { return !_canExecute || _canExecute(parameter); });
    }
    Q_INVOKABLE void Execute(const QVariant& parameter = QVariant()) {
        if (_execute) {
            platform::system::UnhandledErrors::Guard([&] { _execute(parameter); });
        }
    }
    void RaiseCanExecuteChanged() { Q_EMIT canExecuteChanged(); }

signals:
    void canExecuteChanged();

private:
    Test _canExecute;
    Execution _execute;
};

}  // namespace rewinda::shell
