#include "data/foundation/net/VelmoraNetworkRequestMaker.h"

#include "data/foundation/ReadContext.h"
#include "data/foundation/net/ReplyReader.h"
#include "data/foundation/net/RequestSupport.h"
#include "data/foundation/net/WebRequestTracker.h"
#include "platform/net/HttpTransport.h"
#include "platform/system/Dispatcher.h"

namespace rewinda::data {

using namespace request_support;
using platform::net::HttpFailureKind;
using platform::net::HttpMethod;
using platform::net::HttpRequest;
using platform::net::HttpResponse;
using platform::net::HttpResult;

struct VelmoraNetworkRequestMaker::Shared : RequestChannel {
    using RequestChannel::RequestChannel;

    QString userAgent;
};

namespace {

using SharedPtr = std::shared_ptr<VelmoraNetworkRequestMaker::Shared>;

HttpRequest CreateWebRequest(const SharedPtr& shared, HttpMethod method, const QUrl& url) {
    HttpRequest request;
    request.method = method;
    request.url = url;
    AddNonEmpty(request.headers, QStringLiteral("User-Agent"), shared->userAgent);
    return request;
}

void FetchXmlUrlInternal(const SharedPtr& shared, const std::shared_ptr<WebRequestTracker>& tracker,
                         bool firstSend);

// What the worker makes of a reply that parsed: the records of the caller's reader, or the document
// itself for a plain FetchXmlUrl.
struct ReadReply {
    XmlDocument document;
    std::any records;
    Error readError;
};

void Deliver(const SharedPtr& shared, const std::shared_ptr<WebRequestTracker>& tracker, std::any& reply,
             const Error& parseError) {
    if (parseError) {
        ReportFailure(*shared->messenger, tracker->NavigateToErrorPageOnWebException, false, tracker->Url,
                      parseError, tracker->OnErrorContinueAt);
        return;
    }
    auto& read = std::any_cast<ReadReply&>(reply);
    tracker->Successful = true;
    if (tracker->ReadOutcome) {
        Guarded(tracker->Url, [&] { tracker->ReadOutcome(read.records, read.readError); });
    } else {
        Guarded(tracker->Url, [&] { tracker->ActionToInvokeWhenResultIsAvailable(read.document); });
    }
}

void OnGotResult(const SharedPtr& shared, HttpResult result,
                 const std::shared_ptr<WebRequestTracker>& tracker) {
    const bool navigate = tracker->NavigateToErrorPageOnWebException;
    if (result.failure) {
        const Error error = ToError(*result.failure);
        if (result.failure->kind == HttpFailureKind::CannotCreate) {
            const Error cannotCreate = CannotCreateError(*result.failure);
            shared->reader->Read({}, [shared, tracker, navigate, cannotCreate](std::any&, const Error&) {
                ReportFailure(*shared->messenger, navigate, false, tracker->Url, cannotCreate,
                              tracker->OnErrorContinueAt);
            });
            return;
        }
        if (tracker->Retry()) {
            tracker->LogCall();
            FetchXmlUrlInternal(shared, tracker, false);
            return;
        }
        const bool notFound =
            result.failure->kind == HttpFailureKind::HttpStatus && result.failure->status == 404;
        shared->reader->Read({}, [shared, tracker, navigate, notFound, error](std::any&, const Error&) {
            ReportFailure(*shared->messenger, navigate, notFound, tracker->Url, error,
                          tracker->OnErrorContinueAt);
        });
        return;
    }
    // Taken here, on the UI thread, for the reader on the worker.
    ReadContext context = tracker->Read ? ReadContext::Take() : ReadContext();
    shared->reader->Read(
        [body = std::move(result.response.body), read = tracker->Read,
         context = std::move(context)]() -> std::any {
            ReadReply reply{ParseXml(body), {}, {}};
            if (read) {
                const ReadContext::Scope scope(context);
                try {
                    reply.records = read(reply.document);
                } catch (...) {
                    reply.readError = Exception::FromCurrentException();
                }
                // The records are all the caller gets; the tree goes with the worker's part.
                reply.document = XmlDocument();
            }
            return reply;
        },
        [shared, tracker](std::any& reply, const Error& parseError) {
            Deliver(shared, tracker, reply, parseError);
        });
}

void SendRequest(const SharedPtr& shared, HttpRequest request,
                 const std::shared_ptr<WebRequestTracker>& tracker) {
    tracker->LogCall();
    shared->transport->Send(std::move(request), [shared, tracker](HttpResult result) {
        OnGotResult(shared, std::move(result), tracker);
    });
}

void FetchXmlUrlInternal(const SharedPtr& shared, const std::shared_ptr<WebRequestTracker>& tracker,
                         bool firstSend) {
    HttpRequest request = CreateWebRequest(shared, HttpMethod::Get, tracker->Url);
    if (auto failure = platform::net::ValidateRequest(request)) {
        const Error error = CannotCreateError(*failure);
        shared->dispatcher->Post([shared, tracker, error] {
            ReportFailure(*shared->messenger, tracker->NavigateToErrorPageOnWebException, true, tracker->Url,
                          error, tracker->OnErrorContinueAt);
        });
        return;
    }
    if (!tracker->ServiceAccessToken.isNull()) {
        request.headers.append({VelmoraNetworkRequestMaker::ServiceAccessTokenHeaderName.toString(),
                                tracker->ServiceAccessToken});
    }
    AddNonEmpty(request.headers, QStringLiteral("Authorization"), tracker->AuthHeader);
    if (auto failure = platform::net::ValidateRequest(request); failure && firstSend) {
        ThrowCannotCreate(*failure);
    }
    SendRequest(shared, std::move(request), tracker);
}

// A request that changes something, to the escaped URL.
HttpRequest CreateUpdate(const SharedPtr& shared, HttpMethod method, const QUrl& url, QString contentType,
                         std::optional<QByteArray> body, const QString& authHeader) {
    HttpRequest request = CreateWebRequest(shared, method, EscapedRequestUrl(url));
    AddNonEmpty(request.headers, QStringLiteral("Authorization"), authHeader);
    request.headers.append({QStringLiteral("Content-Type"), std::move(contentType)});
    request.body = std::move(body);
    return request;
}

}  // namespace

VelmoraNetworkRequestMaker::VelmoraNetworkRequestMaker(
    std::shared_ptr<platform::net::HttpTransport> transport,
    std::shared_ptr<platform::system::Dispatcher> dispatcher,
    std::shared_ptr<platform::mvvm::Messenger> messenger)
    : _shared(std::make_shared<Shared>(std::move(transport), std::move(dispatcher), std::move(messenger))) {}

QString VelmoraNetworkRequestMaker::UserAgent() const {
    return _shared->userAgent;
}

void VelmoraNetworkRequestMaker::SetUserAgent(QString userAgent) {
    _shared->userAgent = std::move(userAgent);
}

void VelmoraNetworkRequestMaker::FetchXmlUrl(const QUrl& url,
                                             XmlResultCallback actionToInvokeWhenResultIsAvailable,
                                             bool navigateToErrorPageOnWebException,
                                             QString serviceAccessToken, ErrorCallback onErrorContinueAt,
                                             QString authHeader) {
    auto tracker = std::make_shared<WebRequestTracker>(
        url, std::move(actionToInvokeWhenResultIsAvailable), navigateToErrorPageOnWebException,
        std::move(serviceAccessToken), std::move(onErrorContinueAt), std::move(authHeader));
    FetchXmlUrlInternal(_shared, tracker, true);
}

void VelmoraNetworkRequestMaker::FetchAndReadXmlUrl(const QUrl& url, XmlReadFunction read,
                                                    XmlReadOutcome outcome,
                                                    bool navigateToErrorPageOnWebException,
                                                    QString serviceAccessToken,
                                                    ErrorCallback onErrorContinueAt) {
    auto tracker = std::make_shared<WebRequestTracker>(
        url, XmlResultCallback(), navigateToErrorPageOnWebException, std::move(serviceAccessToken),
        std::move(onErrorContinueAt), QString());
    tracker->Read = std::move(read);
    tracker->ReadOutcome = std::move(outcome);
    FetchXmlUrlInternal(_shared, tracker, true);
}

void VelmoraNetworkRequestMaker::FetchStringUrl(const QUrl& url,
                                                StringResultCallback actionToInvokeWhenResultIsAvailable,
                                                bool navigateToErrorPageOnWebException) {
    HttpRequest request = CreateWebRequest(_shared, HttpMethod::Get, url);
    if (auto failure = platform::net::ValidateRequest(request)) {
        ThrowCannotCreate(*failure);
    }
    _shared->transport->Send(std::move(request), [shared = _shared, url, navigateToErrorPageOnWebException,
                                                  action = std::move(actionToInvokeWhenResultIsAvailable)](
                                                     HttpResult result) {
        ReplyReader::Work decode;
        Error failure;
        if (result.failure) {
            failure = ToError(*result.failure);
        } else {
            decode = [body = std::move(result.response.body)]() -> std::any { return DecodeText(body); };
        }
        shared->reader->Read(std::move(decode), [shared, url, navigateToErrorPageOnWebException, action,
                                                 failure](std::any& text, const Error&) {
            if (failure) {
                ReportFailure(*shared->messenger, navigateToErrorPageOnWebException, false, url, failure, {});
                return;
            }
            Guarded(url, [&] { action(std::any_cast<QString&>(text)); });
        });
    });
}

void VelmoraNetworkRequestMaker::PostDataToUrl(QString data, const QUrl& url,
                                               XmlResultCallback actionToInvokeWhenResultIsAvailable,
                                               ErrorCallback onErrorContinueAt,
                                               bool navigateToErrorPageOnWebException, QString authHeader,
                                               QString contentType) {
    const SharedPtr shared = _shared;
    const QUrl requestUrl = EscapedRequestUrl(url);
    SendUpdate(
        shared,
        CreateUpdate(shared, HttpMethod::Post, url, std::move(contentType), data.toUtf8(), authHeader),
        std::move(onErrorContinueAt), navigateToErrorPageOnWebException,
        [](const QByteArray& body) -> std::any { return ParseXml(body); },
        [requestUrl, action = std::move(actionToInvokeWhenResultIsAvailable)](std::any& document,
                                                                              const ErrorCallback&) {
            Guarded(requestUrl, [&] { action(std::any_cast<XmlDocument&>(document)); });
        });
}

void VelmoraNetworkRequestMaker::PutDataToUrl(const QUrl& url,
                                              CompletedCallback actionToInvokeWhenResultIsAvailable,
                                              ErrorCallback onErrorContinueAt,
                                              bool navigateToErrorPageOnWebException, QString authHeader) {
    SendUpdate(_shared,
               CreateUpdate(_shared, HttpMethod::Put, url, FormContentType.toString(), QByteArrayLiteral("0"),
                            authHeader),
               std::move(onErrorContinueAt), navigateToErrorPageOnWebException,
               std::move(actionToInvokeWhenResultIsAvailable));
}

void VelmoraNetworkRequestMaker::DeleteFromUrl(const QUrl& url,
                                               CompletedCallback actionToInvokeWhenResultIsAvailable,
                                               ErrorCallback onErrorContinueAt,
                                               bool navigateToErrorPageOnWebException, QString authHeader) {
    SendUpdate(
        _shared,
        CreateUpdate(_shared, HttpMethod::Delete, url, FormContentType.toString(), std::nullopt, authHeader),
        std::move(onErrorContinueAt), navigateToErrorPageOnWebException,
        std::move(actionToInvokeWhenResultIsAvailable));
}

void VelmoraNetworkRequestMaker::PingUrlFireAndForget(const QUrl& url) {
    HttpRequest request;
    request.url = url;
    if (platform::net::ValidateRequest(request)) {
        return;
    }
    _shared->transport->Send(std::move(request), [](HttpResult) {});
}

}  // namespace rewinda::data
