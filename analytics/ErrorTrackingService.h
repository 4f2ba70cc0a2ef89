#pragma once

#include "analytics/BaseTrackingService.h"
#include "analytics/ErrorContextData.h"
#include "analytics/IAdobeAnalyticsService.h"
#include "data/foundation/net/NavigateToErrorMessage.h"
#include "shell/services/WebExceptionDataExtractor.h"

namespace rewinda::analytics {

// Reports failed requests that carried an HTTP response as one action each; every error counts.
class ErrorTrackingService final : public BaseTrackingService {
public:
    ErrorTrackingService(std::shared_ptr<shell::IDeviceInfo> deviceInfo,
                         std::shared_ptr<shell::IAnalyticsDeviceIdService> deviceIdService,
                         std::shared_ptr<data::ISignInService> signInService,
                         std::shared_ptr<IAdobeAnalyticsService> adobeAnalyticsService,
                         std::shared_ptr<shell::IWebExceptionDataExtractor> webExceptionDataExtractor,
                         TrackingEnvironment environment = {});

private:
    void RegisterMessages();
    void NavigateToErrorMessageHandler(const data::NavigateToErrorMessage& message);
    std::shared_ptr<shell::IWebExceptionDataExtractor> webExceptionDataExtractor;
};

}  // namespace rewinda::analytics
