/*
 * Runs the XML and text request maker, in its UWP form, against a scripted transport. Requests are
 * answered from scripts while the test pumps the event loop, and an inherited log records error
 * announcements and failure callbacks in the order they happen. The tests cover which failures are
 * sent again, who is told about them, which headers and bodies go out, and how addresses are
 * escaped. Fetches and updates differ on that last point: updates escape what needs it, while
 * fetches send the address as given.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <typeindex>

#include "data/foundation/Localization.h"
#include "data/foundation/net/NavigateToErrorMessage.h"
#include "data/foundation/net/UwpVelmoraNetworkRequestMaker.h"
#include "platform/mvvm/Messenger.h"
#include "support/EventLoop.h"
#include "support/FakeHttpTransport.h"
#include "support/RequestFailureLog.h"

namespace rewinda::data {
namespace {

using platform::net::HttpFailureKind;
using platform::net::HttpHeader;
using platform::net::HttpHeaders;
using platform::net::HttpMethod;
using testing::FailureCallbackRan;
using testing::FakeHttpTransport;
using testing::FakeReply;
using testing::PumpUntil;

// The maker announces errors through the messenger of the inherited log, which is constructed
// before the members and so is ready for the constructor.
class VelmoraNetworkRequestMakerTest : public ::testing::Test, protected testing::RequestFailureLog {
protected:
    VelmoraNetworkRequestMakerTest()
        : transport(std::make_shared<FakeHttpTransport>()),
          maker(transport, std::make_shared<platform::system::QtDispatcher>(), messenger) {}

    // Runs the event loop until the transport owes no more completions, so that request counts are
    // taken after the work in flight has ended.
    void PumpUntilSettled() {
        PumpUntil([this] { return transport->PendingCompletions() == 0; });
    }

    // Declared ahead of the maker because members are initialised in that order and the maker is
    // built from it.
    std::shared_ptr<FakeHttpTransport> transport;
    UwpVelmoraNetworkRequestMaker maker;
    const QUrl feed{QStringLiteral("http://cms.test/pmlsd/atoz.atom")};
};

TEST_F(VelmoraNetworkRequestMakerTest, StatusFailuresAreSentThreeTimesThenAnnouncedThenReported) {
    struct Case {
        int status;
        const char* titleKey;
        const char* messageKey;
    };
    // Both statuses are sent three times, but the prompt differs: 404 is announced as missing
    // content, 503 as a server error.
    for (const Case c :
         {Case{503, "ErrorPromptServerErrorTitle", "ErrorPromptServerErrorMessage"},
          Case{404, "ErrorPromptContentNotFoundTitle", "ErrorPromptContentNotFoundErrorMessage"}}) {
        SCOPED_TRACE(c.status);
        // Starts the log afresh, since the failure left by the first status would end the second
        // wait at once.
        recorder.Clear();
        const QUrl url(QStringLiteral("http://cms.test/status/%1").arg(c.status));
        transport->Script(url, {FakeReply::Status(c.status)});
        bool resultRan = false;
        maker.FetchXmlUrl(
            url, [&](const data::XmlDocument&) { resultRan = true; }, true, {}, RecordFailure());
        EXPECT_EQ(Failures(), 0) << "nothing may run inside the call";

        ASSERT_TRUE(PumpUntil([&] { return Failures() == 1; }));
        PumpUntilSettled();
        EXPECT_EQ(transport->RequestsTo(url).size(), 3u);
        EXPECT_FALSE(resultRan);
        // The announcement comes first and the failure callback second, so a callback can rely on
        // the message having gone out.
        EXPECT_EQ(recorder.Order(),
                  (std::vector<std::type_index>{typeid(NavigateToErrorMessage), typeid(FailureCallbackRan)}));
        const auto data = recorder.Last<NavigateToErrorMessage>()->Data();
        EXPECT_EQ(data->Title(), Localization::GetByLocalizationKey(QString::fromLatin1(c.titleKey)));
        EXPECT_EQ(data->Message(), Localization::GetByLocalizationKey(QString::fromLatin1(c.messageKey)));
        // Guards the two comparisons above: if the lookup gave empty text for a key, both sides
        // would be empty and still match.
        EXPECT_FALSE(data->Title().isEmpty());
        EXPECT_EQ(data->WebRequestUri(), url);
        EXPECT_FALSE(data->BackActionValue().has_value());
        const auto* web = ErrorAs<WebException>(lastError);
        ASSERT_NE(web, nullptr);
        EXPECT_EQ(web->StatusCode(), c.status);
        // The announcement and the failure callback must carry the same error.
        EXPECT_EQ(data->Exception(), lastError);
    }
}

TEST_F(VelmoraNetworkRequestMakerTest, ConnectionFailureThenSuccessDeliversTheDocument) {
    // The replies are used in turn: the reset connection answers the first send, the document the
    // second. A failure that is made good is neither announced nor reported.
    transport->Script(feed,
                      {FakeReply::Fail(HttpFailureKind::ConnectionReset),
                       FakeReply::Ok(QByteArrayLiteral("<feed xmlns=\"http://www.w3.org/2005/Atom\"/>"))});
    // Stays null until the document arrives, which is what the wait below looks for.
    QString root;
    maker.FetchXmlUrl(
        feed, [&](const data::XmlDocument& document) { root = document.documentElement().localName(); }, true,
        {}, RecordFailure());
    ASSERT_TRUE(PumpUntil([&] { return !root.isNull(); }));
    EXPECT_EQ(root, QStringLiteral("feed"));
    EXPECT_EQ(transport->RequestsTo(feed).size(), 2u);
    EXPECT_EQ(recorder.Total(), 0);
}

TEST_F(VelmoraNetworkRequestMakerTest, ReplyThatIsNotXmlIsRequestedOnce) {
    transport->Script(feed, {FakeReply::Ok(QByteArrayLiteral("{\"not\": \"xml\"}"))});
    maker.FetchXmlUrl(
        feed, [](const data::XmlDocument&) {}, true, {}, RecordFailure());
    ASSERT_TRUE(PumpUntil([&] { return Failures() == 1; }));
    // The reply did arrive, so it is not asked for again; sending is repeated for bad statuses and
    // broken connections. The JSON maker differs here and sends four times for an unreadable body.
    EXPECT_EQ(transport->RequestsTo(feed).size(), 1u);
    EXPECT_NE(ErrorAs<XmlException>(lastError), nullptr);
    EXPECT_EQ(recorder.Last<NavigateToErrorMessage>()->Data()->Title(),
              Localization::GetByLocalizationKey(QStringLiteral("ErrorPromptServerErrorTitle")));
}

TEST_F(VelmoraNetworkRequestMakerTest, ThrowingResultCallbackEndsTheRequestQuietly) {
    transport->Script(feed, {FakeReply::Ok(QByteArrayLiteral("<a/>"))});
    int runs = 0;
    maker.FetchXmlUrl(
        feed,
        [&](const data::XmlDocument&) {
            // Counted before the throw so that the wait can end. The exception stays out of the
            // failure path, and the request is over after one send.
            ++runs;
            throw InvalidOperationException(QStringLiteral("handler broke"));
        },
        true, {}, RecordFailure());
    ASSERT_TRUE(PumpUntil([&] { return runs == 1; }));
    // Leaves time for an unwanted second run or a late report to show up before the counts are
    // checked.
    testing::PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(transport->RequestsTo(feed).size(), 1u);
    EXPECT_EQ(recorder.Total(), 0) << "neither an announcement nor the failure callback";
}

TEST_F(VelmoraNetworkRequestMakerTest, WithoutTheFlagOnlyTheFailureCallbackRuns) {
    transport->Script(feed, {FakeReply::Status(500)});
    // The false turns the announcement off, but the failure callback still gets the error.
    maker.FetchXmlUrl(
        feed, [](const data::XmlDocument&) {}, false, {}, RecordFailure());
    ASSERT_TRUE(PumpUntil([&] { return Failures() == 1; }));
    EXPECT_EQ(recorder.Count<NavigateToErrorMessage>(), 0);
}

TEST_F(VelmoraNetworkRequestMakerTest, UrlThatCannotBeRequestedIsContentNotFoundWithoutSending) {
    const QUrl ftp(QStringLiteral("ftp://cms.test/feed.atom"));
    maker.FetchXmlUrl(
        ftp, [](const data::XmlDocument&) {}, true, {}, RecordFailure());
    // Even a refusal that needs no network is reported from the event loop and not inside the
    // call.
    EXPECT_EQ(Failures(), 0);
    ASSERT_TRUE(PumpUntil([&] { return Failures() == 1; }));
    EXPECT_TRUE(transport->Requests().empty());
    const auto data = recorder.Last<NavigateToErrorMessage>()->Data();
    EXPECT_EQ(data->Title(),
              Localization::GetByLocalizationKey(QStringLiteral("ErrorPromptContentNotFoundTitle")));
    // The refused address is kept in the announcement, unlike in the JSON maker, which leaves it
    // empty.
    EXPECT_EQ(data->WebRequestUri(), ftp);
}

TEST_F(VelmoraNetworkRequestMakerTest, HeadersFollowTheirValues) {
    struct Case {
        QString userAgent;
        QString token;
        QString auth;
        HttpHeaders expected;
    };
    const QString ua = QStringLiteral("User-Agent");
    const QString key = QStringLiteral("X-Qz-API-Key");
    const QString auth = QStringLiteral("Authorization");
    // Null and empty are not the same for the token. In the second row it is null and its header
    // is left out; in the third it is empty and the header goes out with an empty value. An empty
    // user agent or authorization leaves its header out in either case.
    const std::vector<Case> cases = {
        {QStringLiteral("uwp"),
         QStringLiteral("k1"),
         QStringLiteral("Bearer t"),
         {{ua, QStringLiteral("uwp")}, {key, QStringLiteral("k1")}, {auth, QStringLiteral("Bearer t")}}},
        {QString(), QString(), QString(), {}},
        {QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), {{key, QString()}}},
    };
    for (const Case& c : cases) {
        // The user agent is state of the maker and lasts from one request to the next, so it is
        // set again for each row.
        maker.SetUserAgent(c.userAgent);
        transport->Script(feed, {FakeReply::Ok(QByteArrayLiteral("<a/>"))});
        // The transport keeps the requests of earlier rows. In the third row this is 2, and the
        // count must then be 3.
        const std::size_t before = transport->Requests().size();
        bool done = false;
        maker.FetchXmlUrl(
            feed, [&](const data::XmlDocument&) { done = true; }, true, c.token, {}, c.auth);
        ASSERT_TRUE(PumpUntil([&] { return done; }));
        ASSERT_EQ(transport->Requests().size(), before + 1);
        EXPECT_EQ(transport->Requests().back().headers, c.expected);
    }
}

TEST_F(VelmoraNetworkRequestMakerTest, UpdatesEscapeTheUrlAndCarryTheirBodies) {
    transport->SetUnscripted(FakeReply::Ok(QByteArrayLiteral("<ok/>")));
    // The space and the lone percent sign both need escaping; the sent path must read
    // a%20b/100%25.
    const QUrl raw(QStringLiteral("http://cms.test/list/a b/100%"));
    // Strict mode takes the text as already escaped, so this side of the comparison is not
    // repaired by QUrl's tolerant parsing.
    const QUrl escaped(QStringLiteral("http://cms.test/list/a%20b/100%25"), QUrl::StrictMode);
    int completions = 0;
    maker.PostDataToUrl(
        QStringLiteral("name=Zoë"), raw, [&](const data::XmlDocument&) { ++completions; }, {}, true,
        QStringLiteral("Bearer x"));
    maker.PutDataToUrl(raw, [&] { ++completions; });
    maker.DeleteFromUrl(raw, [&] { ++completions; });
    ASSERT_TRUE(PumpUntil([&] { return completions == 3; }));

    const auto& requests = transport->Requests();
    ASSERT_EQ(requests.size(), 3u);
    const QString form = QStringLiteral("application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].method, HttpMethod::Post);
    EXPECT_EQ(requests[0].body, QStringLiteral("name=Zoë").toUtf8());
    // The user agent "uwp" is there without a call to SetUserAgent. The headers are compared as a
    // whole, so an additional one would fail the test too.
    EXPECT_EQ(requests[0].headers, (HttpHeaders{{QStringLiteral("User-Agent"), QStringLiteral("uwp")},
                                                {QStringLiteral("Authorization"), QStringLiteral("Bearer x")},
                                                {QStringLiteral("Content-Type"), form}}));
    EXPECT_EQ(requests[1].method, HttpMethod::Put);
    // No body was passed, yet the PUT carries the single character 0 and the form content type.
    // The DELETE below has no body at all.
    EXPECT_EQ(requests[1].body, QByteArrayLiteral("0"));
    EXPECT_EQ(platform::net::FindHeader(requests[1].headers, u"Content-Type"), form);
    EXPECT_EQ(requests[2].method, HttpMethod::Delete);
    EXPECT_FALSE(requests[2].body.has_value());
    for (const auto& request : requests) {
        EXPECT_EQ(request.url.toString(QUrl::FullyEncoded), escaped.toString(QUrl::FullyEncoded));
    }
}

TEST_F(VelmoraNetworkRequestMakerTest, UpdatesKeepEscapedDelimitersEscaped) {
    // A programme id such as "8/0800/001#001" travels escaped; unescaping it would cut the path at '#'.
    transport->SetUnscripted(FakeReply::Ok(QByteArrayLiteral("<ok/>")));
    // The escapes stand for characters that would otherwise be delimiters: %2F for a slash inside
    // one path segment, %23 for the hash and %26 for an ampersand inside a query value.
    const QUrl url(QStringLiteral("http://cms.test/list/8%2F0800%2F001%23001?x=a%26b"), QUrl::StrictMode);
    int completions = 0;
    maker.PutDataToUrl(url, [&] { ++completions; });
    maker.DeleteFromUrl(url, [&] { ++completions; });
    ASSERT_TRUE(PumpUntil([&] { return completions == 2; }));
    for (const auto& request : transport->Requests()) {
        // Compared fully encoded, because QUrl's default text form decodes some escapes and could
        // hide a change.
        EXPECT_EQ(request.url.toString(QUrl::FullyEncoded),
                  QStringLiteral("http://cms.test/list/8%2F0800%2F001%23001?x=a%26b"));
    }
}

TEST_F(VelmoraNetworkRequestMakerTest, FetchesLeaveTheUrlAlone) {
    // Here %25 is an escaped percent sign, so the text is a%20b escaped once more. Unescaping
    // would send a%20b and escaping again would send a%252520b; the fetch must do neither.
    const QUrl url(QStringLiteral("http://cms.test/search/a%2520b.atom"), QUrl::StrictMode);
    transport->Script(url, {FakeReply::Ok(QByteArrayLiteral("<a/>"))});
    bool done = false;
    maker.FetchXmlUrl(url, [&](const data::XmlDocument&) { done = true; });
    ASSERT_TRUE(PumpUntil([&] { return done; }));
    EXPECT_EQ(transport->Requests().back().url.toString(QUrl::FullyEncoded),
              QStringLiteral("http://cms.test/search/a%2520b.atom"));
}

TEST_F(VelmoraNetworkRequestMakerTest, StringFetchDecodesAndAnnouncesFailuresWithoutCallback) {
    const QUrl time(QStringLiteral("http://cms.test/currentTime.json"));
    // The literal is in two pieces because a hex escape takes in all the hex digits that follow,
    // and the 12 would otherwise become part of \xBF. The three bytes of the mark are dropped from
    // the text, and the last three decode to the euro sign.
    transport->Script(time, {FakeReply::Ok(QByteArrayLiteral("\xEF\xBB\xBF"
                                                             "12:00 \xE2\x82\xAC"))});
    QString text;
    maker.FetchStringUrl(time, [&](const QString& value) { text = value; });
    ASSERT_TRUE(PumpUntil([&] { return !text.isNull(); }));
    EXPECT_EQ(text, QStringLiteral("12:00 €"));

    const QUrl broken(QStringLiteral("http://cms.test/broken.txt"));
    transport->Script(broken, {FakeReply::Status(500)});
    // Neither a flag nor a failure callback is given, so the announcement is the sole sign of the
    // error. A text fetch is also sent once, where an XML fetch would try a status 500 three
    // times.
    maker.FetchStringUrl(broken, [&](const QString&) { FAIL(); });
    ASSERT_TRUE(PumpUntil([&] { return recorder.Count<NavigateToErrorMessage>() == 1; }));
    EXPECT_EQ(transport->RequestsTo(broken).size(), 1u);
    EXPECT_EQ(recorder.Last<NavigateToErrorMessage>()->Data()->WebRequestUri(), broken);

    // A scheme that cannot be requested is thrown straight at the caller here; FetchXmlUrl reports
    // it through its failure callback.
    EXPECT_THROW(maker.FetchStringUrl(QUrl(QStringLiteral("file:///etc/passwd")), [](const QString&) {}),
                 NotSupportedException);
}

TEST_F(VelmoraNetworkRequestMakerTest, PingSendsNoHeadersAndSwallowsEverything) {
    // Cannot be requested, but a ping neither throws nor reports. Just the second ping reaches the
    // transport.
    maker.PingUrlFireAndForget(QUrl(QStringLiteral("ftp://cms.test/ping")));
    maker.PingUrlFireAndForget(feed);
    PumpUntilSettled();
    ASSERT_EQ(transport->Requests().size(), 1u);
    // Not even the user agent goes along, though this maker adds one to a POST by default.
    EXPECT_TRUE(transport->Requests().front().headers.isEmpty());
    EXPECT_EQ(recorder.Total(), 0);
}

}  // namespace
}  // namespace rewinda::data
