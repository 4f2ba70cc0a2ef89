/*
 * Turns sign-in messages into analytics actions. The constructor subscribes four handlers with the
 * duplicate filter on, and all of them end in TrackAction, which completes the record and sends
 * it. The two prompt handlers prepare a record with an interaction type first; the signed-in and
 * signed-out handlers leave the record to TrackAction.
 */
#include "analytics/SignInTrackingService.h"

namespace rewinda::analytics {

namespace {
constexpr bool kDuplicateFilter = true;
}

SignInTrackingService::SignInTrackingService(
    std::shared_ptr<shell::IDeviceInfo> deviceInfo,
    std::shared_ptr<shell::IAnalyticsDeviceIdService> deviceIdService,
    std::shared_ptr<data::ISignInService> signInService,
    std::shared_ptr<IAdobeAnalyticsService> adobeAnalyticsService, TrackingEnvironment environment)
    : BaseTrackingService(std::move(deviceInfo), std::move(deviceIdService), std::move(signInService),
                          std::move(adobeAnalyticsService), std::move(environment)) {
    // Subscribing waits until the base class is built, since Subscribe works on it.
    RegisterMessages();
}

void SignInTrackingService::RegisterMessages() {
    using Self = SignInTrackingService;
    Subscribe(&Self::SignInPromptMessageHandler, kDuplicateFilter);
    Subscribe(&Self::SignInPromptMyListMessageHandler, kDuplicateFilter);
    Subscribe(&Self::SignedInMessageHandler, kDuplicateFilter);
    Subscribe(&Self::SignedOutMessageHandler, kDuplicateFilter);
}

void SignInTrackingService::TrackAction(const shell::SignInMessageBase& message,
                                        SignInContextDataAction action,
                                        std::shared_ptr<SignInContextData> record) {
    // Lets handlers with nothing to add, such as the one for signing out, skip making a record.
    if (!record) {
        record = std::make_shared<SignInContextData>();
    }
    AddGlobalData(*record);
    // Replaces any section the caller put in the record; the message decides.
    record->SetMainAppSection(message.MainAppSection());
    // Appends rather than assigns, so actions set by the caller stay. A record used for two calls
    // would carry the first action into the second report.
    record->Actions().append(action);
    // Only the main action names the report. For a prompt the name is tavio.action.prompt, while
    // the record's list holds GeneralInteraction and then Prompt.
    adobeAnalyticsService->TrackAction(SignInContextData::SignInContextDataActionToKey(action),
                                       record->ToDictionary());
}

void SignInTrackingService::SignInPromptMessageHandler(const shell::SignInPromptMessage& message) {
    auto record = std::make_shared<SignInContextData>();
    record->SetGeneralInteractionType(QStringLiteral("sign_in:prompt"));
    // Goes with the interaction type above. Prompt is left out here because TrackAction appends
    // it; adding it too would list it twice.
    record->Actions().append(SignInContextDataAction::GeneralInteraction);
    TrackAction(message, SignInContextDataAction::Prompt, record);
}

void SignInTrackingService::SignInPromptMyListMessageHandler(
    const shell::SignInPromptMyListMessage& message) {
    auto record = std::make_shared<SignInContextData>();
    // Differs from the plain prompt's "sign_in:prompt", so the two can be told apart by
    // interaction type as well as by action.
    record->SetGeneralInteractionType(QStringLiteral("my_list:prompt"));
    record->Actions().append(SignInContextDataAction::GeneralInteraction);
    TrackAction(message, SignInContextDataAction::MyListPrompt, record);
}

void SignInTrackingService::SignedInMessageHandler(const shell::SignedInMessage& message) {
    TrackAction(message, SignInContextDataAction::SignIn);
}

void SignInTrackingService::SignedOutMessageHandler(const shell::SignedOutMessage& message) {
    TrackAction(message, SignInContextDataAction::Logout);
}

}  // namespace rewinda::analytics
