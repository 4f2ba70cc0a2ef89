/*
 * Fetches JSON objects with GET under a retry policy, and sends POST, PUT and DELETE once each
 * through SendUpdate. In a fetch the policy starts an attempt, the transport answers, the reader
 * parses the body on its worker, and the outcome on the UI thread either calls the result callback
 * or asks the policy about another attempt. A request that cannot be created is handled in two
 * ways: a fetch posts the error to its failure handling, while an update throws it to the caller.
 * The callbacks capture the channel, never the maker, so a reply can arrive after the maker is
 * gone.
 */
#include "data/foundation/net/VelmoraJsonRequestMaker.h"

#include "data/foundation/net/IVelmoraNetworkRequestMaker.h"
#include "data/foundation/net/ReplyReader.h"
#include "data/foundation/net/RequestSupport.h"
#include "platform/net/HttpTransport.h"
#include "platform/system/Dispatcher.h"

namespace rewinda::data {

using namespace request_support;
using platform::net::HttpMethod;
using platform::net::HttpRequest;
using platform::net::HttpResponse;
using platform::net::HttpResult;

namespace {

using SharedPtr = std::shared_ptr<RequestChannel>;

// An attempt's failure: reported only when the policy has no attempt left.
void HandleFailure(const SharedPtr& shared, const NotifyFailure& notifyFailure, const Error& ex,
                   const ErrorCallback& onErrorContinueAt, bool navigateToErrorPageOnWebException,
                   const QUrl& requestUri = {}) {
    // Called once for each failed attempt. True means the policy goes on with the request, so
    // neither the error page nor the callback sees this error.
    if (notifyFailure()) {
        return;
    }
    ReportFailure(*shared->messenger, navigateToErrorPageOnWebException, false, requestUri, ex,
                  onErrorContinueAt);
}

HttpRequest CreateRequest(HttpMethod method, const QUrl& url, const QString& authHeader) {
    HttpRequest request;
    request.method = method;
    request.url = url;
    AddNonEmpty(request.headers, QStringLiteral("Authorization"), authHeader);
    return request;
}

// A form-encoded request that changes something, to the escaped URL.
HttpRequest CreateUpdate(HttpMethod method, const QUrl& url, std::optional<QByteArray> body,
                         const QString& authHeader) {
    HttpRequest request = CreateRequest(method, EscapedRequestUrl(url), authHeader);
    request.headers.append(
        {QStringLiteral("Content-Type"), IVelmoraNetworkRequestMaker::FormContentType.toString()});
    // std::nullopt, as DELETE gives it, leaves the request without a body; an empty string from
    // POST or PUT still gives a body, of zero bytes.
    request.body = std::move(body);
    return request;
}

}  // namespace

VelmoraJsonRequestMaker::VelmoraJsonRequestMaker(std::shared_ptr<INetworkRetryPolicy> retryPolicy,
                                                 std::shared_ptr<platform::net::HttpTransport> transport,
                                                 std::shared_ptr<platform::system::Dispatcher> dispatcher,
                                                 std::shared_ptr<platform::mvvm::Messenger> messenger)
    : _retryPolicy(std::move(retryPolicy)),
      _shared(std::make_shared<RequestChannel>(std::move(transport), std::move(dispatcher),
                                               std::move(messenger))) {}

void VelmoraJsonRequestMaker::FetchJsonUrl(const QUrl& url,
                                           JsonResultCallback actionToInvokeWhenResultIsAvailable,
                                           bool navigateToErrorPageOnWebException,
                                           ErrorCallback onErrorContinueAt, QString authHeader) {
    const SharedPtr shared = _shared;
    // The policy may run the lambda below more than once, so the attempts read the same callbacks
    // through shared pointers and none may move them out.
    auto action = std::make_shared<JsonResultCallback>(std::move(actionToInvokeWhenResultIsAvailable));
    auto onError = std::make_shared<ErrorCallback>(std::move(onErrorContinueAt));
    _retryPolicy->Execute([shared, url, action, onError, navigateToErrorPageOnWebException,
                           authHeader](NotifyFailure notifyFailure) {
        // Built anew in each attempt, because Send takes the request over. Unlike updates, a fetch
        // uses the URL as given, without EscapedRequestUrl.
        HttpRequest request = CreateRequest(HttpMethod::Get, url, authHeader);
        if (auto failure = platform::net::ValidateRequest(request)) {
            // Reported from the event loop, also when this is the first attempt.
            shared->dispatcher->Post([shared, notifyFailure, error = CannotCreateError(*failure), onError,
                                      navigateToErrorPageOnWebException] {
                // This counts as a failed attempt too, so the policy is asked first. requestUri
                // keeps its empty default here; the URL stands in the error's own text.
                HandleFailure(shared, notifyFailure, error, *onError, navigateToErrorPageOnWebException);
            });
            return;
        }
        shared->transport->Send(std::move(request), [shared, url, notifyFailure, action, onError,
                                                     navigateToErrorPageOnWebException](HttpResult result) {
            Error failure;
            ReplyReader::Work parse;
            if (result.failure) {
                failure = ToError(*result.failure);
            } else {
                parse = [body = std::move(result.response.body)]() -> std::any {
                    return ParseJsonObject(body);
                };
            }
            shared->reader->Read(std::move(parse), [shared, url, notifyFailure, action, onError,
                                                    navigateToErrorPageOnWebException,
                                                    failure](std::any& json, const Error& parseError) {
                // A body that is not a JSON object counts as a failed attempt just like a
                // transport error, so the policy may fetch it again.
                if (failure || parseError) {
                    HandleFailure(shared, notifyFailure, failure ? failure : parseError, *onError,
                                  navigateToErrorPageOnWebException, url);
                    return;
                }
                // The cast needs the exact type the parse step put into the any. With another type
                // it would throw std::bad_any_cast, which Guarded logs, and the callback would not
                // run.
                Guarded(url, [&] { (*action)(std::any_cast<QJsonObject&>(json)); });
            });
        });
    });
}

void VelmoraJsonRequestMaker::PostDataToUrl(QString data, const QUrl& url,
                                            JsonResultCallback actionToInvokeWhenResultIsAvailable,
                                            ErrorCallback onErrorContinueAt,
                                            bool navigateToErrorPageOnWebException, QString authHeader) {
    const SharedPtr shared = _shared;
    // The same address CreateUpdate makes from url, kept for the log. Escaping it a second time
    // would change nothing, as "%20" stays "%20".
    const QUrl requestUrl = EscapedRequestUrl(url);
    SendUpdate(
        shared, CreateUpdate(HttpMethod::Post, url, data.toUtf8(), authHeader), std::move(onErrorContinueAt),
        navigateToErrorPageOnWebException,
        [](const QByteArray& body) -> std::any { return ParseJsonObject(body); },
        [requestUrl, action = std::move(actionToInvokeWhenResultIsAvailable)](std::any& json,
                                                                              const ErrorCallback&) {
            Guarded(requestUrl, [&] { action(std::any_cast<QJsonObject&>(json)); });
        });
}

void VelmoraJsonRequestMaker::PutDataToUrl(QString data, const QUrl& url,
                                           CompletedCallback actionToInvokeWhenResultIsAvailable,
                                           ErrorCallback onErrorContinueAt,
                                           bool navigateToErrorPageOnWebException, QString authHeader) {
    // The CompletedCallback selects the overload that does not read the body, so a PUT succeeds
    // whatever text the server returns with it.
    SendUpdate(_shared, CreateUpdate(HttpMethod::Put, url, data.toUtf8(), authHeader),
               std::move(onErrorContinueAt), navigateToErrorPageOnWebException,
               std::move(actionToInvokeWhenResultIsAvailable));
}

void VelmoraJsonRequestMaker::DeleteFromUrl(const QUrl& url,
                                            CompletedCallback actionToInvokeWhenResultIsAvailable,
                                            ErrorCallback onErrorContinueAt,
                                            bool navigateToErrorPageOnWebException, QString authHeader) {
    // No body is given, but CreateUpdate still adds the form content type.
    SendUpdate(_shared, CreateUpdate(HttpMethod::Delete, url, std::nullopt, authHeader),
               std::move(onErrorContinueAt), navigateToErrorPageOnWebException,
               std::move(actionToInvokeWhenResultIsAvailable));
}

}  // namespace rewinda::data
