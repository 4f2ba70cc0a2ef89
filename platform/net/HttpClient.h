#pragma once

#include <QString>

#include <chrono>
#include <memory>

#include "platform/net/HttpTransport.h"

namespace rewinda::platform::system {
class Dispatcher;
}

namespace rewinda::platform::net {

struct HttpClientOptions {
    // Whole-transfer limit; a request that has not completed by then fails with Timeout.
    std::chrono::milliseconds timeout{std::chrono::seconds(100)};
    std::chrono::milliseconds connectTimeout{std::chrono::seconds(30)};
    // Extra certificate authorities (a PEM file) in place of the system store; empty for the system's.
    QString caBundlePath;
    // Redirects a GET may follow, each to the origin it was sent to; other methods never follow one.
    int maxRedirects = 10;
    // Largest reply (header block and body) accepted; past it the transfer stops and fails. Ample for
    // the largest catalogue feed.
    qint64 maxReplyBytes = qint64(32) * 1024 * 1024;
    // Parallel connections to one host; more requests wait for a free, kept-alive connection.
    int maxConnectionsPerHost = 6;
};

// The production transport: one worker thread drives all transfers; completions are posted to the
// dispatcher, which must accept posts from any thread (QtDispatcher does). Connections are reused, but a
// request goes on the wire at most once per Send: when a kept-alive connection breaks before any answer,
// the request fails rather than being sent again behind the caller, whose own retry policy decides.
// Redirects never leave the origin of the request (see docs/decisions/redirects-stay-at-the-origin.md).
// Destroying the client stops the worker; transfers still running then are dropped without completion.
class HttpClient final : public HttpTransport {
public:
    explicit HttpClient(std::shared_ptr<system::Dispatcher> dispatcher, HttpClientOptions options = {});
    ~HttpClient() override;

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void Send(HttpRequest request, HttpCompletion completion) override;
    void SendWithWorkerStep(HttpRequest request, HttpWorkerStep step, HttpCompletion completion) override;

private:
    class Worker;
    std::shared_ptr<system::Dispatcher> _dispatcher;
    std::unique_ptr<Worker> _worker;
};

}  // namespace rewinda::platform::net
