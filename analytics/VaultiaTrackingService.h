/*
 * Declares the tracker for the personal area. It works by subscription: once constructed, it
 * receives the messages listed in its private handlers, and each handler ends in TrackAction. That
 * method is public, so an action can also be reported directly, without a message.
 */
#pragma once

#include "analytics/BaseTrackingService.h"
#include "analytics/IAdobeAnalyticsService.h"
#include "analytics/VaultiaContextData.h"
#include "shell/messages/VaultiaMessages.h"

namespace rewinda::analytics {

// Reports edits of the personal area's list and history as actions; repeats within half a second are
// dropped.
class VaultiaTrackingService final : public BaseTrackingService {
public:
    // Subscribes at once, so creating a second instance alongside the first would report each
    // message twice.
    VaultiaTrackingService(std::shared_ptr<shell::IDeviceInfo> deviceInfo,
                           std::shared_ptr<shell::IAnalyticsDeviceIdService> deviceIdService,
                           std::shared_ptr<data::ISignInService> signInService,
                           std::shared_ptr<IAdobeAnalyticsService> adobeAnalyticsService,
                           TrackingEnvironment environment = {});

    // Without a record, a new one is made and its section becomes "vaultia". Pass a record only to
    // preset fields; the interaction type and brand are overwritten from the first two arguments.
    void TrackAction(VaultiaContextDataAction action, const QString& programmeBrand,
                     std::shared_ptr<VaultiaContextData> record = nullptr);
    // The interaction text of an action; null for the general interaction.
    static QString GetGeneralInteractionType(VaultiaContextDataAction action);

private:
    void RegisterMessages();
    // The handlers are reached through the subscriptions made in RegisterMessages; a new one has
    // no effect until it is added there.
    void VaultiaDeletedHistoryItemMessageHandler(const shell::VaultiaDeletedHistoryItemMessage& message);
    void VaultiaDeletedAllHistoryMessageHandler(const shell::VaultiaDeletedAllHistoryMessage& message);
    void VaultiaDeletedFavouriteItemMessageHandler(const shell::VaultiaDeletedFavouriteItemMessage& message);
    void VaultiaDeletedAllFavouritesMessageHandler(const shell::VaultiaDeletedAllFavouritesMessage& message);
    void VaultiaEditFavouritesMessageHandler(const shell::VaultiaEditFavouritesMessage& message);
    void VaultiaEditHistoryMessageHandler(const shell::VaultiaEditHistoryMessage& message);
    void VaultiaAddedFavouriteItemMessageHandler(const shell::VaultiaAddedFavouriteItemMessage& message);
};

}  // namespace rewinda::analytics
