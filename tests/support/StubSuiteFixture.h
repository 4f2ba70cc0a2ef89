#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <memory>

#include "support/StubService.h"

namespace rewinda::testing {

// One real stub for a whole test suite, started once and reset before every test. A fixture that
// adds to SetUp calls this one first and stops when it failed.
class StubSuiteFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        _stub = std::make_unique<StubService>();
        QString error;
        ASSERT_TRUE(_stub->Start(&error)) << error.toStdString();
    }
    static void TearDownTestSuite() { _stub.reset(); }

    void SetUp() override {
        ASSERT_TRUE(_stub && _stub->IsRunning()) << "the stub is not running";
        ASSERT_TRUE(_stub->Reset());
    }

    static StubService& Stub() { return *_stub; }

private:
    static inline std::unique_ptr<StubService> _stub;
};

}  // namespace rewinda::testing
