#pragma once

#include <QObject>
#include <QVariant>

#include <functional>

namespace rewinda::platform::mvvm {

// A command bound from QML: `Execute` runs the action when `CanExecute` allows it.
class RelayCommand : public QObject {
    Q_OBJECT

public:
    using Action = std::function<void(const QVariant&)>;
    using Predicate = std::function<bool(const QVariant&)>;

    // Without a predicate the command can always execute.
    explicit RelayCommand(Action execute, Predicate canExecute = {}, QObject* parent = nullptr);
    // For commands that take no parameter.
    explicit RelayCommand(std::function<void()> execute, std::function<bool()> canExecute = {},
                          QObject* parent = nullptr);

    Q_INVOKABLE bool CanExecute(const QVariant& parameter = QVariant()) const;
    Q_INVOKABLE void Execute(const QVariant& parameter = QVariant());

    // Tells bound controls to ask CanExecute again.
    void RaiseCanExecuteChanged();

signals:
    void canExecuteChanged();

private:
    Action execute_;
    Predicate canExecute_;
};

}  // namespace rewinda::platform::mvvm
