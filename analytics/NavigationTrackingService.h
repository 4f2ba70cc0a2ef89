/*
 * Declares the service that subscribes to page landings on construction and reports them through
 * one common method. Its handlers differ in the details they put into the record, while the
 * campaign fallback and the chain of previous pages are kept in TrackState. Messages drive it, but
 * TrackState is public, so a page can also be reported directly.
 */
#pragma once

#include "analytics/BaseTrackingService.h"
#include "analytics/IAdobeAnalyticsService.h"
#include "analytics/InternalCampaignService.h"
#include "analytics/NavigationContextData.h"
#include "data/foundation/IDateTimeService.h"
#include "shell/messages/GuidanceMessages.h"
#include "shell/messages/PageLandingMessages.h"

namespace rewinda::analytics {

// Reports page landings as page states, with the previous page and the campaign that led there.
// A second landing of one type within half a second is not reported.
class NavigationTrackingService final : public BaseTrackingService {
public:
    NavigationTrackingService(std::shared_ptr<shell::IDeviceInfo> deviceInfo,
                              std::shared_ptr<shell::IAnalyticsDeviceIdService> deviceIdService,
                              std::shared_ptr<data::ISignInService> signInService,
                              std::shared_ptr<IAdobeAnalyticsService> adobeAnalyticsService,
                              std::shared_ptr<InternalCampaignService> internalCampaignService,
                              std::shared_ptr<data::IDateTimeService> dateTimeService,
                              TrackingEnvironment environment = {});

    // The record may be null, and a given one is modified. A direct call moves the previous page
    // name on just as a landing does, and it does not pass through the duplicate filter of the
    // subscriptions.
    void TrackState(NavigationTrackingStates state, std::shared_ptr<NavigationContextData> record = nullptr);

private:
    void RegisterMessages();
    // Has to run before TrackState, which otherwise puts the header campaign into the record.
    void TakeCampaign(NavigationContextData& record);

    void HomePageLandingMessageHandler(const shell::HomePageLandingMessage& message);
    void BrandHubSeriesLandingMessageHandler(const shell::BrandHubSeriesLandingMessage& message);
    void BrandHubMoreLikeThisLandingMessageHandler(const shell::BrandHubMoreLikeThisLandingMessage& message);
    void BrandHubWatchLandingMessageHandler(const shell::BrandHubWatchLandingMessage& message);
    // Reports the day and the channel as one text, such as "today:all_channels".
    void CatchupPageLandingMessageHandler(const shell::CatchupPageLandingMessage& message);
    void CategoriesPageLandingMessageHandler(const shell::CategoriesPageLandingMessage& message);
    void AtoZPageLandingMessageHandler(const shell::AtoZPageLandingMessage& message);
    // Makes two reports, Settings and then ParentalControl.
    void SettingsPageLandingMessageHandler(const shell::SettingsPageLandingMessage& message);
    void VaultiaPageLandingMessageHandler(const shell::VaultiaPageLandingMessage& message);
    void WelcomePageLandingMessageHandler(const shell::WelcomePageLandingMessage& message);
    void CollectionsHubPageLandingMessageHandler(const shell::CollectionsHubPageLandingMessage& message);
    void HelpViewLandingMessageHandler(const shell::HelpViewLandingMessage& message);
    void ParentalControlActivatedMessageHandler(const shell::ParentalControlActivatedMessage& message);
    std::shared_ptr<InternalCampaignService> internalCampaignService;
    std::shared_ptr<data::IDateTimeService> dateTimeService;
    // Nothing in the application sets this; the home landing's first-launch campaign waits on it.
    bool isFirstLaunch = false;
    // Name of the page reported last, null until the first report. Reporting a state without a
    // page name sets it back to null.
    QString previousPageName;
};

}  // namespace rewinda::analytics
