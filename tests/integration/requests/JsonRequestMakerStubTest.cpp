/*
 * Drives a JSON request maker through the real HTTP client against a stub server and judges it
 * from both ends: by the requests the stub recorded, and by the callbacks and messages seen on the
 * client side. Each test starts its calls, pumps the event loop until the awaited callbacks have
 * run, and only then asserts. Where the number of sends matters, it pumps for another 100 ms so
 * that a surplus send or callback would still be counted. The recorder and the last error belong
 * to the fixture, so a test that loops over cases clears them for each round.
 */
#include <gtest/gtest.h>

#include <typeindex>

#include "RequestStubFixture.h"
#include "data/foundation/Localization.h"
#include "data/foundation/net/VelmoraJsonRequestMaker.h"
#include "data/foundation/net/WebExceptionRetryPolicy.h"
#include "support/EventLoop.h"

namespace rewinda::data {
namespace {

using testing::FailureCallbackRan;
using testing::PumpFor;
using testing::PumpUntil;

class JsonRequestMakerStubTest : public testing::RequestStubFixture {
protected:
    // The base class members are built before this one, so http, dispatcher and messenger already
    // exist when the maker takes them.
    VelmoraJsonRequestMaker maker{std::make_shared<WebExceptionRetryPolicy>(), http, dispatcher, messenger};
};

// A 500 status and a well-formed body of the wrong shape are treated alike: four GETs in total,
// then the error message, then the failure callback. Only the type of the reported error differs.
TEST_F(JsonRequestMakerStubTest, FailedFetchesAreMadeFourTimesThenAnnouncedThenReported) {
    struct Case {
        const char* name;
        QJsonObject fault;
        // True expects a JsonException and no WebException, false the reverse.
        bool parseError;
    };
    const Case cases[] = {
        {"server error", {{QStringLiteral("status"), 500}}, false},
        {"array at the top level",
         {{QStringLiteral("body"), QStringLiteral("[{\"id\": 1}]")},
          {QStringLiteral("contentType"), QStringLiteral("application/json")}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Stub().Reset());
        recorder.Clear();
        // Drops the error of the previous round, so the type checks below can see only what this
        // one reported.
        lastError.reset();
        const QString path = QStringLiteral("/echo/gateway/home");
        QJsonObject fault = c.fault;
        // The fault carries no count and so meets each of the four sends; the next test limits it
        // with one.
        fault.insert(QStringLiteral("path"), path);
        ASSERT_TRUE(Stub().AddFault(fault));
        const QUrl url = Stub().Url(path);
        bool resultRan = false;
        maker.FetchJsonUrl(
            url, [&](const QJsonObject&) { resultRan = true; }, true, RecordFailure());

        ASSERT_TRUE(PumpUntil([&] { return Failures() == 1; }));
        // A fifth send or a late result would come after the failure callback, so the loop runs on
        // before anything is counted.
        PumpFor(std::chrono::milliseconds(100));
        EXPECT_FALSE(resultRan);
        const QJsonArray requests = Stub().Requests(path);
        EXPECT_EQ(requests.size(), 4);
        for (const QJsonValue& request : requests) {
            EXPECT_EQ(request[QStringLiteral("method")].toString(), QStringLiteral("GET"));
        }
        // Compares the whole sequence: a second error message, or a callback that ran before the
        // message, would fail here.
        EXPECT_EQ(recorder.Order(),
                  (std::vector<std::type_index>{typeid(NavigateToErrorMessage), typeid(FailureCallbackRan)}));
        const auto data = recorder.Last<NavigateToErrorMessage>()->Data();
        EXPECT_EQ(data->Title(),
                  Localization::GetByLocalizationKey(QStringLiteral("ErrorPromptServerErrorTitle")));
        EXPECT_EQ(data->Message(),
                  Localization::GetByLocalizationKey(QStringLiteral("ErrorPromptServerErrorMessage")));
        EXPECT_EQ(data->WebRequestUri(), url);
        EXPECT_EQ(ErrorAs<JsonException>(lastError) != nullptr, c.parseError);
        EXPECT_EQ(ErrorAs<WebException>(lastError) != nullptr, !c.parseError);
    }
}

// Failed attempts that are followed by a good one stay invisible to the user: one result and no
// message.
TEST_F(JsonRequestMakerStubTest, FetchThatSucceedsOnTheThirdAttemptIsQuiet) {
    const QString path = QStringLiteral("/echo/gateway/watch-next/b1");
    // With a count of 2 the first two sends get the 502 and the third reaches the echo, which
    // makes the three requests checked below.
    ASSERT_TRUE(Stub().AddFault(
        {{QStringLiteral("path"), path}, {QStringLiteral("status"), 502}, {QStringLiteral("count"), 2}}));
    int results = 0;
    QJsonObject reply;
    maker.FetchJsonUrl(
        Stub().Url(path),
        [&](const QJsonObject& object) {
            ++results;
            reply = object;
        },
        true, RecordFailure());
    ASSERT_TRUE(PumpUntil([&] { return results == 1; }));
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(results, 1);
    EXPECT_EQ(reply[QStringLiteral("path")].toString(), path);
    EXPECT_EQ(Stub().Requests(path).size(), 3);
    EXPECT_EQ(recorder.Total(), 0);
}

// Unlike a fetch, a post is not repeated: the single 401 leads straight to the message and the
// failure callback.
TEST_F(JsonRequestMakerStubTest, RejectedPostIsSentOnceAndFailsAtOnce) {
    const QString path = QStringLiteral("/echo/gateway/oauth/token");
    ASSERT_TRUE(Stub().AddFault({{QStringLiteral("path"), path}, {QStringLiteral("status"), 401}}));
    // FAIL() returns from the lambda alone, which works because the lambda returns void; the test
    // itself goes on to the pump below.
    maker.PostDataToUrl(
        QStringLiteral("grant_type=password"), Stub().Url(path), [](const QJsonObject&) { FAIL(); },
        RecordFailure());
    ASSERT_TRUE(PumpUntil([&] { return Failures() == 1; }));
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(Stub().Requests(path).size(), 1);
    EXPECT_EQ(recorder.Order(),
              (std::vector<std::type_index>{typeid(NavigateToErrorMessage), typeid(FailureCallbackRan)}));
    // Stops the test on a null pointer, which the next line would dereference.
    ASSERT_NE(ErrorAs<WebException>(lastError), nullptr);
    EXPECT_EQ(ErrorAs<WebException>(lastError)->StatusCode(), 401);
}

TEST_F(JsonRequestMakerStubTest, RequestsCarryOnlyWhatTheCallerAskedFor) {
    // The blank in "my item" is there for the check of the encoded targets further down.
    const QString base = Stub().BaseUrl() + QStringLiteral("/echo/user/my item");
    const QString bearer = QStringLiteral("Bearer abc.def");
    int done = 0;
    QJsonObject postReply;
    maker.FetchJsonUrl(QUrl(base + QStringLiteral("/plain")), [&](const QJsonObject&) { ++done; });
    maker.FetchJsonUrl(
        QUrl(base + QStringLiteral("/signed")), [&](const QJsonObject&) { ++done; }, true, {}, bearer);
    maker.PostDataToUrl(
        QString(), QUrl(base + QStringLiteral("/post")),
        [&](const QJsonObject& reply) {
            postReply = reply;
            ++done;
        },
        {}, true, bearer);
    maker.PutDataToUrl(QStringLiteral("position=12½"), QUrl(base + QStringLiteral("/put")), [&] { ++done; });
    maker.DeleteFromUrl(
        QUrl(base + QStringLiteral("/delete")), [&] { ++done; }, {}, true, bearer);
    // The five calls are started without waiting in between, so this counter is the only sign that
    // they have all completed.
    ASSERT_TRUE(PumpUntil([&] { return done == 5; }));
    EXPECT_EQ(Failures(), 0);

    // Requests that overlap may be recorded in any order, so they are looked up by the last
    // segment of their path: "/echo/user/my item/put" is stored under "put". The size check then
    // shows that none is missing.
    QHash<QString, QJsonValue> byLeaf;
    for (const QJsonValue& request : Stub().Requests(QStringLiteral("/echo/user/.*"))) {
        byLeaf.insert(request[QStringLiteral("path")].toString().section(QLatin1Char('/'), -1), request);
    }
    ASSERT_EQ(byLeaf.size(), 5);
    const QString host = QStringLiteral("Host");
    const QString auth = QStringLiteral("Authorization");
    const QString type = QStringLiteral("Content-Type");
    const QString length = QStringLiteral("Content-Length");
    // Set equality also rejects extra headers, so an unasked-for User-Agent or Authorization would
    // fail the plain fetch.
    EXPECT_EQ(HeaderNames(byLeaf[QStringLiteral("plain")]), QSet<QString>{host});
    EXPECT_EQ(HeaderNames(byLeaf[QStringLiteral("signed")]), (QSet<QString>{host, auth}));
    EXPECT_EQ(Header(byLeaf[QStringLiteral("signed")], "Authorization"), bearer);
    // The body is empty, yet the post still carries a type and a length.
    EXPECT_EQ(HeaderNames(byLeaf[QStringLiteral("post")]), (QSet<QString>{host, auth, type, length}));
    EXPECT_EQ(HeaderNames(byLeaf[QStringLiteral("put")]), (QSet<QString>{host, type, length}));
    EXPECT_FALSE(HeaderNames(byLeaf[QStringLiteral("delete")]).contains(QStringLiteral("User-Agent")));
    EXPECT_EQ(Header(byLeaf[QStringLiteral("delete")], "Authorization"), bearer);

    // Fetches leave the URL to the client's own encoding; updates escape it themselves: on the wire
    // both arrive with the blank as %20.
    for (const char* leaf : {"plain", "signed", "post", "put", "delete"}) {
        EXPECT_EQ(byLeaf[QLatin1String(leaf)][QStringLiteral("target")].toString(),
                  QStringLiteral("/echo/user/my%20item/") + QLatin1String(leaf));
    }
    EXPECT_EQ(byLeaf[QStringLiteral("post")][QStringLiteral("body")].toString(), QString());
    EXPECT_EQ(postReply[QStringLiteral("method")].toString(), QStringLiteral("POST"));
    // The ½ takes two bytes in UTF-8, so this also checks that the body's encoding survives the
    // trip.
    EXPECT_EQ(byLeaf[QStringLiteral("put")][QStringLiteral("body")].toString(),
              QStringLiteral("position=12½"));
    EXPECT_EQ(Header(byLeaf[QStringLiteral("put")], "Content-Type"),
              QStringLiteral("application/x-www-form-urlencoded"));
    EXPECT_EQ(byLeaf[QStringLiteral("delete")][QStringLiteral("body")].toString(), QString());
}

}  // namespace
}  // namespace rewinda::data
