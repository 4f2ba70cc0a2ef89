#pragma once

#include <QString>
#include <QUrl>

#include "data/foundation/net/NetworkCallbacks.h"

namespace rewinda::data {

// The state of one FetchXmlUrl call across its sends. Lives on the UI thread.
class WebRequestTracker {
public:
    WebRequestTracker(QUrl url, XmlResultCallback actionToInvokeWhenResultIsAvailable,
                      bool navigateToErrorPageOnWebException, QString serviceAccessToken,
                      ErrorCallback onErrorContinueAt, QString authHeader)
        : Url(std::move(url)),
          ActionToInvokeWhenResultIsAvailable(std::move(actionToInvokeWhenResultIsAvailable)),
          NavigateToErrorPageOnWebException(navigateToErrorPageOnWebException),
          ServiceAccessToken(std::move(serviceAccessToken)),
          OnErrorContinueAt(std::move(onErrorContinueAt)),
          AuthHeader(std::move(authHeader)) {}

    // Sends and resend decisions both count, so a request that keeps failing is sent three times.
    bool Retry() const { return CallCount < 4; }
    void LogCall() { ++CallCount; }

    bool Successful = false;
    int CallCount = 0;
    QUrl Url;
    XmlResultCallback ActionToInvokeWhenResultIsAvailable;
    // Set for FetchAndReadXmlUrl in place of the action: the reader (worker) and its outcome (UI).
    XmlReadFunction Read;
    XmlReadOutcome ReadOutcome;
    bool NavigateToErrorPageOnWebException;
    QString ServiceAccessToken;
    ErrorCallback OnErrorContinueAt;
    QString AuthHeader;
};

}  // namespace rewinda::data
