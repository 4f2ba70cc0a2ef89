/*
 * Runs the JSON request maker against a scripted transport and pumps the event loop until its
 * callbacks arrive. The fixture inherits a log that records announcements and failure callbacks in
 * one sequence, so both their number and their order can be checked. A test usually scripts
 * replies for a URL, issues the request, pumps, and then compares what the transport was asked to
 * send. Between them the tests separate fetches, which are repeated after a failure, from a POST,
 * which is sent once.
 */
#include <gtest/gtest.h>

#include <QJsonArray>

#include <typeindex>

#include "data/foundation/Localization.h"
#include "data/foundation/net/NavigateToErrorMessage.h"
#include "data/foundation/net/VelmoraJsonRequestMaker.h"
#include "data/foundation/net/WebExceptionRetryPolicy.h"
#include "platform/mvvm/Messenger.h"
#include "support/EventLoop.h"
#include "support/FakeHttpTransport.h"
#include "support/RequestFailureLog.h"

namespace rewinda::data {
namespace {

using platform::net::FindHeader;
using platform::net::HttpFailureKind;
using platform::net::HttpMethod;
using testing::FailureCallbackRan;
using testing::FakeHttpTransport;
using testing::FakeReply;
using testing::PumpUntil;

// The messenger given to the maker comes from the inherited log. Base classes are built before
// members, so it exists by the time the maker is constructed.
class VelmoraJsonRequestMakerTest : public ::testing::Test, protected testing::RequestFailureLog {
protected:
    VelmoraJsonRequestMakerTest()
        : transport(std::make_shared<FakeHttpTransport>()),
          maker(std::make_shared<WebExceptionRetryPolicy>(), transport,
                std::make_shared<platform::system::QtDispatcher>(), messenger) {}

    // Has to be declared before the maker, whose constructor argument it is.
    std::shared_ptr<FakeHttpTransport> transport;
    VelmoraJsonRequestMaker maker;
    const QUrl home{QStringLiteral("http://gateway.test/home")};
};

TEST(WebExceptionRetryPolicyTest, RunsAtMostFourAttempts) {
    WebExceptionRetryPolicy policy;
    int attempts = 0;
    std::vector<bool> answers;
    // Calling notifyFailure runs the next attempt inside the current one, and it returns true if
    // there was one. The fourth attempt gets false and stores it first; then the third, second and
    // first return in turn and store true, giving {false, true, true, true}.
    policy.Execute([&](NotifyFailure notifyFailure) {
        ++attempts;
        answers.push_back(notifyFailure());
    });
    EXPECT_EQ(attempts, 4);
    EXPECT_EQ(answers, (std::vector<bool>{false, true, true, true})) << "innermost attempt answers first";
}

TEST_F(VelmoraJsonRequestMakerTest, FailuresAreRetriedFourTimesInAllThenAnnouncedThenReported) {
    struct Case {
        const char* name;
        FakeReply reply;
    };
    // The last two replies arrive with a good status but are unusable: a valid JSON array where an
    // object is needed, and text that is not JSON. They are repeated just like a bad status or a
    // refused connection.
    const std::vector<Case> cases = {
        {"status 500", FakeReply::Status(500)},
        {"connection refused", FakeReply::Fail(HttpFailureKind::ConnectionRefused)},
        {"array at the top", FakeReply::Ok(QByteArrayLiteral("[{\"a\": 1}]"))},
        {"not json", FakeReply::Ok(QByteArrayLiteral("<html/>"))},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Entries of the previous case would otherwise satisfy the wait below before this request
        // had failed.
        recorder.Clear();
        // A URL of its own per case keeps the request count below from including earlier cases.
        const QUrl url(QStringLiteral("http://gateway.test/fail/%1").arg(index++));
        // One scripted reply serves all four sends.
        transport->Script(url, {c.reply});
        maker.FetchJsonUrl(
            url, [](const QJsonObject&) { FAIL(); }, true, RecordFailure());
        // Failures are reported from the event loop, not inside the call, so a caller can finish
        // its own set-up first.
        EXPECT_EQ(Failures(), 0);
        ASSERT_TRUE(PumpUntil([&] { return Failures() == 1; }));
        // Pumps on for a moment so that a fifth send or a second report would have time to show.
        testing::PumpFor(std::chrono::milliseconds(20));
        EXPECT_EQ(transport->RequestsTo(url).size(), 4u);
        EXPECT_EQ(Failures(), 1);
        EXPECT_EQ(recorder.Order(),
                  (std::vector<std::type_index>{typeid(NavigateToErrorMessage), typeid(FailureCallbackRan)}));
        const auto data = recorder.Last<NavigateToErrorMessage>()->Data();
        EXPECT_EQ(data->Title(),
                  Localization::GetByLocalizationKey(QStringLiteral("ErrorPromptServerErrorTitle")));
        EXPECT_EQ(data->WebRequestUri(), url);
    }
}

TEST_F(VelmoraJsonRequestMakerTest, ThirdAttemptSucceeds) {
    // A bad status and a timeout use up two attempts and the third brings the object. Failures
    // that a later attempt makes good leave no trace in the log.
    transport->Script(home, {FakeReply::Status(502), FakeReply::Fail(HttpFailureKind::Timeout),
                             FakeReply::Ok(QByteArrayLiteral("{\"slices\": [1, 2]}"))});
    int results = 0;
    QJsonObject received;
    maker.FetchJsonUrl(
        home,
        [&](const QJsonObject& json) {
            ++results;
            received = json;
        },
        true, RecordFailure());
    ASSERT_TRUE(PumpUntil([&] { return results == 1; }));
    testing::PumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(results, 1);
    EXPECT_EQ(received.value(QStringLiteral("slices")).toArray().size(), 2);
    EXPECT_EQ(transport->RequestsTo(home).size(), 3u);
    EXPECT_EQ(recorder.Total(), 0);
}

TEST_F(VelmoraJsonRequestMakerTest, ThrowingResultCallbackIsNotRetried) {
    transport->Script(home, {FakeReply::Ok(QByteArrayLiteral("{}"))});
    int runs = 0;
    maker.FetchJsonUrl(
        home,
        [&](const QJsonObject&) {
            // Counted before the throw, so the wait below can end. An exception from the handler
            // is not a failed request: there is no second send, no announcement and no failure
            // callback.
            ++runs;
            throw FormatException();
        },
        true, RecordFailure());
    ASSERT_TRUE(PumpUntil([&] { return runs == 1; }));
    testing::PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(transport->RequestsTo(home).size(), 1u);
    EXPECT_EQ(recorder.Total(), 0);
}

TEST_F(VelmoraJsonRequestMakerTest, PostIsSentOnceAndFailsAtOnce) {
    const QUrl token(QStringLiteral("http://gateway.test/token"));
    transport->Script(token, {FakeReply::Status(401, QByteArrayLiteral("{\"error\":\"invalid_grant\"}"))});
    maker.PostDataToUrl(
        QStringLiteral("grant_type=refresh_token"), token, [](const QJsonObject&) { FAIL(); },
        RecordFailure(), false);
    ASSERT_TRUE(PumpUntil([&] { return Failures() == 1; }));
    // One send, where a failing fetch gets four.
    EXPECT_EQ(transport->RequestsTo(token).size(), 1u);
    EXPECT_EQ(recorder.Count<NavigateToErrorMessage>(), 0);
    // The error keeps the status and the raw body, so a caller can tell a refused token
    // ("invalid_grant") from other failures.
    const auto* web = ErrorAs<WebException>(lastError);
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->StatusCode(), 401);
    EXPECT_EQ(web->ResponseBody(), QByteArrayLiteral("{\"error\":\"invalid_grant\"}"));
}

TEST_F(VelmoraJsonRequestMakerTest, RequestsCarryOnlyTheHeadersAskedFor) {
    // Answers URLs that have no script of their own, so five different requests can share one
    // reply.
    transport->SetUnscripted(FakeReply::Ok(QByteArrayLiteral("{}")));
    const QUrl raw(QStringLiteral("http://gateway.test/list/my item"));
    const QString escaped = QStringLiteral("http://gateway.test/list/my%20item");
    int done = 0;
    // A null authorization here and an empty one in the next call both mean that no header is
    // sent.
    maker.FetchJsonUrl(
        raw, [&](const QJsonObject&) { ++done; }, true, {}, QString());
    maker.FetchJsonUrl(
        raw, [&](const QJsonObject&) { ++done; }, true, {}, QStringLiteral(""));
    maker.PostDataToUrl(
        QString(), raw, [&](const QJsonObject&) { ++done; }, {}, true, QStringLiteral("Bearer a"));
    maker.PutDataToUrl(QStringLiteral("position=12½"), raw, [&] { ++done; });
    maker.DeleteFromUrl(
        raw, [&] { ++done; }, {}, true, QStringLiteral("Bearer a"));
    ASSERT_TRUE(PumpUntil([&] { return done == 5; }));

    // Requests are listed in the order of the calls: two fetches, then POST, PUT and DELETE.
    const auto& r = transport->Requests();
    ASSERT_EQ(r.size(), 5u);
    for (const auto& request : r) {
        EXPECT_TRUE(FindHeader(request.headers, u"User-Agent").isNull());
    }
    EXPECT_TRUE(r[0].headers.isEmpty());
    EXPECT_TRUE(r[1].headers.isEmpty());
    EXPECT_EQ(r[0].url.toString(QUrl::FullyEncoded), raw.toString(QUrl::FullyEncoded));

    EXPECT_EQ(r[2].method, HttpMethod::Post);
    // A null text still gives the POST a body, present but empty, whereas the DELETE below has
    // none at all.
    EXPECT_EQ(r[2].body, QByteArray());
    EXPECT_EQ(FindHeader(r[2].headers, u"Authorization"), QStringLiteral("Bearer a"));
    EXPECT_EQ(FindHeader(r[2].headers, u"Content-Type"), QStringLiteral("application/x-www-form-urlencoded"));
    EXPECT_EQ(r[3].method, HttpMethod::Put);
    // The body travels as UTF-8: the 12 characters of "position=12½" become 13 bytes, as ½ takes
    // two.
    EXPECT_EQ(r[3].body, QStringLiteral("position=12½").toUtf8());
    EXPECT_TRUE(FindHeader(r[3].headers, u"Authorization").isNull());
    EXPECT_EQ(r[4].method, HttpMethod::Delete);
    EXPECT_FALSE(r[4].body.has_value());
    // Starts at 2 because the updates are compared with the escaped text, in which the space is
    // %20.
    for (int i = 2; i < 5; ++i) {
        EXPECT_EQ(r[i].url.toString(QUrl::FullyEncoded), escaped);
    }
}

TEST_F(VelmoraJsonRequestMakerTest, UrlThatCannotBeRequestedFailsWithoutSending) {
    const QUrl bad(QStringLiteral("gopher://gateway.test/home"));
    maker.FetchJsonUrl(
        bad, [](const QJsonObject&) { FAIL(); }, true, RecordFailure());
    EXPECT_EQ(Failures(), 0);
    ASSERT_TRUE(PumpUntil([&] { return Failures() == 1; }));
    EXPECT_TRUE(transport->Requests().empty());
    // The announcement carries an empty address here, not the refused one.
    EXPECT_TRUE(recorder.Last<NavigateToErrorMessage>()->Data()->WebRequestUri().isEmpty());
    // DELETE refuses the same address by throwing at the caller, while the fetch above reports it
    // later through its callback.
    EXPECT_THROW(maker.DeleteFromUrl(bad, [] {}), NotSupportedException);
}

}  // namespace
}  // namespace rewinda::data
