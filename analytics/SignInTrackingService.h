/*
 * Declares the listener for sign-in events. The handlers are private and reached through
 * subscriptions, and each passes its message with a matching action to TrackAction.
 */
#pragma once

#include "analytics/BaseTrackingService.h"
#include "analytics/IAdobeAnalyticsService.h"
#include "analytics/SignInContextData.h"
#include "shell/messages/SignInMessages.h"

namespace rewinda::analytics {

// Reports sign-in prompts, sign-ins and sign-outs as actions; repeats within half a second are dropped.
class SignInTrackingService final : public BaseTrackingService {
public:
    SignInTrackingService(std::shared_ptr<shell::IDeviceInfo> deviceInfo,
                          std::shared_ptr<shell::IAnalyticsDeviceIdService> deviceIdService,
                          std::shared_ptr<data::ISignInService> signInService,
                          std::shared_ptr<IAdobeAnalyticsService> adobeAnalyticsService,
                          TrackingEnvironment environment = {});

    // The message supplies the app section and action gives the report its name. The record is
    // optional; one that is passed in is changed by the call, so make a new one for each report.
    void TrackAction(const shell::SignInMessageBase& message, SignInContextDataAction action,
                     std::shared_ptr<SignInContextData> record = nullptr);

private:
    // Called once, from the constructor; a second call would subscribe the same handlers again.
    void RegisterMessages();
    void SignInPromptMessageHandler(const shell::SignInPromptMessage& message);
    void SignInPromptMyListMessageHandler(const shell::SignInPromptMyListMessage& message);
    void SignedInMessageHandler(const shell::SignedInMessage& message);
    void SignedOutMessageHandler(const shell::SignedOutMessage& message);
};

}  // namespace rewinda::analytics
