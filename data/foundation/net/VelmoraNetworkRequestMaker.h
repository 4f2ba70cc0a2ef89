#pragma once

#include <memory>

#include "data/foundation/net/IVelmoraNetworkRequestMaker.h"
#include "data/foundation/net/RequestChannel.h"

namespace rewinda::data {

class VelmoraNetworkRequestMaker : public IVelmoraNetworkRequestMaker {
public:
    static constexpr QStringView ServiceAccessTokenHeaderName = u"X-Qz-API-Key";

    // `dispatcher` delivers failures found before anything was sent, so that no callback runs inside
    // the call.
    VelmoraNetworkRequestMaker(std::shared_ptr<platform::net::HttpTransport> transport,
                               std::shared_ptr<platform::system::Dispatcher> dispatcher,
                               std::shared_ptr<platform::mvvm::Messenger> messenger = {});

    QString UserAgent() const override;
    void SetUserAgent(QString userAgent) override;

    void FetchXmlUrl(const QUrl& url, XmlResultCallback actionToInvokeWhenResultIsAvailable,
                     bool navigateToErrorPageOnWebException = true, QString serviceAccessToken = {},
                     ErrorCallback onErrorContinueAt = {}, QString authHeader = {}) override;
    void FetchAndReadXmlUrl(const QUrl& url, XmlReadFunction read, XmlReadOutcome outcome,
                            bool navigateToErrorPageOnWebException, QString serviceAccessToken,
                            ErrorCallback onErrorContinueAt) override;
    using IVelmoraNetworkRequestMaker::PostDataToUrl;
    void PostDataToUrl(QString data, const QUrl& url, XmlResultCallback actionToInvokeWhenResultIsAvailable,
                       ErrorCallback onErrorContinueAt = {}, bool navigateToErrorPageOnWebException = true,
                       QString authHeader = {}, QString contentType = FormContentType.toString()) override;
    void PutDataToUrl(const QUrl& url, CompletedCallback actionToInvokeWhenResultIsAvailable,
                      ErrorCallback onErrorContinueAt = {}, bool navigateToErrorPageOnWebException = true,
                      QString authHeader = {}) override;
    void DeleteFromUrl(const QUrl& url, CompletedCallback actionToInvokeWhenResultIsAvailable,
                       ErrorCallback onErrorContinueAt = {}, bool navigateToErrorPageOnWebException = true,
                       QString authHeader = {}) override;
    void FetchStringUrl(const QUrl& url, StringResultCallback actionToInvokeWhenResultIsAvailable,
                        bool navigateToErrorPageOnWebException = true) override;
    void PingUrlFireAndForget(const QUrl& url) override;

    // State that requests still in flight keep alive.
    struct Shared;

private:
    std::shared_ptr<Shared> _shared;
};

}  // namespace rewinda::data
