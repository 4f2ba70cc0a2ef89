#include "platform/mvvm/RelayCommand.h"

#include <utility>

#include "platform/system/UnhandledErrors.h"

namespace rewinda::platform::mvvm {

RelayCommand::RelayCommand(Action execute, Predicate canExecute, QObject* parent)
    : QObject(parent), execute_(std::move(execute)), canExecute_(std::move(canExecute)) {}

RelayCommand::RelayCommand(std::function<void()> execute, std::function<bool()> canExecute, QObject* parent)
    : QObject(parent) {
    if (execute) {
        execute_ = [execute = std::move(execute)](const QVariant&) { execute(); };
    }
    if (canExecute) {
        canExecute_ = [canExecute = std::move(canExecute)](const QVariant&) { return canExecute(); };
    }
}

bool RelayCommand::CanExecute(const QVariant& parameter) const {
    return system::UnhandledErrors::Guard(false, [&] { return !canExecute_ || canExecute_(parameter); });
}

void RelayCommand::Execute(const QVariant& parameter) {
    // Usually called from QML, which an exception must never unwind through.
    if (CanExecute(parameter)) {
        system::UnhandledErrors::Guard([&] {
            if (execute_) {
                execute_(parameter);
            }
        });
    }
}

void RelayCommand::RaiseCanExecuteChanged() {
    emit canExecuteChanged();
}

}  // namespace rewinda::platform::mvvm
