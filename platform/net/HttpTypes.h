#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace rewinda::platform::net {

enum class HttpMethod { Get, Post, Put, Delete };

// "GET", "POST", "PUT" or "DELETE".
QByteArray MethodName(HttpMethod method);

// One header line. An empty value is sent as an empty header, not dropped.
struct HttpHeader {
    QString name;
    QString value;

    bool operator==(const HttpHeader&) const = default;
};

using HttpHeaders = QList<HttpHeader>;

// The value of the first header called `name` (any case); null when there is none.
QString FindHeader(const HttpHeaders& headers, QStringView name);

// Exactly what goes on the wire: the transport adds nothing the caller did not ask for, apart from the
// framing HTTP needs (Host, Content-Length).
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    QUrl url;
    HttpHeaders headers;  // sent in this order
    std::optional<QByteArray> body;
};

struct HttpResponse {
    int status = 0;
    QUrl url;             // the URL that answered (after redirects)
    HttpHeaders headers;  // as received, in order
    QByteArray body;

    QString Header(QStringView name) const { return FindHeader(headers, name); }
};

enum class HttpFailureKind {
    CannotCreate,       // the request was refused before anything was sent (bad URL, scheme or header)
    NameResolution,     // the host name could not be resolved
    ConnectionRefused,  // nobody accepted the connection
    ConnectionReset,    // the connection broke while sending or receiving
    Tls,                // handshake failed or the peer could not be verified
    Timeout,
    HttpStatus,  // the server answered with a status of 400 or more; status, headers and body are kept
    // anything else: a redirect that may not be followed, a reply over the size limit, a malformed reply
    Protocol,
};

struct HttpFailure {
    HttpFailureKind kind = HttpFailureKind::Protocol;
    QString message;  // for logs only, never for the viewer
    QUrl url;
    int status = 0;  // set for HttpStatus
    HttpHeaders headers;
    QByteArray body;
};

// A completed request: either a response or a failure.
struct HttpResult {
    HttpResponse response;  // meaningful when there is no failure
    std::optional<HttpFailure> failure;

    bool Succeeded() const { return !failure.has_value(); }

    static HttpResult Success(HttpResponse response) { return {std::move(response), std::nullopt}; }
    static HttpResult Failed(HttpFailure failure) { return {{}, std::move(failure)}; }
};

using HttpCompletion = std::function<void(HttpResult)>;

// Work on a completed result before its completion runs (see HttpTransport::SendWithWorkerStep).
using HttpWorkerStep = std::function<void(HttpResult&)>;

// Checks what can be checked before anything is sent: an absolute http or https URL with a host, and
// header names and values that cannot break the header block. Returns the CannotCreate failure, if any.
std::optional<HttpFailure> ValidateRequest(const HttpRequest& request);

// The result for a received response: a success for a status below 400, otherwise the HttpStatus
// failure, which takes over the response's status, headers and body.
HttpResult ResultOf(HttpResponse response);

}  // namespace rewinda::platform::net
