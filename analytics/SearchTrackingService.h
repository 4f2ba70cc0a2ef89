/*
 * Declares the listener that reports search outcomes. Its handlers are private and run through the
 * subscriptions made in RegisterMessages, while TrackState can also be called directly.
 */
#pragma once

#include "analytics/BaseTrackingService.h"
#include "analytics/IAdobeAnalyticsService.h"
#include "analytics/SearchContextData.h"
#include "shell/messages/SearchMessages.h"

namespace rewinda::analytics {

// Reports searches as page states named by the page that searched; every search counts.
class SearchTrackingService final : public BaseTrackingService {
public:
    SearchTrackingService(std::shared_ptr<shell::IDeviceInfo> deviceInfo,
                          std::shared_ptr<shell::IAnalyticsDeviceIdService> deviceIdService,
                          std::shared_ptr<data::ISignInService> signInService,
                          std::shared_ptr<IAdobeAnalyticsService> adobeAnalyticsService,
                          TrackingEnvironment environment = {});

    // Without a record, a new one is made. A record that is passed in gets the global data written
    // into it, so the caller sees those changes after the call.
    void TrackState(const QString& name, std::shared_ptr<SearchContextData> record = nullptr);

private:
    void RegisterMessages();
    void SuccessfullSearchMessageHandler(const shell::SuccessfullSearchMessage& message);
    void UnsuccessfullSearchMessageHandler(const shell::UnsuccessfullSearchMessage& message);
};

}  // namespace rewinda::analytics
