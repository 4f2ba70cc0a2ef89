#pragma once

#include <QRegularExpression>
#include <QUrl>

#include <memory>
#include <vector>

#include "platform/net/HttpTransport.h"
#include "platform/system/Dispatcher.h"

namespace rewinda::testing {

// One scripted answer of FakeHttpTransport.
struct FakeReply {
    platform::net::HttpResult result;

    // A success (status below 400) with this body and these headers.
    static FakeReply Ok(QByteArray body, platform::net::HttpHeaders headers = {}, int status = 200);
    // An answer with this status; 400 or more becomes an HttpStatus failure carrying the body.
    static FakeReply Status(int status, QByteArray body = {});
    // A failure below HTTP (refused, reset, time-out...).
    static FakeReply Fail(platform::net::HttpFailureKind kind);
};

// Scripted replies per URL or URL pattern, recorded requests, and completions posted through a
// dispatcher: the real event loop by default, or a ManualScheduler to decide when they run.
// Requests that fail validation complete with CannotCreate and are not recorded, as nothing was sent.
class FakeHttpTransport final : public platform::net::HttpTransport {
public:
    explicit FakeHttpTransport(std::shared_ptr<platform::system::Dispatcher> dispatcher =
                                   std::make_shared<platform::system::QtDispatcher>());

    // Replies for requests to exactly `url`, used in order; the last one repeats.
    void Script(const QUrl& url, std::vector<FakeReply> replies);
    // Replies for requests whose fully encoded URL matches `pattern` (searched, not anchored). Exact
    // URL scripts win; among patterns the first added wins.
    void ScriptPattern(const QRegularExpression& pattern, std::vector<FakeReply> replies);
    // The reply for requests nothing else matches; a 404 unless set.
    void SetUnscripted(FakeReply reply) { _unscripted = std::move(reply); }

    void Send(platform::net::HttpRequest request, platform::net::HttpCompletion completion) override;

    const std::vector<platform::net::HttpRequest>& Requests() const { return _requests; }
    std::vector<platform::net::HttpRequest> RequestsTo(const QUrl& url) const;
    // Completions handed to the dispatcher that have not run yet.
    int PendingCompletions() const { return *_pending; }

private:
    struct Script_ {
        QUrl url;
        QRegularExpression pattern;
        std::vector<FakeReply> replies;
        std::size_t used = 0;
        bool Matches(const QUrl& candidate) const;
    };
    FakeReply Next(const QUrl& url);

    std::shared_ptr<platform::system::Dispatcher> _dispatcher;
    std::vector<Script_> _exact;
    std::vector<Script_> _patterns;
    FakeReply _unscripted = FakeReply::Status(404);
    std::vector<platform::net::HttpRequest> _requests;
    std::shared_ptr<int> _pending = std::make_shared<int>(0);
};

}  // namespace rewinda::testing
