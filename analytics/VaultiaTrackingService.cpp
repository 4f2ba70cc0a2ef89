/*
 * Translates messages about the viewer's list and history into analytics actions. The constructor
 * subscribes one handler per message type, and each handler picks an action and passes it to
 * TrackAction with the programme brand, if there is one. Two handlers also prepare a record,
 * because they set the application section themselves. TrackAction completes the record and sends
 * it through the shared analytics service.
 */
#include "analytics/VaultiaTrackingService.h"

#include "analytics/DataRulesHelper.h"

namespace rewinda::analytics {

using Action = VaultiaContextDataAction;

namespace {
// Passed with every subscription below, so all seven messages are filtered for repeats alike.
constexpr bool kDuplicateFilter = true;
}

VaultiaTrackingService::VaultiaTrackingService(
    std::shared_ptr<shell::IDeviceInfo> deviceInfo,
    std::shared_ptr<shell::IAnalyticsDeviceIdService> deviceIdService,
    std::shared_ptr<data::ISignInService> signInService,
    std::shared_ptr<IAdobeAnalyticsService> adobeAnalyticsService, TrackingEnvironment environment)
    : BaseTrackingService(std::move(deviceInfo), std::move(deviceIdService), std::move(signInService),
                          std::move(adobeAnalyticsService), std::move(environment)) {
    // Runs after the base class is constructed, so the analytics service that the handlers use is
    // already in place when the first message arrives.
    RegisterMessages();
}

// No message type is named here: it follows from the parameter of each handler, so changing that
// parameter changes what is subscribed to.
void VaultiaTrackingService::RegisterMessages() {
    using Self = VaultiaTrackingService;
    Subscribe(&Self::VaultiaDeletedHistoryItemMessageHandler, kDuplicateFilter);
    Subscribe(&Self::VaultiaDeletedAllHistoryMessageHandler, kDuplicateFilter);
    Subscribe(&Self::VaultiaDeletedFavouriteItemMessageHandler, kDuplicateFilter);
    Subscribe(&Self::VaultiaDeletedAllFavouritesMessageHandler, kDuplicateFilter);
    Subscribe(&Self::VaultiaEditFavouritesMessageHandler, kDuplicateFilter);
    Subscribe(&Self::VaultiaEditHistoryMessageHandler, kDuplicateFilter);
    Subscribe(&Self::VaultiaAddedFavouriteItemMessageHandler, kDuplicateFilter);
}

QString VaultiaTrackingService::GetGeneralInteractionType(VaultiaContextDataAction action) {
    switch (action) {
        // Leaves the switch for the null return at the end, which also serves values outside the
        // enum.
        case Action::GeneralInteraction:
            break;
        case Action::HistoryEdit:
            return QStringLiteral("history:edit");
        case Action::HistoryDelete:
            return QStringLiteral("history:delete");
        case Action::HistoryClearAll:
            return QStringLiteral("history:clear_all");
        case Action::MyListEdit:
            return QStringLiteral("my_list:edit");
        case Action::MyListDelete:
            return QStringLiteral("my_list:delete");
        case Action::MyListDeleteAll:
            return QStringLiteral("my_list:delete_all");
        case Action::MyListAddSignedIn:
            return QStringLiteral("my_list:add:signed_in");
        case Action::MyListAddNotSignedIn:
            return QStringLiteral("my_list:add:not_signed_in");
    }
    return {};
}

// Deleting one history item, for example, sends an action named "tavio.action.history:delete"
// whose interaction type is "history:delete" and whose section is "vaultia". A record that is
// passed in is completed in place, so the caller's object changes too.
void VaultiaTrackingService::TrackAction(VaultiaContextDataAction action, const QString& programmeBrand,
                                         std::shared_ptr<VaultiaContextData> record) {
    if (!record) {
        record = std::make_shared<VaultiaContextData>();
    }
    AddGlobalData(*record);
    record->Actions().append(Action::GeneralInteraction);
    // Keeps a section chosen by the handler, such as "brand_page". The test is for null, not for
    // empty: an empty but non-null text stays as it is.
    if (record->MainAppSection().isNull()) {
        record->SetMainAppSection(QStringLiteral("vaultia"));
    }
    record->SetGeneralInteractionType(GetGeneralInteractionType(action));
    record->SetProgrammeBrand(DataRulesHelper::ApplyTextRules(programmeBrand));
    // Only the general interaction goes into the action keys; the action names the report.
    adobeAnalyticsService->TrackAction(VaultiaContextData::VaultiaContextDataActionToKey(action),
                                       record->ToDictionary());
}

void VaultiaTrackingService::VaultiaDeletedHistoryItemMessageHandler(
    const shell::VaultiaDeletedHistoryItemMessage& message) {
    TrackAction(Action::HistoryDelete, message.ProgrammeBrand());
}

void VaultiaTrackingService::VaultiaDeletedAllHistoryMessageHandler(
    const shell::VaultiaDeletedAllHistoryMessage&) {
    // Clearing everything concerns no single programme, so a null brand is passed.
    TrackAction(Action::HistoryClearAll, QString());
}

void VaultiaTrackingService::VaultiaDeletedFavouriteItemMessageHandler(
    const shell::VaultiaDeletedFavouriteItemMessage& message) {
    auto record = std::make_shared<VaultiaContextData>();
    // If the message carries a null section, TrackAction replaces it with "vaultia".
    record->SetMainAppSection(message.MainAppSection());
    TrackAction(Action::MyListDelete, message.ProgrammeBrand(), record);
}

void VaultiaTrackingService::VaultiaDeletedAllFavouritesMessageHandler(
    const shell::VaultiaDeletedAllFavouritesMessage&) {
    TrackAction(Action::MyListDeleteAll, QString());
}

void VaultiaTrackingService::VaultiaEditFavouritesMessageHandler(
    const shell::VaultiaEditFavouritesMessage& message) {
    TrackAction(Action::MyListEdit, message.ProgrammeBrand());
}

void VaultiaTrackingService::VaultiaEditHistoryMessageHandler(
    const shell::VaultiaEditHistoryMessage& message) {
    TrackAction(Action::HistoryEdit, message.ProgrammeBrand());
}

void VaultiaTrackingService::VaultiaAddedFavouriteItemMessageHandler(
    const shell::VaultiaAddedFavouriteItemMessage& message) {
    // Right after a sign-in, the viewer added the item before they were signed in.
    const bool justSignedIn =
        adobeAnalyticsService->LatestActionOrState() == u"tavio.action.successful_sign_in";
    // The comparison above is made before TrackAction sends another action through the same
    // service. With a latest value of "tavio.action.successful_sign_in" the report is named
    // "tavio.action.my_list:add:not_signed_in"; with any other value it is
    // "tavio.action.my_list:add:signed_in".
    auto record = std::make_shared<VaultiaContextData>();
    record->SetMainAppSection(QStringLiteral("brand_page"));
    record->Actions().append(Action::GeneralInteraction);
    TrackAction(justSignedIn ? Action::MyListAddNotSignedIn : Action::MyListAddSignedIn,
                message.ProgrammeBrand(), record);
}

}  // namespace rewinda::analytics
