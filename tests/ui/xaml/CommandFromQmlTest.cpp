/*
 * Runs a QML function that executes a command and then asks whether it can execute, with C++
 * delegates that throw. The fixture collects the reported messages, while the number returned by
 * the function shows that the script ran on to its end.
 */
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/mvvm/RelayCommand.h"
#include "platform/system/UnhandledErrors.h"
#include "support/UnhandledErrorsFixture.h"

namespace rewinda::platform::system {
namespace {

// A C++ exception cannot unwind through the QML engine: a command that QML calls must report it itself.
using CommandFromQmlTest = rewinda::testing::UnhandledErrorsFixture;

TEST_F(CommandFromQmlTest, ACommandQmlExecutesReportsInsteadOfUnwindingThroughTheEngine) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nItem { property QtObject command\n"
        "  function go() { command.Execute(); return command.CanExecute() ? 1 : 2 } }",
        QUrl(QStringLiteral("qrc:/command.qml")));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.status() << " " << component.errorString().toStdString();
    bool refuse = false;
    // Execute always throws here, while the question throws once refuse is set; the flag is
    // captured by reference so the test can flip it between calls.
    mvvm::RelayCommand command([](const QVariant&) { throw std::runtime_error("executed"); },
                               [&](const QVariant&) -> bool {
                                   if (refuse) {
                                       throw std::runtime_error("asked");
                                   }
                                   return true;
                               });
    root->setProperty("command", QVariant::fromValue<QObject*>(&command));
    QVariant answer;
    // The QML function declares no return type, so its result has to be received as a QVariant.
    ASSERT_TRUE(QMetaObject::invokeMethod(root.get(), "go", Q_RETURN_ARG(QVariant, answer)));
    EXPECT_EQ(answer.toInt(), 1);
    refuse = true;
    ASSERT_TRUE(QMetaObject::invokeMethod(root.get(), "go", Q_RETURN_ARG(QVariant, answer)));
    EXPECT_EQ(answer.toInt(), 2);  // a failing test answers "cannot execute"
    // The first call reports "executed" and answers 1. In the second, Execute asks first, takes
    // the throw as a refusal and does not run the action; the script's own question then throws
    // again, hence "asked" twice and no second "executed".
    EXPECT_EQ(reported, (std::vector<std::string>{"executed", "asked", "asked"}));
}

}  // namespace
}  // namespace rewinda::platform::system
