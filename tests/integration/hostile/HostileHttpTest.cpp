/*
 * Drives sign-in, configuration, feed, home page and raw HTTP calls against loopback servers that
 * redirect, drop a reused connection or send a body without end. Each test points an address at a
 * HostileServer, starts a call and pumps the event loop until a callback or the server's log shows
 * the outcome, then compares what was reported with what the servers logged. The service addresses
 * are static settings that outlast a test, so SetUp sets the token address afresh.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "HostileServer.h"
#include "data/cms/config/UwpApplicationConfigurationDataProvider.h"
#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/cms/config/VelmoraServiceKeys.h"
#include "data/foundation/IDateTimeService.h"
#include "data/foundation/IoC.h"
#include "data/foundation/net/UwpVelmoraNetworkRequestMaker.h"
#include "data/foundation/net/VelmoraJsonRequestMaker.h"
#include "data/foundation/net/WebExceptionRetryPolicy.h"
#include "data/gateway/HomePageService.h"
#include "data/gateway/SignInService.h"
#include "data/gateway/TokenService.h"
#include "integration/requests/RequestStubFixture.h"
#include "support/EventLoop.h"

namespace rewinda::data {
namespace {

using namespace Qt::StringLiterals;
using platform::net::HttpFailureKind;
using platform::net::HttpMethod;
using platform::net::HttpRequest;
using platform::net::HttpResult;
using testing::HostileServer;
using testing::PumpFor;
using testing::PumpUntil;

// A clock without a server offset: server time is the machine's own UTC, and an update reports
// completion before the call returns, so nothing has to be pumped for it.
class UtcDateTimeService final : public IDateTimeService {
public:
    DateTime Now() const override { return DateTime::FromQDateTime(QDateTime::currentDateTime()); }
    DateTime UtcNow() const override { return DateTime::FromQDateTime(QDateTime::currentDateTimeUtc()); }
    DateTime ServerNow() const override { return UtcNow(); }
    void UpdateServerTimeAsync(std::function<void()> completed) override { completed(); }
};

HostileServer::Plan RedirectTo(const QUrl& target, int status) {
    HostileServer::Plan plan;
    plan.behaviour = HostileServer::Behaviour::Redirect;
    plan.status = status;
    plan.location = target.toString().toStdString();
    return plan;
}

// The status applies to the first request on a connection, as later ones get no answer. With 503,
// a first request sees a server error and a second on that connection sees a drop.
HostileServer::Plan DropReused(int status = 200) {
    HostileServer::Plan plan;
    plan.behaviour = HostileServer::Behaviour::DropReused;
    plan.status = status;
    return plan;
}

// The real request makers and HTTP client against servers that redirect, drop kept-alive connections
// or never stop sending; the stub is the honest service a redirect points at.
class HostileHttpTest : public testing::RequestStubFixture {
protected:
    void SetUp() override {
        RequestStubFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so this check is
        // what stops the rest from running on a half-prepared fixture.
        if (HasFatalFailure()) {
            return;
        }
        IoC::Clear();
        IoC::Register<IDateTimeService>(std::make_shared<UtcDateTimeService>());
        // Token requests go to the stub unless a test replaces this address, and the header comes
        // from the same stub deployment.
        VelmoraCmsSettings::SetApigeeTokenRequestUrl(Stub().BaseUrl() + u"/gateway/oauth/token"_s);
        VelmoraCmsSettings::SetApigeeTokenAuthHeader(testing::StubDeploymentJson(Stub().BaseUrl())
                                                         .value(u"gateway"_s)
                                                         .toObject()
                                                         .value(u"tokenAuthHeader"_s)
                                                         .toString());
        tokens->SetJsonRequestMaker(json);
    }
    void TearDown() override { IoC::Clear(); }

    static QString CatalogueKey() {
        return VelmoraServiceKeys::GetServiceKeyForEnvironment(QzEnvironment::PROD);
    }

    // Sends a GET through the client and waits for it, so that a kept-alive connection is open.
    void WarmUp(const QUrl& url) {
        // The result is ignored because just the finished exchange matters. A failed assertion
        // here ends this helper, not the calling test.
        bool done = false;
        HttpRequest request;
        request.url = url;
        http->Send(request, [&](const HttpResult&) { done = true; });
        ASSERT_TRUE(PumpUntil([&] { return done; }));
    }

    UwpVelmoraNetworkRequestMaker xml{http, dispatcher, messenger};
    std::shared_ptr<VelmoraJsonRequestMaker> json = std::make_shared<VelmoraJsonRequestMaker>(
        std::make_shared<WebExceptionRetryPolicy>(), http, dispatcher);
    std::shared_ptr<TokenService> tokens = std::make_shared<TokenService>();
};

// The hostile server plays the token endpoint and points at the same path on the stub, so
// credentials sent onward would show in the stub's log. 307 and 308 ask a client to repeat the
// POST with its body, while a 302 is commonly followed with a GET; none of them may lead to a
// request there.
TEST_F(HostileHttpTest, TokenEndpointRedirectNeverCarriesTheCredentialsOnward) {
    for (const int status : {307, 308, 302}) {
        SCOPED_TRACE(status);
        ASSERT_TRUE(Stub().Reset());
        HostileServer hostile(RedirectTo(Stub().Url(u"/gateway/oauth/token"_s), status));
        VelmoraCmsSettings::SetApigeeTokenRequestUrl(hostile.BaseUrl() + u"/gateway/oauth/token"_s);
        SignInService signIn;
        signIn.SetJsonRequestMaker(json);
        signIn.SetTokenService(tokens);

        bool signedIn = false;
        bool failed = false;
        signIn.SignIn(
            u"mira.kestrel@example.com"_s, u"Harbour-Lights-42"_s, [&](const auto&) { signedIn = true; },
            [&](const auto&) { failed = true; });
        ASSERT_TRUE(PumpUntil([&] { return signedIn || failed; }));

        EXPECT_TRUE(failed);
        EXPECT_FALSE(signIn.IsSignedIn());
        EXPECT_EQ(Stub().Requests(u"/gateway/oauth/token"_s).size(), 0);
        // Without a POST at the hostile server, the stub's empty log would prove nothing. Retries
        // to that server are allowed.
        EXPECT_GE(hostile.Count("POST"), 1);
    }
}

TEST_F(HostileHttpTest, KeyedGetsAreNotRedirectedToAnotherOrigin) {
    // The configuration file, with its service key.
    const QUrl configuration = Stub().Url(u"/properties/1.2/rewinda-uwp-properties-prod.xml"_s);
    HostileServer configurationHost(RedirectTo(configuration, 302));
    QJsonObject deployment = testing::StubDeploymentJson(Stub().BaseUrl());
    // value() returns copies, so the changed host has to be inserted back level by level, up to
    // the deployment. Without one of the inserts the old address would stay in force.
    QJsonObject hosts = deployment.value(u"hosts"_s).toObject();
    QJsonObject configurationHosts = hosts.value(u"configuration"_s).toObject();
    configurationHosts.insert(u"PROD"_s, configurationHost.BaseUrl());
    hosts.insert(u"configuration"_s, configurationHosts);
    deployment.insert(u"hosts"_s, hosts);
    InstallDeployment(deployment);
    UwpApplicationConfigurationDataProvider provider;
    provider.SetNetworkRequestMaker(
        std::make_shared<UwpVelmoraNetworkRequestMaker>(http, dispatcher, messenger));
    provider.SetMessenger(messenger);
    // Empty until a callback runs, then true for success and false for failure, so it tells both
    // that the call ended and how.
    std::optional<bool> read;
    provider.GetConfiguration([&] { read = true; }, [&](const Error&) { read = false; });
    ASSERT_TRUE(PumpUntil([&] { return read.has_value(); }));
    EXPECT_FALSE(*read);
    EXPECT_GE(configurationHost.Count("GET"), 1);
    // The key did reach the host that was asked, so this request is one that had something to lose
    // in a redirect. The server stores header names in lower case.
    EXPECT_EQ(configurationHost.Requests().front().headers.count("x-qz-api-key"), 1u);

    // A catalogue feed, with the catalogue key.
    HostileServer feedHost(RedirectTo(Stub().Url(u"/echo/pmlsd/feed.xml"_s), 302));
    bool resultRan = false;
    xml.FetchXmlUrl(
        feedHost.Url("/pmlsd/feed.xml"), [&](const rewinda::data::XmlDocument&) { resultRan = true; }, false,
        CatalogueKey(), RecordFailure());
    ASSERT_TRUE(PumpUntil([&] { return Failures() == 1; }));
    EXPECT_FALSE(resultRan);
    EXPECT_GE(feedHost.Count("GET"), 1);

    // A followed redirect could arrive after the failure callback, so the loop runs on before the
    // stub's log is read.
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(Stub().Requests().size(), 0) << "nothing reached the other origin";
}

// Each case opens a connection with a GET, then sends the method under test, which the server
// reads and drops when the connection is reused. The client cannot know whether the server acted
// on it, so it must report a failure and leave any resend to the caller.
TEST_F(HostileHttpTest, DroppedKeptAliveConnectionIsNotResentBehindTheCaller) {
    struct Case {
        const char* method;
        std::function<void(const QUrl&)> send;
    };
    bool completed = false;
    const Case cases[] = {
        {"POST",
         [&](const QUrl& url) {
             xml.PostDataToUrl(
                 u"a=1"_s, url, [&](const rewinda::data::XmlDocument&) { completed = true; }, RecordFailure(), false);
         }},
        {"PUT",
         [&](const QUrl& url) {
             xml.PutDataToUrl(
                 url, [&] { completed = true; }, RecordFailure(), false);
         }},
        {"DELETE",
         [&](const QUrl& url) {
             xml.DeleteFromUrl(
                 url, [&] { completed = true; }, RecordFailure(), false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        HostileServer hostile(DropReused());
        recorder.Clear();
        completed = false;
        WarmUp(hostile.Url("/warm-up"));

        c.send(hostile.Url("/gateway/user/list"));
        ASSERT_TRUE(PumpUntil([&] { return Failures() == 1 || completed; }));
        PumpFor(std::chrono::milliseconds(50));

        EXPECT_FALSE(completed) << "a request the server never answered is not a success";
        // The warm-up was a GET and does not count here, so a single hidden resend would make this
        // 2.
        EXPECT_EQ(hostile.Count(c.method), 1);

        ASSERT_TRUE(lastError);
    }

    // A text document: fetched once, with no retry of its own.
    HostileServer hostile(DropReused());
    WarmUp(hostile.Url("/warm-up"));
    std::optional<QString> text;
    xml.FetchStringUrl(
        hostile.Url("/xbox/tandc.txt"), [&](const QString& t) { text = t; }, false);
    // The outcome of this wait is left to the count below: a text request that was not sent leaves
    // 1, a resent one gives 3.
    PumpUntil([&] { return hostile.Count("GET") >= 2; });
    PumpFor(std::chrono::milliseconds(200));
    EXPECT_FALSE(text.has_value());
    EXPECT_EQ(hostile.Count("GET"), 2);  // the warm-up and the text, once
}

// The token address is still the stub's, so token requests stay out of this server's count. The
// total must match the policy exactly: a higher one means that something beneath the policy
// resends.
TEST_F(HostileHttpTest, GatewayGetIsSentOnlyAsOftenAsItsRetryPolicySays) {
    // Each attempt either gets a server error on a new connection or finds its kept-alive connection
    // dropped; neither may add a send of its own.
    HostileServer hostile(DropReused(503));
    VelmoraCmsSettings::SetHomePageUrl(hostile.BaseUrl() + u"/gateway/home"_s);
    HomePageService home;
    home.SetJsonRequestMaker(json);
    home.SetTokenService(tokens);
    bool failed = false;
    home.GetHomePage([](const auto&) {}, [&](const Error&) { failed = true; });
    ASSERT_TRUE(PumpUntil([&] { return failed; }));
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(hostile.Count("GET"), WebExceptionRetryPolicy::MaxAttempts);
}

// Covers a length known from the header and a size that shows only as data arrives. The announced
// 1536 MiB is 24 times the 64 MiB bound checked at the end.
TEST_F(HostileHttpTest, OversizedRepliesStopAtTheLimitAndFail) {
    struct Case {
        const char* name;
        std::int64_t announced;  // 0: chunked, no length announced
    };
    for (const Case c :
         {Case{"announced 1.5 GB", std::int64_t(1536) * 1024 * 1024}, Case{"chunked, endless", 0}}) {
        SCOPED_TRACE(c.name);
        HostileServer::Plan plan;
        plan.behaviour = HostileServer::Behaviour::EndlessBody;
        plan.announcedLength = c.announced;
        HostileServer hostile(plan);
        std::optional<HttpResult> result;
        HttpRequest request;
        request.url = hostile.Url("/pmlsd/huge.atom");
        http->Send(request, [&](HttpResult r) { result = std::move(r); });
        ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }, std::chrono::seconds(30)));

        // Asserted rather than expected, because the next lines dereference the failure.
        ASSERT_FALSE(result->Succeeded());
        EXPECT_EQ(result->failure->kind, HttpFailureKind::Protocol);
        EXPECT_TRUE(result->failure->body.isEmpty());
        // What the kernel took beyond the limit sits in socket buffers, never in the client.
        EXPECT_LT(hostile.BodyBytesSent(), std::int64_t(64) * 1024 * 1024);
    }
}

}  // namespace
}  // namespace rewinda::data
