#include <gtest/gtest.h>

#include <vector>

#include "data/foundation/Logger.h"

namespace rewinda::data {
namespace {

class RecordingRedirector final : public ILoggingRedirector {
public:
    void Log(const QString& message, const QVariantList& args) override {
        messages.push_back({message, args});
    }
    void Log(const Error& ex) override { errors.push_back(ex); }

    std::vector<std::pair<QString, QVariantList>> messages;
    std::vector<Error> errors;
};

class LoggerTest : public ::testing::Test {
protected:
    void TearDown() override { Logger::SetLoggingRedirector(nullptr); }
};

TEST_F(LoggerTest, WithoutASinkEveryCallIsANoOp) {
    ASSERT_EQ(Logger::LoggingRedirector(), nullptr);
    Logger::Log(QStringLiteral("nobody listens {0}"), {1});
    Logger::Log(MakeError<Exception>(QStringLiteral("lost")));
    Logger::Log(Error());
    EXPECT_FALSE(Logger::IsVerboseLoggingEnabled());
    EXPECT_FALSE(Logger::IsVuiLoggingEnabled());
}

TEST_F(LoggerTest, MessagesReachTheSinkPrefixedWithArgumentsUntouched) {
    const auto sink = std::make_shared<RecordingRedirector>();
    Logger::SetLoggingRedirector(sink);
    Logger::Log(QStringLiteral("Fetching {0}"), {QStringLiteral("{1}")});
    const Error error = MakeError<WebException>();
    Logger::Log(error);
    Logger::LogVui(QStringLiteral("vui"), {});
    Logger::LogVuiVerbose(QStringLiteral("vui verbose"), {});

    ASSERT_EQ(sink->messages.size(), 1u);
    EXPECT_EQ(sink->messages[0].first, QStringLiteral("Rewinda => Fetching {0}"));
    EXPECT_EQ(sink->messages[0].second, QVariantList{QStringLiteral("{1}")});
    ASSERT_EQ(sink->errors.size(), 1u);
    EXPECT_EQ(sink->errors[0], error);
}

}  // namespace
}  // namespace rewinda::data
