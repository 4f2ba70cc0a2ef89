#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>
#include "data/foundation/XmlDocument.h"

#include <any>
#include <functional>
#include <memory>

#include "data/foundation/Exception.h"
#include "data/foundation/net/NetworkCallbacks.h"
#include "data/foundation/net/RequestChannel.h"
#include "platform/net/HttpTypes.h"

namespace rewinda::platform::mvvm {
class Messenger;
}

namespace rewinda::data::request_support {

// The URL's text with every character that is neither unreserved nor reserved (RFC 3986) percent-encoded
// as UTF-8, a stray percent sign and a blank among them. Escapes already in the URL are kept as they
// are, so nothing is encoded twice and an escaped delimiter stays escaped.
QUrl EscapedRequestUrl(const QUrl& url);
QString EscapeUriString(const QString& text);

// The failure as the WebException callers receive: ProtocolError with status and body for an HTTP
// error status, a matching status otherwise.
Error ToError(const platform::net::HttpFailure& failure);
// Throws what a request that cannot be created fails with.
[[noreturn]] void ThrowCannotCreate(const platform::net::HttpFailure& failure);
Error CannotCreateError(const platform::net::HttpFailure& failure);

// UTF-8 unless the body starts with a byte-order mark.
QString DecodeText(const QByteArray& body);
// Throws XmlException.
XmlDocument ParseXml(const QByteArray& body);
// Throws JsonException unless the body is one JSON object.
QJsonObject ParseJsonObject(const QByteArray& body);

// Sends NavigateToErrorMessage with the texts of the two string-table keys.
void NavigateToErrorPage(platform::mvvm::Messenger& messenger, const QString& titleKey,
                         const QString& messageKey, const QUrl& requestUri, const Error& ex);
void NavigateToServerError(platform::mvvm::Messenger& messenger, const QUrl& requestUri, const Error& ex);
void NavigateToContentNotFound(platform::mvvm::Messenger& messenger, const QUrl& requestUri, const Error& ex);

// Logs a result callback that threw; the request ends there.
void LogCallbackFailure(const QUrl& url, const Error& ex);

// Runs a caller's callback; what it throws is logged, never passed on into the event loop.
template <typename F>
void Guarded(const QUrl& url, F&& callback) {
    try {
        callback();
    } catch (...) {
        LogCallbackFailure(url, Exception::FromCurrentException());
    }
}

// The final report of a failed request: the error page when `navigate` (content not found or server
// error), then `onErrorContinueAt`.
void ReportFailure(platform::mvvm::Messenger& messenger, bool navigate, bool contentNotFound, const QUrl& url,
                   const Error& error, const ErrorCallback& onErrorContinueAt);

// Decodes a reply body off the UI thread; may throw.
using DecodeBody = std::function<std::any(const QByteArray& body)>;
// Runs on the UI thread with what DecodeBody returned (nothing when there was none).
using OnReply = std::function<void(std::any& decoded, const ErrorCallback& onErrorContinueAt)>;

// Sends a request that changes something (POST, PUT, DELETE); throws when it cannot be created. A
// failure, or a body that `decode` refuses, is reported as a server error; `onReply` runs otherwise.
void SendUpdate(const std::shared_ptr<RequestChannel>& channel, platform::net::HttpRequest request,
                ErrorCallback onErrorContinueAt, bool navigateToErrorPageOnWebException, DecodeBody decode,
                OnReply onReply);
// SendUpdate for a reply whose body is not read.
void SendUpdate(const std::shared_ptr<RequestChannel>& channel, platform::net::HttpRequest request,
                ErrorCallback onErrorContinueAt, bool navigateToErrorPageOnWebException,
                CompletedCallback action);

// Headers set from optional values: absent (null) values add nothing.
void AddNonEmpty(platform::net::HttpHeaders& headers, const QString& name, const QString& value);

}  // namespace rewinda::data::request_support
