/*
 * Owns the analytics listeners and controls when they start and stop. The constructor only stores
 * the services; Initialize makes the shared campaign service and then the listeners, handing them
 * the same service objects. The destructor takes the listeners down in the reverse order.
 */
#include "analytics/TrackingService.h"

#include <QLoggingCategory>

#include "analytics/AdobeAnalyticsService.h"
#include "data/foundation/LogCategories.h"

namespace rewinda::analytics {

// The arguments are moved into the fields, so Initialize must use the fields, which have no
// trailing underscore. The analytics service passes through OrDefault first, and the listeners all
// receive that one result.
TrackingService::TrackingService(
    std::shared_ptr<shell::IDeviceInfo> deviceInfo_,
    std::shared_ptr<shell::IAnalyticsDeviceIdService> deviceIdService_,
    std::shared_ptr<shell::IInternetConnectionService> internetConnectionService_,
    std::shared_ptr<IAdobeAnalyticsService> adobeAnalyticsService_,
    std::shared_ptr<shell::IWebExceptionDataExtractor> webExceptionDataExtractor_,
    std::shared_ptr<data::IDateTimeService> dateTimeService_,
    std::shared_ptr<data::ISignInService> signInService_, TrackingEnvironment environment)
    : deviceInfo(std::move(deviceInfo_)),
      deviceIdService(std::move(deviceIdService_)),
      internetConnectionService(std::move(internetConnectionService_)),
      adobeAnalyticsService(AdobeAnalyticsService::OrDefault(std::move(adobeAnalyticsService_))),
      webExceptionDataExtractor(std::move(webExceptionDataExtractor_)),
      dateTimeService(std::move(dateTimeService_)),
      signInService(std::move(signInService_)),
      _environment(std::move(environment)) {}

// The listeners go before the campaign service they share.
TrackingService::~TrackingService() {
    // Resetting an empty pointer does nothing, so this also works when Initialize never ran or
    // stopped halfway.
    searchTrackingService.reset();
    signInTrackingService.reset();
    vaultiaTrackingService.reset();
    errorTrackingService.reset();
    playerTrackingService.reset();
    navigationTrackingService.reset();
    lifecycleTrackingService.reset();
}

void TrackingService::Initialize() {
    if (isInitialized) {
        return;
    }
    // Set before the work starts, so a failed start is not tried again. A second try would make a
    // new campaign service and replace listeners that are already running.
    isInitialized = true;
    try {
        // Made first because the navigation and player listeners take it in their constructors. It
        // also needs its own RegisterMessages call, whereas the search and sign-in listeners
        // subscribe while being constructed.
        _internalCampaignService = std::make_shared<InternalCampaignService>(_environment.messenger);
        _internalCampaignService->RegisterMessages();

        lifecycleTrackingService = std::make_unique<LifecycleTrackingService>(
            deviceInfo, deviceIdService, signInService, adobeAnalyticsService, _environment);
        navigationTrackingService = std::make_unique<NavigationTrackingService>(
            deviceInfo, deviceIdService, signInService, adobeAnalyticsService, _internalCampaignService,
            dateTimeService, _environment);
        playerTrackingService = std::make_unique<PlayerTrackingService>(
            deviceInfo, deviceIdService, internetConnectionService, adobeAnalyticsService,
            _internalCampaignService, signInService, dateTimeService, _environment);
        // A pointer is set only once its listener is fully constructed. If this one throws, the
        // lifecycle, navigation and player listeners keep running, while the error, Vaultia,
        // sign-in and search pointers stay empty.
        errorTrackingService = std::make_unique<ErrorTrackingService>(
            deviceInfo, deviceIdService, signInService, adobeAnalyticsService, webExceptionDataExtractor,
            _environment);
        vaultiaTrackingService = std::make_unique<VaultiaTrackingService>(
            deviceInfo, deviceIdService, signInService, adobeAnalyticsService, _environment);
        signInTrackingService = std::make_unique<SignInTrackingService>(
            deviceInfo, deviceIdService, signInService, adobeAnalyticsService, _environment);
        searchTrackingService = std::make_unique<SearchTrackingService>(
            deviceInfo, deviceIdService, signInService, adobeAnalyticsService, _environment);
    } catch (const std::exception& error) {
        // Start-up goes on without the listeners that could not be made.
        qCWarning(data::lcAnalytics) << "analytics could not start:" << error.what();
    }
}

}  // namespace rewinda::analytics
