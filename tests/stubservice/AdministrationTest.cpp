/*
 * Drives the stub's administration calls under /_stub/ and checks what they do to ordinary
 * requests. A typical test changes the stub's state, such as its faults, clock offset or fixture
 * set, then sends requests with an httplib client and examines the answers or the stub's own
 * record of them. That state outlasts a single request: a fault with a count runs out after that
 * many matches, and a reset clears the rest.
 */
#include "StubFixture.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace rewinda::testing {
namespace {

using namespace Qt::StringLiterals;

class AdministrationTest : public StubFixture {};

TEST_F(AdministrationTest, HealthNamesTheBaseUrl) {
    const QJsonObject health = JsonOf(Client().Get("/_stub/health"));
    EXPECT_EQ(health.value(u"status"_s).toString(), u"ok"_s);
    EXPECT_EQ(health.value(u"baseUrl"_s).toString(), Stub().BaseUrl());
}

TEST_F(AdministrationTest, RecordsEveryRequestWithItsParts) {
    httplib::Client client = Client();
    client.Get("/currentTime.json?rand=42", {{"X-Qz-API-Key", "k1"}, {"Authorization", "Bearer abc"}});
    client.Post("/anything/unknown?a=1&a=2", "grant_type=password", "application/x-www-form-urlencoded");
    client.Get("/_stub/health");

    const QJsonArray requests = Stub().Requests();
    // Three calls were sent, but the health call is left out of the record, so the POST is at
    // index 1.
    ASSERT_EQ(requests.size(), 2) << "administration calls are not recorded";
    const QJsonObject first = requests.at(0).toObject();
    EXPECT_EQ(first.value(u"method"_s).toString(), u"GET"_s);
    EXPECT_EQ(first.value(u"path"_s).toString(), u"/currentTime.json"_s);
    EXPECT_EQ(first.value(u"query"_s).toObject().value(u"rand"_s).toString(), u"42"_s);
    const QJsonObject headers = first.value(u"headers"_s).toObject();
    EXPECT_EQ(headers.value(u"X-Qz-API-Key"_s).toString(), u"k1"_s);
    EXPECT_EQ(headers.value(u"Authorization"_s).toString(), u"Bearer abc"_s);
    // REMOTE_ADDR is a header that httplib's server can add by itself; the client never sent it,
    // so the record must not show it.
    EXPECT_FALSE(headers.contains(u"REMOTE_ADDR"_s));
    EXPECT_EQ(first.value(u"status"_s).toInt(), 200);

    const QJsonObject second = requests.at(1).toObject();
    EXPECT_EQ(second.value(u"method"_s).toString(), u"POST"_s);
    EXPECT_EQ(second.value(u"body"_s).toString(), u"grant_type=password"_s);
    // A name given twice is recorded as an array in the order sent, while a name given once, such
    // as rand above, is a plain string.
    EXPECT_EQ(second.value(u"query"_s).toObject().value(u"a"_s).toArray(), QJsonArray({u"1"_s, u"2"_s}));
    // The path is unknown to the stub, yet the request is recorded together with its 404.
    EXPECT_EQ(second.value(u"status"_s).toInt(), 404);

    // The argument is a pattern for the path, and of the two recorded requests it matches the POST
    // alone.
    EXPECT_EQ(Stub().Requests(u"/anything/.*"_s).size(), 1);
}

TEST_F(AdministrationTest, StatusFaultAppliesToTheNextRequestsThenStops) {
    // The path is a regular expression, hence the escaped dot. With a count of 2, the first two
    // requests get the 503 and the third reaches the service.
    ASSERT_TRUE(Stub().AddFault({{u"path"_s, u"/currentTime\\.json"_s},
                                 {u"status"_s, 503},
                                 {u"body"_s, u"down"_s},
                                 {u"count"_s, 2}}));
    httplib::Client client = Client();
    for (int i = 0; i < 2; ++i) {
        const httplib::Result faulted = client.Get("/currentTime.json");
        ASSERT_TRUE(faulted);
        EXPECT_EQ(faulted->status, 503);
        EXPECT_EQ(faulted->body, "down");
    }
    const httplib::Result healed = client.Get("/currentTime.json");
    ASSERT_TRUE(healed);
    EXPECT_EQ(healed->status, 200);
    // A used-up fault must leave the list, not stay there with nothing left to apply.
    EXPECT_TRUE(JsonOf(Client().Get("/_stub/faults")).value(u"faults"_s).toArray().isEmpty());
}

TEST_F(AdministrationTest, FaultWithoutCountAppliesToEveryMatchingRequestAndMethod) {
    // The method is written in lower case on purpose for this check: it must still match the GET
    // requests below.
    ASSERT_TRUE(Stub().AddFault({{u"path"_s, u"/curr.*"_s}, {u"method"_s, u"get"_s}, {u"status"_s, 500}}));
    httplib::Client client = Client();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(client.Get("/currentTime.json")->status, 500);
    }
    // The 405 is the service's own answer to a POST, which shows that the fault's method was
    // compared.
    EXPECT_EQ(client.Post("/currentTime.json", "", "text/plain")->status, 405) << "a POST is not faulted";
    EXPECT_EQ(client.Get("/_stub/health")->status, 200) << "administration is never faulted";
}

TEST_F(AdministrationTest, BodyFaultsDamageTheServiceAnswer) {
    httplib::Client client = Client();
    const std::string intact = client.Get("/currentTime.json")->body;

    // Each fault in this test has a count of 1 and is spent by the request after it, so the next
    // fault starts on an undamaged service.
    ASSERT_TRUE(
        Stub().AddFault({{u"path"_s, u"/currentTime\\.json"_s}, {u"truncateBytes"_s, 7}, {u"count"_s, 1}}));
    EXPECT_EQ(client.Get("/currentTime.json")->body, intact.substr(0, 7));

    ASSERT_TRUE(
        Stub().AddFault({{u"path"_s, u"/currentTime\\.json"_s}, {u"malformed"_s, true}, {u"count"_s, 1}}));
    const httplib::Result malformed = client.Get("/currentTime.json");
    ASSERT_TRUE(malformed);
    // The status stays 200: a client can notice this fault only by failing to parse the body.
    EXPECT_EQ(malformed->status, 200);
    QJsonParseError error{};
    QJsonDocument::fromJson(QByteArray::fromStdString(malformed->body), &error);
    EXPECT_NE(error.error, QJsonParseError::NoError) << malformed->body;

    ASSERT_TRUE(
        Stub().AddFault({{u"path"_s, u"/currentTime\\.json"_s}, {u"body"_s, u"{}"_s}, {u"count"_s, 1}}));
    EXPECT_EQ(client.Get("/currentTime.json")->body, "{}");

    // Both effects are set at once, and the drop must win: a shortened reply would still count as
    // a completed transfer.
    ASSERT_TRUE(Stub().AddFault({{u"path"_s, u"/currentTime\\.json"_s},
                                 {u"dropConnection"_s, true},
                                 {u"truncateBytes"_s, 4},
                                 {u"count"_s, 1}}));
    EXPECT_FALSE(Client().Get("/currentTime.json")) << "a dropped connection is a failed transfer";

    // With the last fault spent, the answer is back to full length. Comparing sizes leaves room
    // for the text to differ between two calls.
    EXPECT_EQ(client.Get("/currentTime.json")->body.size(), intact.size());
}

// Faults that replace the answer stand for an outage: the service behind never runs, so a collector or
// a list does not keep what the client was told failed.
TEST_F(AdministrationTest, AnswerReplacingFaultsKeepTheServiceFromRunning) {
    const std::string hit =
        R"({"type": "state", "name": "home", "contextData": [], "visitorId": "v", "reportSuiteId": "r",)"
        R"( "timestamp": "2026-01-01T00:00:00Z"})";
    const QJsonObject faults[] = {
        {{u"path"_s, u"/analytics/collect"_s}, {u"dropConnection"_s, true}, {u"count"_s, 1}},
        {{u"path"_s, u"/analytics/collect"_s}, {u"status"_s, 503}, {u"count"_s, 1}},
    };
    for (const QJsonObject& fault : faults) {
        SCOPED_TRACE(QJsonDocument(fault).toJson().toStdString());
        // Each pass starts from an empty record; without the reset the second pass would count two
        // requests to the collector instead of one.
        ASSERT_TRUE(Stub().Reset());
        ASSERT_TRUE(Stub().AddFault(fault));
        const httplib::Result faulted = Client().Post("/analytics/collect", hit, "application/json");
        // One check serves both faults: the dropped connection gives no result at all, the other a
        // 503.
        EXPECT_TRUE(!faulted || faulted->status == 503);

        const QJsonArray stored = JsonOf(Client().Get("/_stub/analytics")).value(u"hits"_s).toArray();
        EXPECT_TRUE(stored.isEmpty());
        EXPECT_EQ(Stub().Requests(u"/analytics/collect"_s).size(), 1) << "the request is still recorded";
    }
    // The same hit without a fault is accepted and stored. This shows that the hit itself is
    // valid, so the empty lists above came from the faults.
    EXPECT_EQ(Client().Post("/analytics/collect", hit, "application/json")->status, 204);
    EXPECT_EQ(JsonOf(Client().Get("/_stub/analytics")).value(u"hits"_s).toArray().size(), 1);
}

TEST_F(AdministrationTest, DelayFaultHoldsTheAnswer) {
    ASSERT_TRUE(
        Stub().AddFault({{u"path"_s, u"/currentTime\\.json"_s}, {u"delayMs"_s, 3000}, {u"count"_s, 1}}));
    httplib::Client impatient("127.0.0.1", Stub().Port());
    // The arguments are seconds and microseconds, so this client waits 0.3 seconds, a tenth of the
    // 3000 ms delay, and gives up.
    impatient.set_read_timeout(0, 300000);
    EXPECT_FALSE(impatient.Get("/currentTime.json"));
    // The impatient request used up the count of 1, so this one is answered normally.
    EXPECT_TRUE(Client().Get("/currentTime.json"));
}

TEST_F(AdministrationTest, RejectsFaultsItCannotApply) {
    // In order: no path, a path that is not a valid regular expression, a status below 100, a
    // count of zero, a fault with no effect, and a body that is not JSON.
    const char* invalid[] = {
        R"({"status": 500})",
        R"({"path": "(", "status": 500})",
        R"({"path": "/x", "status": 42})",
        R"({"path": "/x", "status": 500, "count": 0})",
        R"({"path": "/x"})",
        R"(not json)",
    };
    for (const char* body : invalid) {
        EXPECT_EQ(Client().Post("/_stub/faults", body, "application/json")->status, 400) << body;
    }
}

TEST_F(AdministrationTest, ResetForgetsRequestsFaultsClockAndFixtureSet) {
    httplib::Client client = Client();
    client.Get("/currentTime.json");
    // This pattern matches ordinary requests of any path, so the 200 after the reset can only come
    // if the fault is gone.
    ASSERT_TRUE(Stub().AddFault({{u"path"_s, u".*"_s}, {u"status"_s, 500}}));
    ASSERT_TRUE(Stub().SetClockOffset(std::chrono::seconds(-3600)));
    ASSERT_TRUE(Stub().SelectFixtureSet(u"no-themes"_s));

    ASSERT_TRUE(Stub().Reset());

    EXPECT_TRUE(Stub().Requests().isEmpty());
    EXPECT_EQ(client.Get("/currentTime.json")->status, 200);
    // The expected offset is 90 and not 0: a reset puts back a starting offset that is itself not
    // zero, instead of the -3600 set above.
    EXPECT_EQ(JsonOf(client.Get("/_stub/clock")).value(u"offsetSeconds"_s).toDouble(), 90.0);
    EXPECT_EQ(JsonOf(client.Get("/_stub/fixture-set")).value(u"name"_s).toString(), u"default"_s);
}

TEST_F(AdministrationTest, RefusesOversizedRequests) {
    // Two MiB is over the stub's limit. The path is an unknown one, yet the answer must be 413 and
    // not the 404 that a small body would get.
    const std::string huge(2 * 1024 * 1024, 'x');
    const httplib::Result result = Client().Post("/anything", huge, "text/plain");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 413);
}

}  // namespace
}  // namespace rewinda::testing
