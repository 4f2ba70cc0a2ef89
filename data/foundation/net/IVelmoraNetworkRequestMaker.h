#pragma once

#include <QString>
#include <QUrl>

#include "data/foundation/net/NetworkCallbacks.h"

namespace rewinda::data {

// HTTP for the catalogue, the remote configuration and the text providers. Every result and every
// failure after the request was begun arrives through a callback, later, from the event loop, in the
// order the replies came; replies are decoded and parsed off the UI thread. A final
// failure is also announced as NavigateToErrorMessage when navigateToErrorPageOnWebException is true
// (before the failure callback). A result callback that throws is logged and ends the request: no
// resend, no failure callback. Null strings are absent values; empty strings are values.
class IVelmoraNetworkRequestMaker {
public:
    static constexpr QStringView FormContentType = u"application/x-www-form-urlencoded";

    virtual ~IVelmoraNetworkRequestMaker() = default;

    virtual QString UserAgent() const = 0;
    virtual void SetUserAgent(QString userAgent) = 0;

    // GET, resent at once after a network or HTTP failure (three sends in all). A URL that cannot be
    // requested is reported with the content-not-found texts; a final 404 too; anything else with the
    // server-error texts. An empty serviceAccessToken is sent as an empty "X-Qz-API-Key" header.
    virtual void FetchXmlUrl(const QUrl& url, XmlResultCallback actionToInvokeWhenResultIsAvailable,
                             bool navigateToErrorPageOnWebException = true, QString serviceAccessToken = {},
                             ErrorCallback onErrorContinueAt = {}, QString authHeader = {}) = 0;

    // FetchXmlUrl with the document read into records off the UI thread: `read` runs on a worker, then
    // `outcome` on the UI thread with what it returned or the error it threw (a failed read is the
    // outcome's to report). This base form reads on the UI thread, for request makers without a worker.
    virtual void FetchAndReadXmlUrl(const QUrl& url, XmlReadFunction read, XmlReadOutcome outcome,
                                    bool navigateToErrorPageOnWebException, QString serviceAccessToken,
                                    ErrorCallback onErrorContinueAt) {
        FetchXmlUrl(
            url,
            [read = std::move(read), outcome = std::move(outcome)](const XmlDocument& document) {
                std::any records;
                Error error;
                try {
                    records = read(document);
                } catch (...) {
                    error = Exception::FromCurrentException();
                }
                outcome(records, error);
            },
            navigateToErrorPageOnWebException, std::move(serviceAccessToken), std::move(onErrorContinueAt));
    }

    // POST of the UTF-8 bytes of `data` to the escaped URL; the reply is parsed as XML. Fails with an
    // exception when the request cannot be created.
    virtual void PostDataToUrl(QString data, const QUrl& url,
                               XmlResultCallback actionToInvokeWhenResultIsAvailable,
                               ErrorCallback onErrorContinueAt = {},
                               bool navigateToErrorPageOnWebException = true, QString authHeader = {},
                               QString contentType = FormContentType.toString()) = 0;
    void PostDataToUrl(QString data, const QUrl& url, XmlResultCallback actionToInvokeWhenResultIsAvailable,
                       bool navigateToErrorPageOnWebException) {
        PostDataToUrl(std::move(data), url, std::move(actionToInvokeWhenResultIsAvailable), {},
                      navigateToErrorPageOnWebException);
    }

    // PUT of the one-byte form body "0"; the reply body is not read.
    virtual void PutDataToUrl(const QUrl& url, CompletedCallback actionToInvokeWhenResultIsAvailable,
                              ErrorCallback onErrorContinueAt = {},
                              bool navigateToErrorPageOnWebException = true, QString authHeader = {}) = 0;
    // DELETE without a body; the reply body is not read.
    virtual void DeleteFromUrl(const QUrl& url, CompletedCallback actionToInvokeWhenResultIsAvailable,
                               ErrorCallback onErrorContinueAt = {},
                               bool navigateToErrorPageOnWebException = true, QString authHeader = {}) = 0;

    // GET of the body as text (UTF-8 unless it starts with a byte-order mark). There is no failure
    // callback; fails with an exception when the request cannot be created.
    virtual void FetchStringUrl(const QUrl& url, StringResultCallback actionToInvokeWhenResultIsAvailable,
                                bool navigateToErrorPageOnWebException = true) = 0;

    // GET without headers whose outcome nobody reads; never fails.
    virtual void PingUrlFireAndForget(const QUrl& url) = 0;
};

}  // namespace rewinda::data
