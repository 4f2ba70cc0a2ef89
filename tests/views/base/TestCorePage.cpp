/*
 * Builds the pages of the tests, each taking its view model from a shared factory that must be set
 * before the page is created; an empty factory leaves it without one.
 */
#include "TestCorePage.h"

#include <QQmlEngine>

namespace rewinda::testing {

TestCorePage::TestCorePage(QQuickItem* parent) : CoreView(parent) {
    if (const auto& factory = Factory()) {
        SetViewModel(factory());
    }
}

std::function<std::shared_ptr<shell::CoreViewModel>()>& TestCorePage::Factory() {
    static std::function<std::shared_ptr<shell::CoreViewModel>()> factory;
    return factory;
}

void TestCorePage::Register() {
    // A static local is initialised once, so repeated calls register the type a single time.
    static const bool registered = [] {
        qmlRegisterType<TestCorePage>("RewindaViewsTest", 1, 0, "TestCorePage");
        return true;
    }();
    (void)registered;
}

}  // namespace rewinda::testing
