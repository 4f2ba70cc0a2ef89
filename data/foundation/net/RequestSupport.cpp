/*
 * Holds the steps that request makers share: escaping addresses, turning transport failures into
 * exceptions, decoding bodies, reporting failures and sending updates. SendUpdate ties them
 * together: it validates the request, hands it to the transport, passes the reply to the channel's
 * reader for decoding, and then either reports a failure or runs the reply handler. The functions
 * keep no state of their own; what a request needs travels in its callbacks, which hold the
 * channel until the outcome has been delivered. Callers' callbacks run inside Guarded, so what
 * they throw ends in the log.
 */
#include "data/foundation/net/RequestSupport.h"

#include <cctype>

#include <QJsonDocument>
#include <QJsonParseError>
#include <QLoggingCategory>
#include <QStringDecoder>

#include <cstdlib>

#include "data/foundation/Localization.h"
#include "data/foundation/LogCategories.h"
#include "data/foundation/net/NavigateToErrorMessage.h"
#include "data/foundation/net/ReplyReader.h"
#include "platform/mvvm/Messenger.h"
#include "platform/net/HttpTransport.h"

namespace rewinda::data::request_support {

namespace {

bool IsUnreservedOrReserved(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
        return true;
    }
    static constexpr char kAllowed[] = "-._~:/?#[]@!$&'()*+,;=";
    for (const char allowed : kAllowed) {
        // The array also holds the literal's closing null; skipping it makes a null byte in the
        // text come out as %00.
        if (allowed != '\0' && c == allowed) {
            return true;
        }
    }
    return false;
}

// Kinds without a counterpart end as UnknownError below the switch. There is no default label, so
// compilers that check enum switches can point out a kind added later.
WebExceptionStatus StatusFor(platform::net::HttpFailureKind kind) {
    using K = platform::net::HttpFailureKind;
    switch (kind) {
        case K::HttpStatus:
            return WebExceptionStatus::ProtocolError;
        case K::NameResolution:
            return WebExceptionStatus::NameResolutionFailure;
        case K::ConnectionRefused:
            return WebExceptionStatus::ConnectFailure;
        case K::ConnectionReset:
            return WebExceptionStatus::ReceiveFailure;
        case K::Tls:
            return WebExceptionStatus::TrustFailure;
        case K::Timeout:
            return WebExceptionStatus::Timeout;
        case K::CannotCreate:
        case K::Protocol:
            break;
    }
    return WebExceptionStatus::UnknownError;
}

}  // namespace

// Works on UTF-8 bytes, so a character outside ASCII gives one escape per byte. Example: "a b%2F%"
// becomes "a%20b%2F%25": the blank is 0x20, %2F is an escape already and stays, and the last
// percent sign has no two hex digits after it.
QString EscapeUriString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    QString escaped;
    escaped.reserve(utf8.size());
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8.at(i);
        // An escape already in the address stays as it is: decoding it first would turn an escaped
        // delimiter ("%23", "%2F") back into a real one and send the request to another resource.
        const bool existingEscape = c == '%' && i + 2 < utf8.size() &&
                                    std::isxdigit(static_cast<unsigned char>(utf8.at(i + 1))) &&
                                    std::isxdigit(static_cast<unsigned char>(utf8.at(i + 2)));
        if (existingEscape || (c != '%' && IsUnreservedOrReserved(c))) {
            escaped.append(QLatin1Char(c));
        } else {
            escaped.append(
                QStringLiteral("%%1").arg(static_cast<unsigned char>(c), 2, 16, QLatin1Char('0')).toUpper());
        }
    }
    return escaped;
}

// toEncoded returns plain ASCII, so reading it as Latin-1 loses nothing. StrictMode gives an
// invalid QUrl for text that breaks the URL grammar instead of correcting it.
QUrl EscapedRequestUrl(const QUrl& url) {
    return QUrl(EscapeUriString(QString::fromLatin1(url.toEncoded())), QUrl::StrictMode);
}

Error ToError(const platform::net::HttpFailure& failure) {
    WebException error(failure.kind == platform::net::HttpFailureKind::HttpStatus
                           ? QStringLiteral("The remote server returned an error: (%1).").arg(failure.status)
                           : QStringLiteral("The remote request failed: %1").arg(failure.message),
                       StatusFor(failure.kind));
    if (failure.kind == platform::net::HttpFailureKind::HttpStatus) {
        error.SetStatusCode(failure.status).SetResponseBody(failure.body);
    }
    error.SetUrl(failure.url);
    return error.Clone();
}

Error CannotCreateError(const platform::net::HttpFailure& failure) {
    // Both texts go in through a single arg call: in a chained one, an escape such as %2F inside
    // the URL would be taken for the place marker %2. User info and query are left out of the URL
    // shown.
    return MakeError<NotSupportedException>(
        QStringLiteral("The request for %1 cannot be created: %2")
            .arg(failure.url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery), failure.message));
}

void ThrowCannotCreate(const platform::net::HttpFailure& failure) {
    CannotCreateError(failure)->Throw();
    // Keeps the noreturn promise even if Throw came back.
    std::abort();
}

QString DecodeText(const QByteArray& body) {
    // The decoder drops a leading byte-order mark by default.
    QStringDecoder decoder(QStringConverter::encodingForData(body).value_or(QStringConverter::Utf8));
    QString text = decoder(body);
    return text;
}

XmlDocument ParseXml(const QByteArray& body) {
    return XmlDocument::Parse(body);
}

QJsonObject ParseJsonObject(const QByteArray& body) {
    // UTF-8, by far the usual case, is parsed as it came; only another encoding, or bytes that are not
    // UTF-8 (read with replacement characters, as the text decoder reads them), take the way through
    // UTF-16.
    const auto encoding = QStringConverter::encodingForData(body);
    QJsonParseError error{};
    QJsonDocument document;
    if (!encoding || *encoding == QStringConverter::Utf8) {
        // Example: EF BB BF 7B 7D starts with a mark of three bytes, so only 7B 7D is parsed,
        // giving an empty object.
        const qsizetype bom = body.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        document = QJsonDocument::fromJson(bom ? body.sliced(bom) : body, &error);
    }
    // This second parse replaces both document and error, so an IllegalUTF8String from the first
    // does not reach the check below. DecodeText puts replacement characters in place of the bad
    // bytes, which makes the text valid UTF-8 again.
    if ((encoding && *encoding != QStringConverter::Utf8) ||
        error.error == QJsonParseError::IllegalUTF8String) {
        document = QJsonDocument::fromJson(DecodeText(body).toUtf8(), &error);
    }
    if (error.error != QJsonParseError::NoError) {
        throw JsonException(error.errorString());
    }
    // Valid JSON of another shape, such as [1], gets this far without a parse error.
    if (!document.isObject()) {
        throw JsonException(QStringLiteral("The reply is not a JSON object."));
    }
    return document.object();
}

void NavigateToErrorPage(platform::mvvm::Messenger& messenger, const QString& titleKey,
                         const QString& messageKey, const QUrl& requestUri, const Error& ex) {
    // Filled while still mutable; the message then shares it as const, so receivers can read but
    // not change it.
    auto data = std::make_shared<ErrorData>();
    data->SetTitle(Localization::GetByLocalizationKey(titleKey));
    data->SetMessage(Localization::GetByLocalizationKey(messageKey));
    data->SetWebRequestUri(requestUri);
    data->SetException(ex);
    messenger.Send(NavigateToErrorMessage(std::move(data)));
}

void NavigateToServerError(platform::mvvm::Messenger& messenger, const QUrl& requestUri, const Error& ex) {
    NavigateToErrorPage(messenger, QStringLiteral("ErrorPromptServerErrorTitle"),
                        QStringLiteral("ErrorPromptServerErrorMessage"), requestUri, ex);
}

void NavigateToContentNotFound(platform::mvvm::Messenger& messenger, const QUrl& requestUri,
                               const Error& ex) {
    NavigateToErrorPage(messenger, QStringLiteral("ErrorPromptContentNotFoundTitle"),
                        QStringLiteral("ErrorPromptContentNotFoundErrorMessage"), requestUri, ex);
}

void LogCallbackFailure(const QUrl& url, const Error& ex) {
    qCWarning(lcNet) << "result handler for" << url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)
                     << "failed:" << (ex ? ex->ToString() : QStringLiteral("unknown error"));
}

void ReportFailure(platform::mvvm::Messenger& messenger, bool navigate, bool contentNotFound, const QUrl& url,
                   const Error& error, const ErrorCallback& onErrorContinueAt) {
    // contentNotFound only picks the page, so it has no effect when navigate is false.
    if (navigate) {
        if (contentNotFound) {
            NavigateToContentNotFound(messenger, url, error);
        } else {
            NavigateToServerError(messenger, url, error);
        }
    }
    if (onErrorContinueAt) {
        Guarded(url, [&] { onErrorContinueAt(error); });
    }
}

void SendUpdate(const std::shared_ptr<RequestChannel>& channel, platform::net::HttpRequest request,
                ErrorCallback onErrorContinueAt, bool navigateToErrorPageOnWebException, DecodeBody decode,
                OnReply onReply) {
    // Checked before Send, so a bad request throws to the caller directly and neither callback is
    // run.
    if (auto failure = platform::net::ValidateRequest(request)) {
        ThrowCannotCreate(*failure);
    }
    const QUrl requestUrl = request.url;
    channel->transport->Send(
        std::move(request), [channel, requestUrl, navigateToErrorPageOnWebException,
                             onErrorContinueAt = std::move(onErrorContinueAt), decode = std::move(decode),
                             onReply = std::move(onReply)](platform::net::HttpResult result) {
            // A transport failure leaves work empty. It still goes through the reader, so it is
            // reported after the replies that came before it.
            Error failure;
            ReplyReader::Work work;
            if (result.failure) {
                failure = ToError(*result.failure);
            } else if (decode) {
                work = [decode, body = std::move(result.response.body)] { return decode(body); };
            }
            channel->reader->Read(
                std::move(work), [channel, requestUrl, navigateToErrorPageOnWebException, onErrorContinueAt,
                                  onReply, failure](std::any& decoded, const Error& decodeError) {
                    // At most one of the two is set: after a transport failure there was no work
                    // that could throw.
                    if (failure || decodeError) {
                        ReportFailure(*channel->messenger, navigateToErrorPageOnWebException, false,
                                      requestUrl, failure ? failure : decodeError, onErrorContinueAt);
                        return;
                    }
                    // Not guarded here, so an OnReply wraps the caller's callback in Guarded
                    // itself, as the overload below does.
                    onReply(decoded, onErrorContinueAt);
                });
        });
}

// The empty DecodeBody means the body is dropped unread, though a failed request is still
// reported. An empty action throws std::bad_function_call, which Guarded logs.
void SendUpdate(const std::shared_ptr<RequestChannel>& channel, platform::net::HttpRequest request,
                ErrorCallback onErrorContinueAt, bool navigateToErrorPageOnWebException,
                CompletedCallback action) {
    const QUrl requestUrl = request.url;
    SendUpdate(channel, std::move(request), std::move(onErrorContinueAt), navigateToErrorPageOnWebException,
               {}, [requestUrl, action = std::move(action)](std::any&, const ErrorCallback&) {
                   Guarded(requestUrl, [&] { action(); });
               });
}

void AddNonEmpty(platform::net::HttpHeaders& headers, const QString& name, const QString& value) {
    // isEmpty holds for a null string and for "" alike, so no header with an empty value is added
    // here.
    if (!value.isEmpty()) {
        headers.append({name, value});
    }
}

}  // namespace rewinda::data::request_support
