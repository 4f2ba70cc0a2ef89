/*
 * Runs the XML request maker against the stub server and checks what is retried, what is reported
 * and what goes over the wire. A fetch is started, the event loop is pumped until a callback has
 * left its mark, and the stub's record of requests is compared with the expectation. Failures
 * reach the fixture through RecordFailure(), which feeds the failure count, the message order and
 * the last error. Rounds that reuse a path depend on the stub's reset, since their request counts
 * must start from zero.
 */
#include <gtest/gtest.h>

#include <typeindex>

#include "RequestStubFixture.h"
#include "data/cms/config/QzEnvironment.h"
#include "data/cms/config/VelmoraServiceKeys.h"
#include "data/foundation/Localization.h"
#include "data/foundation/net/UwpVelmoraNetworkRequestMaker.h"
#include "support/EventLoop.h"

namespace rewinda::data {
namespace {

using testing::FailureCallbackRan;
using testing::PumpFor;
using testing::PumpUntil;

// Takes the expected wording from the same localization table as the application, so a changed
// text does not break the tests.
QString Text(const char* key) {
    return Localization::GetByLocalizationKey(QString::fromLatin1(key));
}

class XmlRequestMakerStubTest : public testing::RequestStubFixture {
protected:
    // Looked up on each call and not kept in a member, because members are initialised before
    // SetUp() has installed the stub deployment.
    QString CatalogueKey() const {
        return VelmoraServiceKeys::GetServiceKeyForEnvironment(QzEnvironment::PROD);
    }

    UwpVelmoraNetworkRequestMaker maker{http, dispatcher, messenger};
};

// Both statuses get three sends, one message and one callback. They differ in the wording: a 404
// speaks of content that was not found, a 503 of a server error.
TEST_F(XmlRequestMakerStubTest, StatusFailuresAreSentThriceThenAnnouncedThenReported) {
    struct Case {
        int status;
        const char* titleKey;
        const char* messageKey;
    };
    for (const Case c :
         {Case{503, "ErrorPromptServerErrorTitle", "ErrorPromptServerErrorMessage"},
          Case{404, "ErrorPromptContentNotFoundTitle", "ErrorPromptContentNotFoundErrorMessage"}}) {
        SCOPED_TRACE(c.status);
        ASSERT_TRUE(Stub().Reset());
        // Leaves only this round's events for the order check below.
        recorder.Clear();
        const QString path = QStringLiteral("/echo/pmlsd/status-%1.xml").arg(c.status);
        ASSERT_TRUE(Stub().AddFault({{QStringLiteral("path"), path}, {QStringLiteral("status"), c.status}}));
        const QUrl url = Stub().Url(path);
        bool resultRan = false;
        maker.FetchXmlUrl(
            url, [&](const data::XmlDocument&) { resultRan = true; }, true, CatalogueKey(), RecordFailure());

        ASSERT_TRUE(PumpUntil([&] { return Failures() == 1; }));
        // Leaves time for a fourth send to show up before the requests are counted.
        PumpFor(std::chrono::milliseconds(100));
        const QJsonArray requests = Stub().Requests(path);
        EXPECT_EQ(requests.size(), 3);
        for (const QJsonValue& request : requests) {
            EXPECT_EQ(request[QStringLiteral("method")].toString(), QStringLiteral("GET"));
            // The stub records the status it answered with, so this proves that the fault met each
            // of the three sends.
            EXPECT_EQ(request[QStringLiteral("status")].toInt(), c.status);
        }
        EXPECT_FALSE(resultRan);
        EXPECT_EQ(recorder.Order(),
                  (std::vector<std::type_index>{typeid(NavigateToErrorMessage), typeid(FailureCallbackRan)}));
        const auto data = recorder.Last<NavigateToErrorMessage>()->Data();
        EXPECT_EQ(data->Title(), Text(c.titleKey));
        EXPECT_EQ(data->Message(), Text(c.messageKey));
        EXPECT_EQ(data->WebRequestUri(), url);
        const auto* web = ErrorAs<WebException>(lastError);
        // The pointer is dereferenced on the next line, so a wrong error type has to end the test
        // here.
        ASSERT_NE(web, nullptr);
        EXPECT_EQ(web->StatusCode(), c.status);
    }
}

TEST_F(XmlRequestMakerStubTest, ServerThatRecoversDeliversTheDocumentQuietly) {
    const QString path = QStringLiteral("/echo/pmlsd/recovers.xml");
    // Two sends are answered with 503 and the third gets through, which adds up to the three
    // requests expected below.
    ASSERT_TRUE(Stub().AddFault(
        {{QStringLiteral("path"), path}, {QStringLiteral("status"), 503}, {QStringLiteral("count"), 2}}));
    // A null string doubles as the sign that no document has arrived yet; the pump waits for it to
    // change.
    QString echoedPath;
    maker.FetchXmlUrl(
        Stub().Url(path),
        [&](const data::XmlDocument& document) {
            echoedPath = document.documentElement().attribute(QStringLiteral("path"));
        },
        true, CatalogueKey(), RecordFailure());
    ASSERT_TRUE(PumpUntil([&] { return !echoedPath.isNull(); }));
    EXPECT_EQ(echoedPath, path);
    EXPECT_EQ(Stub().Requests(path).size(), 3);
    EXPECT_EQ(recorder.Total(), 0);
}

// A reply that arrives whole but cannot be parsed is final after one send, while a connection lost
// in mid-body is tried three times. The JSON maker differs here: it sends again even after a body
// of the wrong shape.
TEST_F(XmlRequestMakerStubTest, BrokenRepliesAreResentOnlyWhenTheTransferFailed) {
    struct Case {
        const char* name;
        QJsonObject fault;
        // How many requests the stub must have seen, the first one included.
        int sends;
        // True expects an XmlException and no WebException, false the reverse.
        bool parseError;
    };
    const Case cases[] = {
        {"json instead of xml",
         {{QStringLiteral("body"), QStringLiteral("{\"not\": \"xml\"}")},
          {QStringLiteral("contentType"), QStringLiteral("application/json")}},
         1,
         true},
        {"malformed xml", {{QStringLiteral("malformed"), true}}, 1, true},
        {"connection dropped mid-body", {{QStringLiteral("dropConnection"), true}}, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Stub().Reset());
        recorder.Clear();
        lastError.reset();
        const QString path = QStringLiteral("/echo/pmlsd/broken.xml");
        QJsonObject fault = c.fault;
        fault.insert(QStringLiteral("path"), path);
        ASSERT_TRUE(Stub().AddFault(fault));
        bool resultRan = false;
        maker.FetchXmlUrl(
            Stub().Url(path), [&](const data::XmlDocument&) { resultRan = true; }, true, CatalogueKey(),
            RecordFailure());
        ASSERT_TRUE(PumpUntil([&] { return Failures() == 1; }));
        PumpFor(std::chrono::milliseconds(100));
        EXPECT_FALSE(resultRan);
        EXPECT_EQ(Stub().Requests(path).size(), c.sends);
        EXPECT_EQ(ErrorAs<XmlException>(lastError) != nullptr, c.parseError);
        EXPECT_EQ(ErrorAs<WebException>(lastError) != nullptr, !c.parseError);
        // One message per fetch, however many sends it took. As an assertion it also keeps the
        // next line from reading a message that was never recorded.
        ASSERT_EQ(recorder.Count<NavigateToErrorMessage>(), 1);
        EXPECT_EQ(recorder.Last<NavigateToErrorMessage>()->Data()->Title(),
                  Text("ErrorPromptServerErrorTitle"));
    }
}

// The header set must match exactly. A key or authorization that is given adds its header, and an
// empty one leaves the header out altogether instead of sending it blank.
TEST_F(XmlRequestMakerStubTest, RequestsCarryExactlyTheHeadersAskedFor) {
    // Comes with each request, whatever the caller passes.
    const QSet<QString> wire{QStringLiteral("Host")};
    struct Case {
        const char* name;
        QString token;
        QString auth;
        QSet<QString> extra;
    };
    const Case cases[] = {
        {"catalogue feed", CatalogueKey(), QString(), {QStringLiteral("X-Qz-API-Key")}},
        {"with authorization",
         CatalogueKey(),
         QStringLiteral("Bearer t0k"),
         {QStringLiteral("X-Qz-API-Key"), QStringLiteral("Authorization")}},
        {"no key (a stub environment)", QString(), QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Stub().Reset());
        const QString path = QStringLiteral("/echo/pmlsd/atoz.xml");
        bool done = false;
        // No failure callback is passed, so a failed fetch would show up as a time-out of the pump
        // below.
        maker.FetchXmlUrl(
            Stub().Url(path), [&](const data::XmlDocument&) { done = true; }, true, c.token, {}, c.auth);
        ASSERT_TRUE(PumpUntil([&] { return done; }));
        const QJsonArray requests = Stub().Requests(path);
        ASSERT_EQ(requests.size(), 1);
        // User-Agent is expected even without key or authorization; the JSON maker's plain fetch
        // goes out without it.
        EXPECT_EQ(HeaderNames(requests[0]), wire + QSet<QString>{QStringLiteral("User-Agent")} + c.extra);
        EXPECT_EQ(Header(requests[0], "User-Agent"), QStringLiteral("uwp"));
        // In the case without a key there is no such header to compare.
        if (!c.token.isEmpty()) {
            EXPECT_EQ(Header(requests[0], "X-Qz-API-Key"), c.token);
        }
        if (!c.auth.isEmpty()) {
            EXPECT_EQ(Header(requests[0], "Authorization"), c.auth);
        }
    }
}

// Updates escape the URL themselves: the blank goes out as %20 and the bare percent sign as %25.
TEST_F(XmlRequestMakerStubTest, UpdatesReachTheServerEscapedWithTheirBodies) {
    const QUrl raw(Stub().BaseUrl() + QStringLiteral("/echo/list/my item/100%"));
    int completions = 0;
    maker.PostDataToUrl(
        QStringLiteral("name=Zoë"), QUrl(raw.toString() + QStringLiteral(".xml")),
        [&](const data::XmlDocument&) { ++completions; }, RecordFailure(), true, QStringLiteral("Bearer x"));
    // Each call is awaited before the next one starts, so requests[0] to requests[2] are known to
    // be the POST, the PUT and the DELETE.
    ASSERT_TRUE(PumpUntil([&] { return completions == 1; }));
    maker.PutDataToUrl(
        raw, [&] { ++completions; }, RecordFailure());
    ASSERT_TRUE(PumpUntil([&] { return completions == 2; }));
    maker.DeleteFromUrl(
        raw, [&] { ++completions; }, RecordFailure());
    ASSERT_TRUE(PumpUntil([&] { return completions == 3; }));
    EXPECT_EQ(Failures(), 0);

    const QJsonArray requests = Stub().Requests(QStringLiteral("/echo/list/.*"));
    ASSERT_EQ(requests.size(), 3);
    const QString form = QStringLiteral("application/x-www-form-urlencoded");
    const QJsonValue post = requests[0];
    EXPECT_EQ(post[QStringLiteral("method")].toString(), QStringLiteral("POST"));
    // The target is the text as sent and the path its decoded form, so the pair shows that the URL
    // was escaped exactly once: 100% became 100%25 and decodes back to 100%.
    EXPECT_EQ(post[QStringLiteral("target")].toString(), QStringLiteral("/echo/list/my%20item/100%25.xml"));
    EXPECT_EQ(post[QStringLiteral("path")].toString(), QStringLiteral("/echo/list/my item/100%.xml"));
    EXPECT_EQ(post[QStringLiteral("body")].toString(), QStringLiteral("name=Zoë"));
    EXPECT_EQ(
        HeaderNames(post),
        (QSet<QString>{QStringLiteral("Host"), QStringLiteral("User-Agent"), QStringLiteral("Authorization"),
                       QStringLiteral("Content-Type"), QStringLiteral("Content-Length")}));
    EXPECT_EQ(Header(post, "Content-Type"), form);
    // The length counts bytes, not characters: "name=Zoë" has 8 characters but 9 bytes in UTF-8,
    // and 8 would cut off the body.
    EXPECT_EQ(Header(post, "Content-Length"), QString::number(QStringLiteral("name=Zoë").toUtf8().size()));

    const QJsonValue put = requests[1];
    EXPECT_EQ(put[QStringLiteral("method")].toString(), QStringLiteral("PUT"));
    EXPECT_EQ(put[QStringLiteral("target")].toString(), QStringLiteral("/echo/list/my%20item/100%25"));
    // The caller passes no body to this PUT, yet "0" is sent in its place, with the form content
    // type.
    EXPECT_EQ(put[QStringLiteral("body")].toString(), QStringLiteral("0"));
    EXPECT_EQ(Header(put, "Content-Type"), form);

    const QJsonValue del = requests[2];
    EXPECT_EQ(del[QStringLiteral("method")].toString(), QStringLiteral("DELETE"));
    EXPECT_EQ(del[QStringLiteral("target")].toString(), QStringLiteral("/echo/list/my%20item/100%25"));
    EXPECT_EQ(del[QStringLiteral("body")].toString(), QString());
}

// A fetch, unlike an update, must not escape again. The server decodes %2520 once and sees %20;
// escaped a second time it would be %252520 on the wire, and decoded beforehand the server would
// see a blank.
TEST_F(XmlRequestMakerStubTest, FetchSendsAnEncodedUrlAsItStands) {
    // Strict mode takes the text as already encoded and does not try to repair percent signs.
    const QUrl url(Stub().BaseUrl() + QStringLiteral("/echo/search/a%2520b.xml"), QUrl::StrictMode);
    QString echoedPath;
    maker.FetchXmlUrl(url, [&](const data::XmlDocument& document) {
        echoedPath = document.documentElement().attribute(QStringLiteral("path"));
    });
    ASSERT_TRUE(PumpUntil([&] { return !echoedPath.isNull(); }));
    EXPECT_EQ(echoedPath, QStringLiteral("/echo/search/a%20b.xml"));
    EXPECT_EQ(Stub().Requests(QStringLiteral("/echo/search/.*"))[0][QStringLiteral("target")].toString(),
              QStringLiteral("/echo/search/a%2520b.xml"));
}

}  // namespace
}  // namespace rewinda::data
