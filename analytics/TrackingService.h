/*
 * Owns the trackers that listen for application messages and turn them into analytics reports. The
 * constructor takes the shared dependencies, and Initialize is the separate step that sets the
 * trackers listening. App::OnLaunched calls it on every launch, before it sends
 * AppLaunchedMessage, so the trackers are already subscribed when that message goes out.
 */
#pragma once

#include <memory>

#include "analytics/BaseTrackingService.h"
#include "analytics/ErrorTrackingService.h"
#include "analytics/IAdobeAnalyticsService.h"
#include "analytics/ITrackingService.h"
#include "analytics/LifecycleTrackingService.h"
#include "analytics/NavigationTrackingService.h"
#include "analytics/PlayerTrackingService.h"
#include "analytics/SearchTrackingService.h"
#include "analytics/SignInTrackingService.h"
#include "analytics/VaultiaTrackingService.h"
#include "data/foundation/IDateTimeService.h"
#include "data/gateway/ISignInService.h"
#include "platform/di/Inject.h"
#include "shell/services/DeviceIdService.h"
#include "shell/services/IDeviceInfo.h"
#include "shell/services/IInternetConnectionService.h"
#include "shell/services/WebExceptionDataExtractor.h"

namespace rewinda::analytics {

// Creates and subscribes the tracking services once; later calls of Initialize do nothing. The
// services listen for as long as this object lives.
class TrackingService final : public ITrackingService {
public:
    using Inject =
        platform::di::Deps<shell::IDeviceInfo, shell::IAnalyticsDeviceIdService,
                           shell::IInternetConnectionService, IAdobeAnalyticsService,
                           shell::IWebExceptionDataExtractor, data::IDateTimeService, data::ISignInService>;

    // The first seven parameters match the Inject list in type and order, so a change to one needs
    // the same change in the other. The environment is not in that list and falls back to its
    // default value when it is left out.
    TrackingService(std::shared_ptr<shell::IDeviceInfo> deviceInfo,
                    std::shared_ptr<shell::IAnalyticsDeviceIdService> deviceIdService,
                    std::shared_ptr<shell::IInternetConnectionService> internetConnectionService,
                    std::shared_ptr<IAdobeAnalyticsService> adobeAnalyticsService,
                    std::shared_ptr<shell::IWebExceptionDataExtractor> webExceptionDataExtractor,
                    std::shared_ptr<data::IDateTimeService> dateTimeService,
                    std::shared_ptr<data::ISignInService> signInService,
                    TrackingEnvironment environment = {});
    ~TrackingService() override;

    // Has to stay repeatable: a relaunch while the application is running passes through
    // App::OnLaunched again, and a second set of subscriptions would report the same message
    // twice.
    void Initialize() override;

    bool IsInitialized() const { return isInitialized; }

private:
    // Null on a new object, since a unique_ptr starts empty; the same holds for the six below.
    std::unique_ptr<LifecycleTrackingService> lifecycleTrackingService;
    std::unique_ptr<NavigationTrackingService> navigationTrackingService;
    std::unique_ptr<PlayerTrackingService> playerTrackingService;
    std::unique_ptr<ErrorTrackingService> errorTrackingService;
    std::unique_ptr<VaultiaTrackingService> vaultiaTrackingService;
    std::unique_ptr<SignInTrackingService> signInTrackingService;
    std::unique_ptr<SearchTrackingService> searchTrackingService;
    bool isInitialized = false;
    // Members are destroyed in reverse order, so these shared handles are released before the
    // trackers declared above. A tracker therefore needs its own share of whatever it still uses
    // while it is being destroyed.
    std::shared_ptr<shell::IDeviceInfo> deviceInfo;
    std::shared_ptr<shell::IAnalyticsDeviceIdService> deviceIdService;
    std::shared_ptr<shell::IInternetConnectionService> internetConnectionService;
    std::shared_ptr<IAdobeAnalyticsService> adobeAnalyticsService;
    std::shared_ptr<shell::IWebExceptionDataExtractor> webExceptionDataExtractor;
    std::shared_ptr<data::IDateTimeService> dateTimeService;
    std::shared_ptr<data::ISignInService> signInService;
    TrackingEnvironment _environment;
    std::shared_ptr<InternalCampaignService> _internalCampaignService;
};

}  // namespace rewinda::analytics
