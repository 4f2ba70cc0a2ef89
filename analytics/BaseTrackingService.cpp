#include "analytics/BaseTrackingService.h"

#include "analytics/AdobeAnalyticsService.h"
#include "data/foundation/CompositeFormat.h"

namespace rewinda::analytics {

namespace {
const QString kXboxFamily = QStringLiteral("Windows.Xbox");

std::shared_ptr<const platform::system::Clock> ClockOrDevice(
    std::shared_ptr<const platform::system::Clock> clock) {
    return clock ? std::move(clock) : std::make_shared<platform::system::SystemClock>();
}
}  // namespace

BaseTrackingService::BaseTrackingService(std::shared_ptr<shell::IDeviceInfo> deviceInfo_,
                                         std::shared_ptr<shell::IAnalyticsDeviceIdService> deviceIdService_,
                                         std::shared_ptr<data::ISignInService> signInService_,
                                         std::shared_ptr<IAdobeAnalyticsService> adobeAnalyticsService_,
                                         TrackingEnvironment environment)
    : adobeAnalyticsService(AdobeAnalyticsService::OrDefault(std::move(adobeAnalyticsService_))),
      deviceInfo(std::move(deviceInfo_)),
      deviceIdService(std::move(deviceIdService_)),
      signInService(std::move(signInService_)),
      _messenger(environment.messenger ? std::move(environment.messenger)
                                       : platform::mvvm::Messenger::Default()),
      _clock(ClockOrDevice(std::move(environment.clock))),
      messageCache(_clock) {
    _platform = IsXbox() ? QStringLiteral("xbox_one") : QStringLiteral("windows10");
}

BaseTrackingService::~BaseTrackingService() {
    _messenger->Unregister(static_cast<const void*>(this));
}

bool BaseTrackingService::IsXbox() const {
    return deviceInfo && deviceInfo->DeviceFamily() == kXboxFamily;
}

void BaseTrackingService::AddGlobalData(ContextData& record) const {
    const QString family = deviceInfo ? deviceInfo->DeviceFamily() : QString();
    const QString appVersion = deviceInfo ? deviceInfo->AppVersion() : QString();
    record.SetPlatform(_platform);
    record.SetOsVersion(deviceInfo ? deviceInfo->OsVersion() : QString());
    record.SetAppVersionNumber(appVersion);
    record.SetAdobeAnalyticsVisitorId(deviceIdService ? deviceIdService->DeviceId() : QString());
    record.SetAppBuildNumber(appVersion);
    record.SetSpecificDeviceName(
        data::CompositeFormat::Format(u"{0}_{1}_{2}",
                                      {deviceInfo ? deviceInfo->DeviceManufacturer() : QString(),
                                       deviceInfo ? deviceInfo->DeviceModel() : QString(), family})
            .toLower());
    record.SetAccessibilitySettings(QStringLiteral("tts-na:ad-na:cc-na:sub-na"));

    if (family != kXboxFamily) {
        record.SetAuthenticationStatus(QStringLiteral("registration_unavailable"));
        record.SetViewerGuid(QStringLiteral("registration_unavailable"));
    } else if (signInService && signInService->IsSignedIn()) {
        record.SetAuthenticationStatus(QStringLiteral("signed_in"));
        const auto token = signInService->UserToken();
        record.SetViewerGuid(token ? token->UserUuid() : QString());
    } else {
        record.SetAuthenticationStatus(QStringLiteral("not_signed_in"));
        record.SetViewerGuid(QStringLiteral("not_signed_in"));
    }
}

}  // namespace rewinda::analytics
