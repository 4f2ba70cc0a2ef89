/*
 * Checks how server time text becomes UTC and how DateTimeService keeps the offset between the
 * server's clock and the device's. The fixture joins the real ServerTimeService and
 * DateTimeService to a fake transport and a fake clock. An answer scripted through Reply travels
 * through the request, the parser and the offset once the manual scheduler is run, so a test can
 * also see that the update does not complete inside the call.
 */
#include <gtest/gtest.h>

#include "data/foundation/Exception.h"

#include <QUrlQuery>

#include "shell/services/DateTimeService.h"
#include "shell/services/ServerTimeService.h"
#include "support/FakeClock.h"
#include "support/FakeHttpTransport.h"
#include "support/ManualScheduler.h"

using namespace rewinda;
using namespace rewinda::shell;
using rewinda::data::DateTime;
using rewinda::data::DateTimeKind;

TEST(ServerTimeParse, ReadsDayFirstAndConvertsToUtc) {
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    };
    // In the slash form the day comes first, so "03/04/2026" is 3 April. An offset is taken away
    // to reach UTC: 23:30 at -01:00 on 31 December becomes 00:30 on 1 January 2027. Text without
    // an offset counts as UTC already. Month 13 and 30 February must give no value instead of
    // rolling over into a later date.
    const Case cases[] = {
        {"03/04/2026 10:20:30", DateTime(2026, 4, 3, 10, 20, 30, 0, DateTimeKind::Utc)},
        {"03/04/2026 10:20:30Z", DateTime(2026, 4, 3, 10, 20, 30, 0, DateTimeKind::Utc)},
        {"03/04/2026 10:20:30 +01:00", DateTime(2026, 4, 3, 9, 20, 30, 0, DateTimeKind::Utc)},
        {"31/12/2026 23:30:00 -01:00", DateTime(2027, 1, 1, 0, 30, 0, 0, DateTimeKind::Utc)},
        {"2026-04-03T10:20:30Z", DateTime(2026, 4, 3, 10, 20, 30, 0, DateTimeKind::Utc)},
        {"2026-04-03T10:20:30", DateTime(2026, 4, 3, 10, 20, 30, 0, DateTimeKind::Utc)},
        {"13/13/2026 10:00:00", std::nullopt},
        {"30/02/2026", std::nullopt},
        {"yesterday", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = ServerTimeService::ParseCurrentTime(QString::fromLatin1(c.text));
        // Stops the test on a mismatch, so the expected value is dereferenced below only when it
        // exists.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->Ticks(), c.expected->Ticks()) << c.text;
            EXPECT_EQ(parsed->Kind(), DateTimeKind::Utc) << c.text;
        }
    }
}

namespace {

struct ServerClockFixture : ::testing::Test {
    const QUrl endpoint{QStringLiteral("http://127.0.0.1:8765/currentTime.json")};
    // Members are initialised in declaration order: the scheduler must stay above the transport
    // that takes it, and the transport, endpoint and clock above the services built from them.
    std::shared_ptr<rewinda::testing::ManualScheduler> ui =
        std::make_shared<rewinda::testing::ManualScheduler>();
    std::shared_ptr<rewinda::testing::FakeHttpTransport> http =
        std::make_shared<rewinda::testing::FakeHttpTransport>(ui);
    std::shared_ptr<rewinda::testing::FakeClock> deviceClock =
        std::make_shared<rewinda::testing::FakeClock>();
    std::shared_ptr<ServerTimeService> server = std::make_shared<ServerTimeService>(http, endpoint);
    DateTimeService service{server, deviceClock};

    // Runs one whole update against a scripted answer. The completion is expected for failing
    // answers too, so callers can rely on it whatever the server says.
    void Reply(rewinda::testing::FakeReply reply) {
        http->ScriptPattern(QRegularExpression(QStringLiteral("currentTime\\.json")), {std::move(reply)});
        bool done = false;
        service.UpdateServerTimeAsync([&] { done = true; });
        EXPECT_FALSE(done);  // completes later, from the event loop
        ui->RunPending();
        EXPECT_TRUE(done);
    }
};

}  // namespace

TEST_F(ServerClockFixture, ServerTwoMinutesAheadMovesServerNow) {
    Reply(rewinda::testing::FakeReply::Ok(R"({"CurrentTime":"15/01/2026 12:02:00"})"));
    EXPECT_EQ(service.ServerNow().Ticks(), service.UtcNow().AddMinutes(2).Ticks());
    // The service keeps an offset, not a time: after another second both clocks have moved
    // together, and the single request counted below shows that the server was not asked again.
    deviceClock->AdvanceMs(1000);
    EXPECT_EQ(service.ServerNow().Ticks(), service.UtcNow().AddMinutes(2).Ticks());

    ASSERT_EQ(http->Requests().size(), 1u);
    const QUrl sent = http->Requests()[0].url;
    EXPECT_EQ(sent.adjusted(QUrl::RemoveQuery), endpoint);
    bool ok = false;
    // A missing or non-numeric value also converts to 0 and would pass this comparison, so the ok
    // flag is what proves that a number was sent.
    EXPECT_GE(QUrlQuery(sent).queryItemValue(QStringLiteral("rand")).toInt(&ok), 0);
    EXPECT_TRUE(ok);
}

TEST_F(ServerClockFixture, FailedUpdatesKeepThePreviousOffset) {
    Reply(rewinda::testing::FakeReply::Ok(R"({"CurrentTime":"15/01/2026 12:02:00"})"));
    const auto offset = service.Difference();
    // The 500 answer carries a well-formed time of 13:00, so using its body in spite of the status
    // would move the offset by almost an hour and show up here.
    for (auto reply :
         {rewinda::testing::FakeReply::Status(500, R"({"CurrentTime":"15/01/2026 13:00:00"})"),
          rewinda::testing::FakeReply::Ok(""),
          rewinda::testing::FakeReply::Ok(R"({"Time":"15/01/2026 13:00:00"})"),
          rewinda::testing::FakeReply::Ok(R"({"CurrentTime":"soon"})"),
          rewinda::testing::FakeReply::Ok("not json"),
          rewinda::testing::FakeReply::Fail(platform::net::HttpFailureKind::ConnectionRefused)}) {
        Reply(reply);
        EXPECT_EQ(service.Difference().Ticks(), offset.Ticks());
    }
}

TEST(DateTimeServiceArguments, NamesTheServerTimeService) {
    try {
        DateTimeService service(nullptr, std::make_shared<rewinda::testing::FakeClock>());
        FAIL();
    } catch (const rewinda::data::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), QStringLiteral("serverTimeService"));
    }
}
