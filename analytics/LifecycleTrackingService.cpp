#include "analytics/LifecycleTrackingService.h"

namespace rewinda::analytics {

LifecycleTrackingService::LifecycleTrackingService(
    std::shared_ptr<shell::IDeviceInfo> deviceInfo,
    std::shared_ptr<shell::IAnalyticsDeviceIdService> deviceIdService,
    std::shared_ptr<data::ISignInService> signInService,
    std::shared_ptr<IAdobeAnalyticsService> adobeAnalyticsService, TrackingEnvironment environment)
    : BaseTrackingService(std::move(deviceInfo), std::move(deviceIdService), std::move(signInService),
                          std::move(adobeAnalyticsService), std::move(environment)) {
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
