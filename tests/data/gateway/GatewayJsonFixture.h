/*
 * Gives the gateway tests a clock that does not move and a short way to parse inline JSON. The
 * clock is registered in the IoC container before each test, where code under test can resolve it,
 * and is cleared afterwards so that no binding leaks into the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

#include "data/foundation/DateTime.h"
#include "data/foundation/IDateTimeService.h"
#include "data/foundation/IoC.h"

namespace rewinda::testing {

// A server clock standing still at a chosen instant.
class FixedDateTimeService final : public data::IDateTimeService {
public:
    explicit FixedDateTimeService(data::DateTime now) : _now(now) {}
    // The same instant as the other two, expressed in local time.
    data::DateTime Now() const override { return _now.ToLocalTime(); }
    data::DateTime UtcNow() const override { return _now; }
    data::DateTime ServerNow() const override { return _now; }
    void UpdateServerTimeAsync(std::function<void()> completed) override {
        // Completes at once, inside the call, and leaves the time unchanged.
        if (completed) {
            completed();
        }
    }
    void Set(data::DateTime now) { _now = now; }

private:
    data::DateTime _now;
};

// Binds a fixed server clock for the JSON mappings and parses inline JSON.
class GatewayJsonTest : public ::testing::Test {
protected:
    static inline const data::DateTime kServerNow{2024, 5, 1, 12, 0, 0, 0, data::DateTimeKind::Utc};

    void SetUp() override {
        data::IoC::Clear();
        clock = std::make_shared<FixedDateTimeService>(kServerNow);
        data::IoC::Register<data::IDateTimeService>(clock);
    }
    void TearDown() override { data::IoC::Clear(); }

    static QJsonObject Json(const char* text) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
        // A non-fatal check: malformed text marks the test as failed, but it continues with an
        // empty object.
        EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
        return document.object();
    }

    std::shared_ptr<FixedDateTimeService> clock;
};

}  // namespace rewinda::testing
