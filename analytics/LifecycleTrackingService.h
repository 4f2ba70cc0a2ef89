#pragma once

#include "analytics/BaseTrackingService.h"
#include "analytics/IAdobeAnalyticsService.h"
#include "shell/messages/LifecycleMessages.h"

namespace rewinda::analytics {

// Switches lifecycle data collection on at launch and resume and off at suspension.
class LifecycleTrackingService final : public BaseTrackingService {
public:
    LifecycleTrackingService(std::shared_ptr<shell::IDeviceInfo> deviceInfo,
                             std::shared_ptr<shell::IAnalyticsDeviceIdService> deviceIdService,
                             std::shared_ptr<data::ISignInService> signInService,
                             std::shared_ptr<IAdobeAnalyticsService> adobeAnalyticsService,
                             TrackingEnvironment environment = {});

private:
    void RegisterMessages();
};

}  // namespace rewinda::analytics
