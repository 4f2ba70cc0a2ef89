#include "data/foundation/net/VelmoraNetworkRequestMaker.h"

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

void OnGotResult(const SharedPtr& shared, HttpResult result,
                 const std::shared_ptr<WebRequestTracker>& tracker) {
    const bool navigate = tracker->NavigateToErrorPageOnWebException;
    if (result.failure) {
        const Error error = ToError(*result.failure);
        if (result.failure->kind == HttpFailureKind::CannotCreate) {
            ReportFailure(*shared->messenger, navigate, false, tracker->Url,
                          CannotCreateError(*result.failure), tracker->OnErrorContinueAt);
            return;
        }
        if (tracker->Retry()) {
            tracker->LogCall();
            FetchXmlUrlInternal(shared, tracker, false);
            return;
        }
        const bool notFound =
            result.failure->kind == HttpFailureKind::HttpStatus && result.failure->status == 404;
        ReportFailure(*shared->messenger, navigate, notFound, tracker->Url, error,
                      tracker->OnErrorContinueAt);
        return;
    }
    XmlDocument document;
    try {
        document = ParseXml(result.response.body);
    } catch (...) {
        ReportFailure(*shared->messenger, navigate, false, tracker->Url, Exception::FromCurrentException(),
                      tracker->OnErrorContinueAt);
        return;
    }
    tracker->Successful = true;
    Guarded(tracker->Url, [&] { tracker->ActionToInvokeWhenResultIsAvailable(document); });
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

void VelmoraNetworkRequestMaker::FetchStringUrl(const QUrl& url,
                                                StringResultCallback actionToInvokeWhenResultIsAvailable,
                                                bool navigateToErrorPageOnWebException) {
    HttpRequest request = CreateWebRequest(_shared, HttpMethod::Get, url);
    if (auto failure = platform::net::ValidateRequest(request)) {
        ThrowCannotCreate(*failure);
    }
    _shared->transport->Send(std::move(request),
                             [shared = _shared, url, navigateToErrorPageOnWebException,
                              action = std::move(actionToInvokeWhenResultIsAvailable)](HttpResult result) {
                                 if (result.failure) {
                                     ReportFailure(*shared->messenger, navigateToErrorPageOnWebException,
                                                   false, url, ToError(*result.failure), {});
                                     return;
                                 }
                                 const QString text = DecodeText(result.response.body);
                                 Guarded(url, [&] { action(text); });
                             });
}

void VelmoraNetworkRequestMaker::PostDataToUrl(QString data, const QUrl& url,
                                               XmlResultCallback actionToInvokeWhenResultIsAvailable,
                                               ErrorCallback onErrorContinueAt,
                                               bool navigateToErrorPageOnWebException, QString authHeader,
                                               QString contentType) {
    const SharedPtr shared = _shared;
    const QUrl requestUrl = EscapedRequestUrl(url);
    SendUpdate(shared,
               CreateUpdate(shared, HttpMethod::Post, url, std::move(contentType), data.toUtf8(), authHeader),
               std::move(onErrorContinueAt), navigateToErrorPageOnWebException,
               [shared, requestUrl, navigateToErrorPageOnWebException,
                action = std::move(actionToInvokeWhenResultIsAvailable)](
                   const HttpResponse& response, const ErrorCallback& onErrorContinueAt) {
                   XmlDocument document;
                   try {
                       document = ParseXml(response.body);
                   } catch (...) {
                       ReportFailure(*shared->messenger, navigateToErrorPageOnWebException, false, requestUrl,
                                     Exception::FromCurrentException(), onErrorContinueAt);
                       return;
                   }
                   Guarded(requestUrl, [&] { action(document); });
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
               OnCompleted(EscapedRequestUrl(url), std::move(actionToInvokeWhenResultIsAvailable)));
}

void VelmoraNetworkRequestMaker::DeleteFromUrl(const QUrl& url,
                                               CompletedCallback actionToInvokeWhenResultIsAvailable,
                                               ErrorCallback onErrorContinueAt,
                                               bool navigateToErrorPageOnWebException, QString authHeader) {
    SendUpdate(
        _shared,
        CreateUpdate(_shared, HttpMethod::Delete, url, FormContentType.toString(), std::nullopt, authHeader),
        std::move(onErrorContinueAt), navigateToErrorPageOnWebException,
        OnCompleted(EscapedRequestUrl(url), std::move(actionToInvokeWhenResultIsAvailable)));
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
