#include "analytics/LifecycleTrackingService.h"

#include "analytics/AdobeAnalyticsService.h"

namespace rewinda::analytics {

LifecycleTrackingService::LifecycleTrackingService(
    std::shared_ptr<shell::IDeviceInfo> deviceInfo,
    std::shared_ptr<shell::IAnalyticsDeviceIdService> deviceIdService,
    std::shared_ptr<data::ISignInService> signInService,
    std::shared_ptr<IAdobeAnalyticsService> adobeAnalyticsService_, TrackingEnvironment environment)
    : BaseTrackingService(std::move(deviceInfo), std::move(deviceIdService), std::move(signInService),
                          std::move(environment)),
      // The wrapper never throws, so these handlers need no guard; without one nothing is reported.
      adobeAnalyticsService(adobeAnalyticsService_ ? std::move(adobeAnalyticsService_)
                                                   : std::make_shared<AdobeAnalyticsService>()) {
    RegisterMessages();
}

void LifecycleTrackingService::RegisterMessages() {
    Register<shell::AppLaunchedMessage>(
        [this](const shell::AppLaunchedMessage&) { adobeAnalyticsService->CollectLifecycleData(); });
    Register<shell::AppResumingMessage>(
        [this](const shell::AppResumingMessage&) { adobeAnalyticsService->CollectLifecycleData(); });
    Register<shell::AppSuspendingMessage>([this](const shell::AppSuspendingMessage&) {
        adobeAnalyticsService->PauseCollectingLifecycleData();
    });
}

}  // namespace rewinda::analytics
