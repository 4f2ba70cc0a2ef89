#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/system/UnhandledErrors.h"

namespace rewinda::testing {

// Records what reaches the application's handler of unhandled errors; removes it again at the end of
// the test.
class UnhandledErrorsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::system::UnhandledErrors::SetHandler([this](const std::exception_ptr& error) {
            reported.emplace_back(platform::system::UnhandledErrors::What(error));
            return true;
        });
    }
    void TearDown() override { platform::system::UnhandledErrors::SetHandler({}); }

    std::vector<std::string> reported;
};

}  // namespace rewinda::testing
