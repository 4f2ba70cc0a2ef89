/*
 * Checks a command built from an execute callback and an optional predicate. Execute asks the
 * predicate itself, so a caller that skips CanExecute still cannot run a refused command.
 */
#include "platform/mvvm/RelayCommand.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace rewinda::platform::mvvm {
namespace {

TEST(RelayCommandTest, ExecuteRunsOnlyWhenCanExecuteAllows) {
    QVariantList ran;
    RelayCommand command([&](const QVariant& p) { ran << p; },
                         [](const QVariant& p) { return p.toInt() > 0; });

    EXPECT_FALSE(command.CanExecute(0));
    // Called although CanExecute has just refused: 0 > 0 is false, so the callback must not run,
    // while 5 passes below.
    command.Execute(0);
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_TRUE(command.CanExecute(5));
    command.Execute(5);
    EXPECT_EQ(ran, QVariantList{5});
}

TEST(RelayCommandTest, ParameterlessCommandAndInvokablesFromTheMetaObject) {
    int runs = 0;
    bool allowed = true;
    RelayCommand command([&] { ++runs; }, [&] { return allowed; });
    QSignalSpy changed(&command, &RelayCommand::canExecuteChanged);

    // QML reaches the command through its meta-object.
    bool can = false;
    // The method is looked up by its name and argument type at run time, so this fails if
    // CanExecute is not invokable.
    ASSERT_TRUE(
        QMetaObject::invokeMethod(&command, "CanExecute", Q_RETURN_ARG(bool, can), Q_ARG(QVariant, {})));
    EXPECT_TRUE(can);
    ASSERT_TRUE(QMetaObject::invokeMethod(&command, "Execute", Q_ARG(QVariant, QVariant(1))));
    EXPECT_EQ(runs, 1);

    allowed = false;
    command.RaiseCanExecuteChanged();
    EXPECT_EQ(changed.count(), 1);
    // The predicate reads allowed by reference and is asked again on each call, so runs stays at
    // 1.
    command.Execute();
    EXPECT_EQ(runs, 1);
}

TEST(RelayCommandTest, WithoutPredicateAlwaysExecutable) {
    int runs = 0;
    RelayCommand command([&](const QVariant&) { ++runs; });
    EXPECT_TRUE(command.CanExecute());
    command.Execute();
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace rewinda::platform::mvvm
