/*
 * Declares the JSON request maker: one fetch that can be retried and three updates that are sent a
 * single time. Both kinds share one channel, while the retry policy serves fetches alone. Results
 * and failures come through callbacks, apart from an update that cannot be created, which throws
 * from the call.
 */
#pragma once

#include <memory>

#include "data/foundation/net/INetworkRetryPolicy.h"
#include "data/foundation/net/IVelmoraJsonRequestMaker.h"
#include "data/foundation/net/RequestChannel.h"

namespace rewinda::data {

class VelmoraJsonRequestMaker final : public IVelmoraJsonRequestMaker {
public:
    // `dispatcher` delivers failures found before anything was sent, so that no callback runs inside
    // the call.
    VelmoraJsonRequestMaker(std::shared_ptr<INetworkRetryPolicy> retryPolicy,
                            std::shared_ptr<platform::net::HttpTransport> transport,
                            std::shared_ptr<platform::system::Dispatcher> dispatcher,
                            std::shared_ptr<platform::mvvm::Messenger> messenger = {});

    const std::shared_ptr<INetworkRetryPolicy>& RetryPolicy() const { return _retryPolicy; }

    // Here the flag comes before the error callback; the three updates take them the other way
    // round. Default arguments follow the type a call is made through, so calls on the interface
    // use the interface's own.
    void FetchJsonUrl(const QUrl& url, JsonResultCallback actionToInvokeWhenResultIsAvailable,
                      bool navigateToErrorPageOnWebException = true, ErrorCallback onErrorContinueAt = {},
                      QString authHeader = {}) override;
    void PostDataToUrl(QString data, const QUrl& url, JsonResultCallback actionToInvokeWhenResultIsAvailable,
                       ErrorCallback onErrorContinueAt = {}, bool navigateToErrorPageOnWebException = true,
                       QString authHeader = {}) override;
    void PutDataToUrl(QString data, const QUrl& url, CompletedCallback actionToInvokeWhenResultIsAvailable,
                      ErrorCallback onErrorContinueAt = {}, bool navigateToErrorPageOnWebException = true,
                      QString authHeader = {}) override;
    void DeleteFromUrl(const QUrl& url, CompletedCallback actionToInvokeWhenResultIsAvailable,
                       ErrorCallback onErrorContinueAt = {}, bool navigateToErrorPageOnWebException = true,
                       QString authHeader = {}) override;

private:
    // Must be set before a fetch, which calls it without a check.
    std::shared_ptr<INetworkRetryPolicy> _retryPolicy;
    // Also held by requests under way, so the channel and its reader can outlive this object.
    std::shared_ptr<RequestChannel> _shared;
};

}  // namespace rewinda::data
