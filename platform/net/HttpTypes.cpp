#include "platform/net/HttpTypes.h"

#include <algorithm>

namespace rewinda::platform::net {

namespace {

bool IsTokenChar(QChar c) {
    // RFC 9110 token characters.
    if (c.unicode() > 0x7e || c.unicode() <= 0x20) {
        return false;
    }
    static const QString separators = QStringLiteral("\"(),/:;<=>?@[\\]{}");
    return !separators.contains(c);
}

bool IsSafeValue(const QString& value) {
    for (QChar c : value) {
        if (c == u'\r' || c == u'\n' || c == QChar(0)) {
            return false;
        }
    }
    return true;
}

HttpFailure CannotCreate(const QUrl& url, QString message) {
    HttpFailure failure;
    failure.kind = HttpFailureKind::CannotCreate;
    failure.url = url;
    failure.message = std::move(message);
    return failure;
}

}  // namespace

QByteArray MethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return QByteArrayLiteral("GET");
        case HttpMethod::Post:
            return QByteArrayLiteral("POST");
        case HttpMethod::Put:
            return QByteArrayLiteral("PUT");
        case HttpMethod::Delete:
            return QByteArrayLiteral("DELETE");
    }
    return QByteArrayLiteral("GET");
}

QString FindHeader(const HttpHeaders& headers, QStringView name) {
    for (const HttpHeader& header : headers) {
        if (header.name.compare(name, Qt::CaseInsensitive) == 0) {
            return header.value.isNull() ? QStringLiteral("") : header.value;
        }
    }
    return {};
}

std::optional<HttpFailure> ValidateRequest(const HttpRequest& request) {
    const QUrl& url = request.url;
    if (!url.isValid() || url.isRelative()) {
        return CannotCreate(url, QStringLiteral("not an absolute URL"));
    }
    const QString scheme = url.scheme().toLower();
    if (scheme != u"http" && scheme != u"https") {
        return CannotCreate(url, QStringLiteral("unsupported scheme: %1").arg(url.scheme()));
    }
    if (url.host().isEmpty()) {
        return CannotCreate(url, QStringLiteral("URL without a host"));
    }
    for (const HttpHeader& header : request.headers) {
        if (header.name.isEmpty() || !std::all_of(header.name.begin(), header.name.end(), IsTokenChar)) {
            return CannotCreate(url, QStringLiteral("invalid header name"));
        }
        if (!IsSafeValue(header.value)) {
            return CannotCreate(url, QStringLiteral("invalid value for header %1").arg(header.name));
        }
    }
    return std::nullopt;
}

HttpResult ResultOf(HttpResponse response) {
    if (response.status < 400) {
        return HttpResult::Success(std::move(response));
    }
    HttpFailure failure;
    failure.kind = HttpFailureKind::HttpStatus;
    failure.url = std::move(response.url);
    failure.status = response.status;
    failure.headers = std::move(response.headers);
    failure.body = std::move(response.body);
    failure.message = QStringLiteral("HTTP status %1").arg(response.status);
    return HttpResult::Failed(std::move(failure));
}

}  // namespace rewinda::platform::net
