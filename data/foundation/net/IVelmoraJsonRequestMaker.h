#pragma once

#include <QString>
#include <QUrl>

#include "data/foundation/net/NetworkCallbacks.h"

namespace rewinda::data {

// HTTP for the gateway client. Requests carry no user agent; `authHeader` (the complete value, for
// example "Bearer ...") is sent as "Authorization" unless it is null or empty. Results and failures
// arrive later, from the event loop; a final failure is announced as NavigateToErrorMessage with the
// server-error texts when navigateToErrorPageOnWebException is true, then onErrorContinueAt runs.
// A result callback that throws is logged and ends the request: no retry, no failure callback.
class IVelmoraJsonRequestMaker {
public:
    virtual ~IVelmoraJsonRequestMaker() = default;

    // GET of one JSON object (an array or anything else is a failure), under the retry policy: up to
    // four attempts in all after any failure.
    virtual void FetchJsonUrl(const QUrl& url, JsonResultCallback actionToInvokeWhenResultIsAvailable,
                              bool navigateToErrorPageOnWebException = true,
                              ErrorCallback onErrorContinueAt = {}, QString authHeader = {}) = 0;
    // POST of the UTF-8 bytes of `data` (an empty body when null) as a form to the escaped URL; the
    // reply must be one JSON object. Sent once. Fails with an exception when the request cannot be
    // created.
    virtual void PostDataToUrl(QString data, const QUrl& url,
                               JsonResultCallback actionToInvokeWhenResultIsAvailable,
                               ErrorCallback onErrorContinueAt = {},
                               bool navigateToErrorPageOnWebException = true, QString authHeader = {}) = 0;
    // PUT as PostDataToUrl; the reply body is not read.
    virtual void PutDataToUrl(QString data, const QUrl& url,
                              CompletedCallback actionToInvokeWhenResultIsAvailable,
                              ErrorCallback onErrorContinueAt = {},
                              bool navigateToErrorPageOnWebException = true, QString authHeader = {}) = 0;
    // DELETE without a body to the escaped URL; the reply body is not read.
    virtual void DeleteFromUrl(const QUrl& url, CompletedCallback actionToInvokeWhenResultIsAvailable,
                               ErrorCallback onErrorContinueAt = {},
                               bool navigateToErrorPageOnWebException = true, QString authHeader = {}) = 0;
};

}  // namespace rewinda::data
