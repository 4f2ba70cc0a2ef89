/*
 * Answers HTTP requests from scripted replies instead of a network. Send validates and records a
 * request, takes its reply from Next and posts the completion, so the dispatcher decides when the
 * caller hears back. Exact URLs and patterns are kept in separate lists, and each script counts
 * the replies it has used. A shared counter follows the completions that are posted but not yet
 * run.
 */
#include "support/FakeHttpTransport.h"

namespace rewinda::testing {

using platform::net::HttpFailure;
using platform::net::HttpFailureKind;
using platform::net::HttpResponse;
using platform::net::HttpResult;

FakeReply FakeReply::Ok(QByteArray body, platform::net::HttpHeaders headers, int status) {
    HttpResponse response;
    response.status = status;
    response.headers = std::move(headers);
    response.body = std::move(body);
    return {HttpResult::Success(std::move(response))};
}

FakeReply FakeReply::Status(int status, QByteArray body) {
    // Redirect codes count as successes here: 302 gives a response with status 302, while 404
    // gives a failure.
    if (status < 400) {
        return Ok(std::move(body), {}, status);
    }
    HttpFailure failure;
    failure.kind = HttpFailureKind::HttpStatus;
    failure.status = status;
    failure.body = std::move(body);
    failure.message = QStringLiteral("HTTP status %1").arg(status);
    return {HttpResult::Failed(std::move(failure))};
}

FakeReply FakeReply::Fail(HttpFailureKind kind) {
    HttpFailure failure;
    failure.kind = kind;
    failure.message = QStringLiteral("scripted failure");
    return {HttpResult::Failed(std::move(failure))};
}

FakeHttpTransport::FakeHttpTransport(std::shared_ptr<platform::system::Dispatcher> dispatcher)
    : _dispatcher(std::move(dispatcher)) {}

bool FakeHttpTransport::Script_::Matches(const QUrl& candidate) const {
    // Script leaves the pattern empty, which marks the entry as one to compare by whole URL.
    if (pattern.pattern().isEmpty()) {
        return url == candidate;
    }
    // The encoded form is plain ASCII, so patterns see percent escapes: a space in the path is
    // matched as %20.
    return pattern.match(QString::fromLatin1(candidate.toEncoded())).hasMatch();
}

// Scripting the same URL again adds a second entry. The first one with replies keeps winning,
// since its last reply repeats.
void FakeHttpTransport::Script(const QUrl& url, std::vector<FakeReply> replies) {
    _exact.push_back({url, {}, std::move(replies)});
}

void FakeHttpTransport::ScriptPattern(const QRegularExpression& pattern, std::vector<FakeReply> replies) {
    _patterns.push_back({{}, pattern, std::move(replies)});
}

FakeReply FakeHttpTransport::Next(const QUrl& url) {
    for (auto* scripts : {&_exact, &_patterns}) {
        for (Script_& script : *scripts) {
            // Passing over an empty reply list also keeps the unsigned size() - 1 below from
            // wrapping around.
            if (script.Matches(url) && !script.replies.empty()) {
                // With two replies, the calls pick index 0, 1, 1, 1 and so on.
                const std::size_t index = std::min(script.used, script.replies.size() - 1);
                ++script.used;
                return script.replies[index];
            }
        }
    }
    return _unscripted;
}

void FakeHttpTransport::Send(platform::net::HttpRequest request, platform::net::HttpCompletion completion) {
    HttpResult result;
    if (auto failure = platform::net::ValidateRequest(request)) {
        result = HttpResult::Failed(std::move(*failure));
    } else {
        _requests.push_back(request);
        result = Next(request.url).result;
        // Scripted replies carry no URL of their own, so it is filled in here. Next returns a
        // copy, which leaves the script unchanged.
        if (result.failure) {
            result.failure->url = request.url;
        } else {
            result.response.url = request.url;
        }
    }
    ++*_pending;
    // The task shares ownership of the counter and does not capture this, so it can still run
    // after the transport is destroyed.
    _dispatcher->Post([pending = _pending, completion = std::move(completion), result = std::move(result)]() {
        // Counted down first, so a completion that reads PendingCompletions does not count itself.
        --*pending;
        completion(result);
    });
}

std::vector<platform::net::HttpRequest> FakeHttpTransport::RequestsTo(const QUrl& url) const {
    std::vector<platform::net::HttpRequest> matching;
    for (const auto& request : _requests) {
        if (request.url == url) {
            matching.push_back(request);
        }
    }
    return matching;
}

}  // namespace rewinda::testing
