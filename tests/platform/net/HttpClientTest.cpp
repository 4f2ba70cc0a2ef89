#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <set>

#include "LoopbackServers.h"
#include "platform/net/HttpClient.h"
#include "platform/system/Dispatcher.h"
#include "support/EventLoop.h"

namespace rewinda::testing {
namespace {

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using platform::net::HttpClient;
using platform::net::HttpClientOptions;
using platform::net::HttpFailureKind;
using platform::net::HttpHeader;
using platform::net::HttpMethod;
using platform::net::HttpRequest;
using platform::net::HttpResult;

// Does not check the URL, so relative or hostless ones reach the client as they are; the test for
// requests that cannot be created depends on that.
HttpRequest Request(const QByteArray& url, HttpMethod method = HttpMethod::Get) {
    HttpRequest request;
    request.method = method;
    request.url = QUrl::fromEncoded(url);
    return request;
}

class HttpClientTest : public ::testing::Test {
protected:
    std::unique_ptr<HttpClient> MakeClient(HttpClientOptions options = {}) {
        return std::make_unique<HttpClient>(std::make_shared<platform::system::QtDispatcher>(), options);
    }

    // Sends one request and pumps the event loop until it completes; the test fails if it never does.
    HttpResult SendAndWait(HttpClient& client, HttpRequest request) {
        struct State {
            std::optional<HttpResult> result;
            int completions = 0;
        };
        auto state = std::make_shared<State>();  // outlives this call should the completion come late
        client.Send(std::move(request), [state](HttpResult r) {
            ++state->completions;
            state->result = std::move(r);
        });
        EXPECT_TRUE(PumpUntil([&] { return state->completions > 0; }));
        // Goes on pumping after the first completion, so that a second one for the same request
        // would be counted by the check below.
        PumpFor(20ms);
        EXPECT_EQ(state->completions, 1);
        // If nothing arrived in time, a failed result is returned instead of reading an empty
        // optional, so callers can still look at failure.
        return state->result.value_or(HttpResult::Failed({}));
    }

    ThreadedServer _http;  // declared first: the client's kept-alive connections must close before it stops
    // Uses the default options; tests that need a timeout, a size limit or a CA bundle build a
    // second client with MakeClient.
    std::unique_ptr<HttpClient> _client = MakeClient();
};

// The exact header block: the caller's headers in order, empty values as empty headers, and nothing
// else but the framing (Host, Content-Length). No User-Agent, Accept, Expect or Content-Type of curl's.
TEST_F(HttpClientTest, SendsEachMethodWithExactlyTheHeadersAskedFor) {
    // One repeat is 7 characters but 10 bytes in UTF-8 (two for the accented e, three for the
    // snowman), so the body has 2100 characters and 3000 bytes. Content-Length has to be 3000.
    const QByteArray largeUtf8 = QStringLiteral("caf\u00e9 \u2603 ").repeated(300).toUtf8();  // > 1 KiB
    struct Case {
        HttpMethod method;
        std::optional<QByteArray> body;
        QByteArray requestLine;
        QByteArray contentLength;  // empty: no Content-Length expected
    };
    // A POST without a body still announces length 0, while GET and DELETE without one announce
    // nothing. The PUT body "0" is one byte long and must not be taken for an empty body.
    const std::vector<Case> cases = {
        {HttpMethod::Get, std::nullopt, "GET /path?q=1 HTTP/1.1", {}},
        {HttpMethod::Post, largeUtf8, "POST /path?q=1 HTTP/1.1", QByteArray::number(largeUtf8.size())},
        {HttpMethod::Post, std::nullopt, "POST /path?q=1 HTTP/1.1", "0"},
        {HttpMethod::Put, QByteArray("0"), "PUT /path?q=1 HTTP/1.1", "1"},
        {HttpMethod::Delete, std::nullopt, "DELETE /path?q=1 HTTP/1.1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requestLine.toStdString());
        // A fresh server for each case, so index 0 below is always the request of this case.
        RawHttpServer server;
        HttpRequest request = Request(server.Url("/path?q=1"), c.method);
        // X-Second stands before X-First, so a client that sorted the headers would fail the
        // comparison. The null value has to arrive as a header with nothing after the colon.
        request.headers = {{u"X-Second"_s, u"2"_s}, {u"X-Empty"_s, QString()}, {u"X-First"_s, u"1"_s}};
        request.body = c.body;

        const HttpResult result = SendAndWait(*_client, request);

        ASSERT_TRUE(result.Succeeded());
        ASSERT_EQ(server.Requests().size(), 1);
        EXPECT_EQ(server.RequestLine(0), c.requestLine);
        // Lists compare element by element, so this fixes the order too: Host first, then the
        // caller's headers, then Content-Length at the end.
        QList<QByteArray> expected = {"Host: 127.0.0.1:" + QByteArray::number(server.Port()), "X-Second: 2",
                                      "X-Empty:", "X-First: 1"};
        if (!c.contentLength.isEmpty()) {
            expected.append("Content-Length: " + c.contentLength);
        }
        QList<QByteArray> actual;
        for (const QByteArray& line : server.HeaderLines(0)) {
            // HeaderLines splits at the line feed and leaves the carriage return on, so it is
            // trimmed here. That also makes an empty header equal with or without a blank after
            // its colon.
            actual.append(line.trimmed());
        }
        EXPECT_EQ(actual, expected);
        EXPECT_EQ(server.Body(0), c.body.value_or(QByteArray()));
    }
}

TEST_F(HttpClientTest, CallerHeadersReplaceWhatCurlWouldOtherwiseSend) {
    RawHttpServer server;
    HttpRequest request = Request(server.Url("/"), HttpMethod::Post);
    request.headers = {{u"Content-Type"_s, u"application/x-www-form-urlencoded"_s},
                       {u"Accept"_s, u"application/json"_s},
                       {u"User-Agent"_s, u"uwp"_s}};
    request.body = QByteArray("a=1");

    ASSERT_TRUE(SendAndWait(*_client, request).Succeeded());

    const QList<QByteArray> lines = server.HeaderLines(0);
    // These lines are not trimmed and still end in a carriage return. A count of exactly 1 also
    // rules out a second copy added by curl.
    EXPECT_EQ(lines.count("Content-Type: application/x-www-form-urlencoded\r"), 1);
    EXPECT_EQ(lines.count("Accept: application/json\r"), 1);
    EXPECT_EQ(lines.count("User-Agent: uwp\r"), 1);
    EXPECT_EQ(lines.size(), 5);  // plus Host and Content-Length
}

TEST_F(HttpClientTest, DeliversStatusHeadersAndUtf8BodyOnTheUiThreadAfterSendReturned) {
    // The e is written as \x65 because a hex escape takes in all hex digits that follow: "\x9f"
    // directly followed by "e" would be read as one number too large for a char.
    const std::string text = "Gr\xc3\xbc\xc3\x9f\x65 \xe2\x9c\x93";
    _http.server().Get("/text", [&](const httplib::Request&, httplib::Response& response) {
        response.set_header("X-Reply", "yes");
        response.set_content(text, "text/plain; charset=utf-8");
    });
    _http.Start();

    bool sendReturned = false;
    bool returnedBeforeCompletion = false;
    bool onUiThread = false;
    std::optional<HttpResult> result;
    _client->Send(Request(QByteArray::fromStdString(_http.Url("/text"))), [&](HttpResult r) {
        // sendReturned is captured by reference and set only after Send comes back, so a
        // completion running inside Send would still find it false.
        returnedBeforeCompletion = sendReturned;
        onUiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        result = std::move(r);
    });
    sendReturned = true;
    ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));

    EXPECT_TRUE(returnedBeforeCompletion);
    EXPECT_TRUE(onUiThread);
    ASSERT_TRUE(result->Succeeded());
    EXPECT_EQ(result->response.status, 200);
    // Stored as X-Reply and asked for in lower case, so the lookup has to ignore case.
    EXPECT_EQ(result->response.Header(u"x-reply"), u"yes");
    EXPECT_EQ(result->response.Header(u"Content-Type"), u"text/plain; charset=utf-8");
    // A header that was not sent gives a null string, which callers can tell apart from one sent
    // with an empty value.
    EXPECT_TRUE(result->response.Header(u"X-Absent").isNull());
    EXPECT_EQ(result->response.body, QByteArray::fromStdString(text));
}

TEST_F(HttpClientTest, ErrorStatusesFailWithStatusAndBody) {
    // The digits in the path become both status and body: /status/404 answers 404 with "reason
    // 404".
    _http.server().Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.status = std::stoi(request.matches[1]);
        response.set_content("reason " + request.matches[1].str(), "text/plain");
    });
    _http.Start();

    for (int status : {400, 401, 404, 500, 503}) {
        SCOPED_TRACE(status);
        const auto url = _http.Url("/status/" + std::to_string(status));
        const HttpResult result = SendAndWait(*_client, Request(QByteArray::fromStdString(url)));
        ASSERT_FALSE(result.Succeeded());
        EXPECT_EQ(result.failure->kind, HttpFailureKind::HttpStatus);
        EXPECT_EQ(result.failure->status, status);
        EXPECT_EQ(result.failure->body, "reason " + QByteArray::number(status));
        EXPECT_EQ(result.failure->url, QUrl::fromEncoded(QByteArray::fromStdString(url)));
    }
}

// A GET follows redirects within its origin with the caller's headers; nothing else follows one, so a
// key or a credential never reaches another origin or goes from https to plain http.
TEST_F(HttpClientTest, FollowsOnlySameOriginRedirectsOfAGet) {
    // Same host, different port: that alone makes it another origin.
    ThreadedServer elsewhere;
    int elsewhereRequests = 0;
    elsewhere.server().Get(".*", [&](const httplib::Request&, httplib::Response& response) {
        ++elsewhereRequests;
        response.set_content("elsewhere", "text/plain");
    });
    elsewhere.server().Post(".*", [&](const httplib::Request&, httplib::Response&) { ++elsewhereRequests; });
    elsewhere.Start();
    std::string keyAtTarget;
    _http.server().Get("/new", [&](const httplib::Request& request, httplib::Response& response) {
        keyAtTarget = request.get_header_value("X-Qz-API-Key");
        response.set_content("moved", "text/plain");
    });
    // A 307 keeps the method, so a client that followed it would repeat the POST at /new and be
    // counted here.
    int sameOriginPosts = 0;
    _http.server().Post("/new", [&](const httplib::Request&, httplib::Response&) { ++sameOriginPosts; });
    // Points at itself, so a client that follows must give up at some point; the test expects a
    // Protocol failure for that as well.
    _http.server().Get("/loop", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/loop");
    });
    const auto redirect = [](const std::string& target, int status) {
        return [target, status](const httplib::Request&, httplib::Response& response) {
            response.set_redirect(target, status);
        };
    };
    _http.server().Get("/to-new", redirect("/new", 302));
    // The target contains the port that elsewhere was given by Start, so that server has to be
    // running before this route is built.
    _http.server().Get("/to-elsewhere", redirect(elsewhere.Url("/stolen"), 302));
    _http.server().Post("/to-new", redirect("/new", 307));
    _http.server().Put("/to-new", redirect("/new", 308));
    _http.server().Delete("/to-new", redirect("/new", 301));
    _http.Start();
    // Must not be called before _http.Start(), since the port is unknown until then.
    const auto url = [&](const char* path) { return QByteArray::fromStdString(_http.Url(path)); };

    HttpRequest keyed = Request(url("/to-new"));
    keyed.headers = {{u"X-Qz-API-Key"_s, u"secret"_s}};
    const HttpResult followed = SendAndWait(*_client, keyed);
    ASSERT_TRUE(followed.Succeeded());
    EXPECT_EQ(followed.response.body, "moved");
    // After a followed redirect the response names the final URL, not the one that was asked for.
    EXPECT_EQ(followed.response.url.path(), u"/new");
    // The caller's header has to travel along to the redirect target on the same origin.
    EXPECT_EQ(keyAtTarget, "secret");

    struct Refused {
        const char* name;
        HttpRequest request;
    };
    HttpRequest keyedAway = Request(url("/to-elsewhere"));
    keyedAway.headers = keyed.headers;
    HttpRequest post = Request(url("/to-new"), HttpMethod::Post);
    post.body = QByteArray("username=a&password=b");
    const std::vector<Refused> refused = {
        {"GET to another port", keyedAway},
        {"POST 307", post},
        {"PUT 308", Request(url("/to-new"), HttpMethod::Put)},
        {"DELETE 301", Request(url("/to-new"), HttpMethod::Delete)},
        {"GET in a loop", Request(url("/loop"))},
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.name);
        const HttpResult result = SendAndWait(*_client, c.request);
        ASSERT_FALSE(result.Succeeded());
        EXPECT_EQ(result.failure->kind, HttpFailureKind::Protocol);
        // A refused redirect reports the URL of the request, not the target it was pointed to.
        EXPECT_EQ(result.failure->url, c.request.url);
    }
    EXPECT_EQ(elsewhereRequests, 0);
    EXPECT_EQ(sameOriginPosts, 0);
}

TEST_F(HttpClientTest, RedirectFromHttpsToPlainHttpIsRefused) {
    RawHttpServer plain;
    QTemporaryDir folder;
    const auto certificate = SelfSignedCertificate::Create(folder.path().toStdString());
    ThreadedServer tls(std::make_unique<httplib::SSLServer>(certificate.certificatePath.c_str(),
                                                            certificate.keyPath.c_str()));
    // Taken before the handler exists because RawHttpServer belongs to the test's thread; the
    // handler only reads the finished string.
    const std::string downgrade = plain.Url("/properties.xml").toStdString();
    tls.server().Get("/properties.xml", [&](const httplib::Request&, httplib::Response& response) {
        response.set_redirect(downgrade);
    });
    tls.Start();
    HttpClientOptions trusting;
    // Trusting the server's own certificate lets the handshake succeed, so the failure below comes
    // from the redirect. Without it the result would be a Tls failure and say nothing about
    // redirects.
    trusting.caBundlePath = QString::fromStdString(certificate.certificatePath);
    auto client = MakeClient(trusting);

    const HttpResult result =
        SendAndWait(*client, Request(QByteArray::fromStdString(tls.Url("/properties.xml", "https"))));

    ASSERT_FALSE(result.Succeeded());
    EXPECT_EQ(result.failure->kind, HttpFailureKind::Protocol);
    // Not even a TCP connection may be opened to the plain server.
    EXPECT_EQ(plain.Connections(), 0);
}

TEST_F(HttpClientTest, RepliesOverTheSizeLimitFailAndRepliesAtItArrive) {
    constexpr qint64 kLimit = 64 * 1024;
    _http.server().Get(R"(/sized/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(std::string(std::stoul(request.matches[1]), 'x'), "text/plain");
    });
    // A chunked reply carries no Content-Length, so the client cannot know the size in advance and
    // has to notice the excess while data arrives. /sized announces its length in the header.
    _http.server().Get(R"(/chunked/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        const size_t total = std::stoul(request.matches[1]);
        response.set_chunked_content_provider("text/plain", [total](size_t offset, httplib::DataSink& sink) {
            // httplib calls the provider again with a growing offset until done(). For a total of
            // 32768 that makes eight blocks of 4096, and the call at offset 32768 ends the reply.
            if (offset >= total) {
                sink.done();
                return true;
            }
            const std::string block(std::min<size_t>(4096, total - offset), 'x');
            return sink.write(block.data(), block.size());
        });
    });
    _http.Start();
    HttpClientOptions limited;
    limited.maxReplyBytes = kLimit;
    auto client = MakeClient(limited);
    // The header block counts towards the limit too.
    const qint64 bodyThatFits = kLimit / 2;
    struct Case {
        std::string path;
        bool arrives;
    };
    // The sized reply that must fail has a body just one byte over the limit (65537); the chunked
    // one runs to four times the limit (262144).
    const std::vector<Case> cases = {
        {"/sized/" + std::to_string(bodyThatFits), true},
        {"/chunked/" + std::to_string(bodyThatFits), true},
        {"/sized/" + std::to_string(kLimit + 1), false},
        {"/chunked/" + std::to_string(kLimit * 4), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const HttpResult result = SendAndWait(*client, Request(QByteArray::fromStdString(_http.Url(c.path))));
        ASSERT_EQ(result.Succeeded(), c.arrives);
        if (c.arrives) {
            EXPECT_EQ(result.response.body.size(), bodyThatFits);
        } else {
            EXPECT_EQ(result.failure->kind, HttpFailureKind::Protocol);
        }
    }
}

TEST_F(HttpClientTest, RequestsThatCannotBeCreatedFailBeforeAnyConnection) {
    RawHttpServer server;
    const QByteArray port = QByteArray::number(server.Port());
    struct Case {
        const char* name;
        HttpRequest request;
    };
    HttpRequest crlfHeader = Request(server.Url("/"));
    // Passed on unchanged, this value would reach the server as two header lines, X-Bad and
    // Injected.
    crlfHeader.headers = {{u"X-Bad"_s, u"a\r\nInjected: yes"_s}};
    HttpRequest badName = Request(server.Url("/"));
    badName.headers = {{u"Bad Name"_s, u"x"_s}};
    // The ftp URL carries the port of the running server, so an attempt to connect there would
    // show up in Connections() at the end.
    const std::vector<Case> cases = {
        {"ftp", Request("ftp://127.0.0.1:" + port + "/file")},
        {"file", Request("file:///etc/hostname")},
        {"custom scheme", Request("ms-windows-store:PDP?PFN=x")},
        {"relative", Request("/relative/path")},
        {"no host", Request("http:///path")},
        {"header value with line break", crlfHeader},
        {"header name with blank", badName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool returned = false;
        bool completedInsideSend = false;
        std::optional<HttpResult> result;
        _client->Send(c.request, [&](HttpResult r) {
            // A refusal known at once must still be delivered from the event loop, so callers can
            // count on Send returning before any completion.
            completedInsideSend = !returned;
            result = std::move(r);
        });
        returned = true;
        ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
        EXPECT_FALSE(completedInsideSend);
        ASSERT_FALSE(result->Succeeded());
        EXPECT_EQ(result->failure->kind, HttpFailureKind::CannotCreate);
    }
    // The server accepts connections in this same event loop, so it needs a little time to notice
    // one before the count means anything.
    PumpFor(50ms);
    EXPECT_EQ(server.Connections(), 0);
}

TEST_F(HttpClientTest, TransportFailuresAreClassified) {
    quint16 closedPort = 0;
    {
        // Port 0 lets the system pick a free port. The probe closes at the end of the block, which
        // leaves a port number where nothing listens.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    const QByteArray refusedUrl = "http://127.0.0.1:" + QByteArray::number(closedPort) + "/";
    EXPECT_EQ(SendAndWait(*_client, Request(refusedUrl)).failure->kind, HttpFailureKind::ConnectionRefused);

    // The server drops the connection once request data arrives, so connecting works and the
    // failure comes while waiting for the reply.
    RawHttpServer dropping(RawHttpServer::Mode::DropOnData);
    EXPECT_EQ(SendAndWait(*_client, Request(dropping.Url("/"))).failure->kind,
              HttpFailureKind::ConnectionReset);

    RawHttpServer plain(RawHttpServer::Mode::AnswerAtOnce);  // answers a TLS hello with plain HTTP
    EXPECT_EQ(SendAndWait(*_client, Request(plain.Url("/", "https"))).failure->kind, HttpFailureKind::Tls);

    // Accepts the connection and reads but never answers, so only the client's own timeout of 300
    // ms can end the request.
    RawHttpServer silent(RawHttpServer::Mode::Silent);
    HttpClientOptions shortTimeout;
    shortTimeout.timeout = 300ms;
    auto impatient = MakeClient(shortTimeout);
    EXPECT_EQ(SendAndWait(*impatient, Request(silent.Url("/"))).failure->kind, HttpFailureKind::Timeout);

    // The top-level domain .invalid is reserved and never resolves.
    EXPECT_EQ(SendAndWait(*_client, Request("http://no-such-host.invalid/")).failure->kind,
              HttpFailureKind::NameResolution);
}

TEST_F(HttpClientTest, VerifiesTheTlsPeer) {
    QTemporaryDir folder;
    const auto certificate = SelfSignedCertificate::Create(folder.path().toStdString());
    ThreadedServer tls(std::make_unique<httplib::SSLServer>(certificate.certificatePath.c_str(),
                                                            certificate.keyPath.c_str()));
    tls.server().Get("/secure", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("secret", "text/plain");
    });
    tls.Start();
    const QByteArray url = QByteArray::fromStdString(tls.Url("/secure", "https"));

    // The default client has not been told about the self-signed certificate, so the same URL that
    // works below has to fail here.
    const HttpResult untrusted = SendAndWait(*_client, Request(url));
    ASSERT_FALSE(untrusted.Succeeded());
    EXPECT_EQ(untrusted.failure->kind, HttpFailureKind::Tls);

    HttpClientOptions trusting;
    trusting.caBundlePath = QString::fromStdString(certificate.certificatePath);
    auto trustingClient = MakeClient(trusting);
    const HttpResult trusted = SendAndWait(*trustingClient, Request(url));
    ASSERT_TRUE(trusted.Succeeded()) << trusted.failure->message.toStdString();
    EXPECT_EQ(trusted.response.body, "secret");
}

TEST_F(HttpClientTest, ManyConcurrentRequestsEachCompleteOnce) {
    _http.server().Get(R"(/item/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content("item " + request.matches[1].str(), "text/plain");
    });
    _http.Start();

    constexpr int kRequests = 200;
    std::vector<int> completions(kRequests, 0);
    std::set<QByteArray> bodies;
    int done = 0;
    for (int i = 0; i < kRequests; ++i) {
        // i is captured by value because the callback runs after the loop has moved on; the
        // counters are shared by reference.
        _client->Send(Request(QByteArray::fromStdString(_http.Url("/item/" + std::to_string(i)))),
                      [&, i](HttpResult result) {
                          ++completions[size_t(i)];
                          ++done;
                          // Comparing with the callback's own i catches replies handed to the
                          // wrong request, which a plain count would miss.
                          if (result.Succeeded() && result.response.body == "item " + QByteArray::number(i)) {
                              bodies.insert(result.response.body);
                          }
                      });
    }
    ASSERT_TRUE(PumpUntil([&] { return done >= kRequests; }, 60s));
    // Leaves time for surplus completions, which the wait above would not see once it has reached
    // 200.
    PumpFor(50ms);
    EXPECT_EQ(done, kRequests);
    EXPECT_EQ(bodies.size(), size_t(kRequests));
    // The total alone is not enough: one request completing twice and another not at all would
    // also add up to 200.
    EXPECT_TRUE(std::all_of(completions.begin(), completions.end(), [](int n) { return n == 1; }));
}

// The worker step decodes a reply where the transfer ran, once per result and before the completion,
// also for a request refused before it was sent.
TEST_F(HttpClientTest, WorkerStepRunsOffTheUiThreadBeforeTheCompletion) {
    _http.server().Get("/feed", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("<feed/>", "application/xml");
    });
    _http.Start();
    const auto* uiThread = QCoreApplication::instance()->thread();
    struct Case {
        QByteArray url;
        bool offUiThread;
    };
    // The feed is transferred, so its step must run off the UI thread. The ftp request is refused
    // without a transfer, and its step runs on the UI thread.
    for (const Case& c :
         {Case{QByteArray::fromStdString(_http.Url("/feed")), true}, Case{"ftp://x/feed", false}}) {
        SCOPED_TRACE(c.url.toStdString());
        // Atomic because the step may write from the worker's thread while this thread reads.
        std::atomic<int> steps{0};
        std::atomic<bool> stepOnUiThread{false};
        std::optional<HttpResult> result;
        int stepsSeenByCompletion = 0;
        _client->SendWithWorkerStep(
            Request(c.url),
            [&](HttpResult& r) {
                ++steps;
                stepOnUiThread = QThread::currentThread() == uiThread;
                if (r.Succeeded()) {
                    r.response.body = "decoded " + r.response.body;
                }
            },
            [&](HttpResult r) {
                // Reads the counter at the moment of completion; 1 proves that the step had
                // already run by then.
                stepsSeenByCompletion = steps;
                result = std::move(r);
            });
        ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
        PumpFor(20ms);

        EXPECT_EQ(steps, 1);
        EXPECT_EQ(stepsSeenByCompletion, 1);
        EXPECT_EQ(stepOnUiThread, !c.offUiThread);
        if (c.offUiThread) {
            // The completion sees the body as the step left it, not as the server sent it.
            EXPECT_EQ(result->response.body, "decoded <feed/>");
        } else {
            EXPECT_EQ(result->failure->kind, HttpFailureKind::CannotCreate);
        }
    }
}

TEST_F(HttpClientTest, ShutsDownPromptlyWithRequestsStillRunning) {
    RawHttpServer silent(RawHttpServer::Mode::Silent);
    int completions = 0;
    _client->Send(Request(silent.Url("/")), [&](HttpResult) { ++completions; });
    // Waits until the server has accepted the connection, so the client is destroyed with a
    // transfer really under way.
    ASSERT_TRUE(PumpUntil([&] { return silent.Connections() == 1; }));

    _client.reset();  // would hang here if the worker waited for the transfer

    // Gives a completion that was still queued the chance to run; destroying the client must drop
    // it.
    PumpFor(50ms);
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace rewinda::testing
