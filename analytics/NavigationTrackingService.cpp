/*
 * Listens for page landing messages and turns them into page state reports. Each handler builds a
 * fresh record with what its message knows, such as a brand, a letter or a day and channel, and
 * passes it to TrackState, which adds the shared values, the campaign and the previous page before
 * sending. The previous page name is the state that links one report to the next, so the order in
 * which reports are made shows in their content.
 */
#include "analytics/NavigationTrackingService.h"

#include "analytics/DataRulesHelper.h"
#include "analytics/InternalCampaignHelper.h"

#include <cmath>

namespace rewinda::analytics {

namespace {
// Passed with each subscription below, so the limit on repeated landings holds for all of them
// alike.
constexpr bool kDuplicateFilter = true;
}

NavigationTrackingService::NavigationTrackingService(
    std::shared_ptr<shell::IDeviceInfo> deviceInfo,
    std::shared_ptr<shell::IAnalyticsDeviceIdService> deviceIdService,
    std::shared_ptr<data::ISignInService> signInService,
    std::shared_ptr<IAdobeAnalyticsService> adobeAnalyticsService,
    std::shared_ptr<InternalCampaignService> internalCampaignService_,
    std::shared_ptr<data::IDateTimeService> dateTimeService_, TrackingEnvironment environment)
    : BaseTrackingService(std::move(deviceInfo), std::move(deviceIdService), std::move(signInService),
                          std::move(adobeAnalyticsService), std::move(environment)),
      internalCampaignService(std::move(internalCampaignService_)),
      dateTimeService(std::move(dateTimeService_)) {
    // Subscribing comes last, when the services are already in their members, so a handler that
    // runs from here on finds them set.
    RegisterMessages();
}

// A landing message without a line here reaches no handler. The message type is not named, because
// the handler's parameter already fixes it.
void NavigationTrackingService::RegisterMessages() {
    using Self = NavigationTrackingService;
    Subscribe(&Self::HomePageLandingMessageHandler, kDuplicateFilter);
    Subscribe(&Self::BrandHubSeriesLandingMessageHandler, kDuplicateFilter);
    Subscribe(&Self::BrandHubMoreLikeThisLandingMessageHandler, kDuplicateFilter);
    Subscribe(&Self::BrandHubWatchLandingMessageHandler, kDuplicateFilter);
    Subscribe(&Self::CatchupPageLandingMessageHandler, kDuplicateFilter);
    Subscribe(&Self::CategoriesPageLandingMessageHandler, kDuplicateFilter);
    Subscribe(&Self::AtoZPageLandingMessageHandler, kDuplicateFilter);
    Subscribe(&Self::SettingsPageLandingMessageHandler, kDuplicateFilter);
    Subscribe(&Self::VaultiaPageLandingMessageHandler, kDuplicateFilter);
    Subscribe(&Self::WelcomePageLandingMessageHandler, kDuplicateFilter);
    Subscribe(&Self::CollectionsHubPageLandingMessageHandler, kDuplicateFilter);
    Subscribe(&Self::HelpViewLandingMessageHandler, kDuplicateFilter);
    Subscribe(&Self::ParentalControlActivatedMessageHandler, kDuplicateFilter);
}

// Completes and sends one page report. The record is changed in place, which is why handlers
// create a new one for each landing; pages with nothing of their own to add pass none and get an
// empty record here.
void NavigationTrackingService::TrackState(NavigationTrackingStates state,
                                           std::shared_ptr<NavigationContextData> record) {
    if (!record) {
        record = std::make_shared<NavigationContextData>();
    }
    AddGlobalData(*record);
    // A campaign set by the handler wins. Otherwise the page's header campaign is used, so a
    // categories landing reports "header_categories". For Brand, Welcome, PinSetup,
    // ParentalControl and Search the lookup gives null, and the campaign stays unset.
    if (record->InternalCampaign().isNull()) {
        record->SetInternalCampaign(NavigationContextData::NavigationTrackingStatesToInternalCampaign(state));
    }
    const QString pageName = NavigationContextData::NavigationTrackingStatesToKey(state);
    // The old name must go into the record before it is overwritten, or a page would name itself
    // as its predecessor. After Homepage and then Categories, the second report carries "homepage"
    // as previous page and the member holds "categories".
    record->SetPreviousPageName(previousPageName);
    previousPageName = pageName;
    adobeAnalyticsService->TrackState(pageName, record->ToDictionary());
}

// Used by the home and brand handlers before TrackState, since TrackState fills the header
// campaign into a record that still has none. Pages that skip this call report their header
// campaign, if they have one.
void NavigationTrackingService::TakeCampaign(NavigationContextData& record) {
    InternalCampaignHelper::AddInternalCampaignValues(&record, internalCampaignService.get());
}

void NavigationTrackingService::HomePageLandingMessageHandler(const shell::HomePageLandingMessage& message) {
    auto record = std::make_shared<NavigationContextData>();
    if (isFirstLaunch) {
        record->SetInternalCampaign(QStringLiteral("welcome_just_browse_button"));
        isFirstLaunch = false;
    } else {
        TakeCampaign(*record);
    }
    // A landing without a segment leaves the field unset; a segment id of 7 is reported as "t7".
    if (message.SegmentId().has_value()) {
        record->SetSegments(QStringLiteral("t%1").arg(*message.SegmentId()));
    }
    TrackState(NavigationTrackingStates::Homepage, record);
}

void NavigationTrackingService::BrandHubSeriesLandingMessageHandler(
    const shell::BrandHubSeriesLandingMessage& message) {
    auto record = std::make_shared<NavigationContextData>();
    record->SetProgrammeBrand(DataRulesHelper::ApplyTextRules(message.BrandName()));
    // Series 3 gives "series3". The three brand handlers share the page name "brand_page", so this
    // field is what tells their reports apart.
    record->SetAppSubSection(QStringLiteral("series%1").arg(message.Series()));
    TakeCampaign(*record);
    TrackState(NavigationTrackingStates::Brand, record);
}

void NavigationTrackingService::BrandHubMoreLikeThisLandingMessageHandler(
    const shell::BrandHubMoreLikeThisLandingMessage& message) {
    auto record = std::make_shared<NavigationContextData>();
    record->SetProgrammeBrand(DataRulesHelper::ApplyTextRules(message.BrandName()));
    record->SetAppSubSection(QStringLiteral("more_like_this"));
    TakeCampaign(*record);
    TrackState(NavigationTrackingStates::Brand, record);
}

void NavigationTrackingService::BrandHubWatchLandingMessageHandler(
    const shell::BrandHubWatchLandingMessage& message) {
    auto record = std::make_shared<NavigationContextData>();
    record->SetProgrammeBrand(DataRulesHelper::ApplyTextRules(message.BrandName()));
    record->SetAppSubSection(QStringLiteral("watch"));
    TakeCampaign(*record);
    TrackState(NavigationTrackingStates::Brand, record);
}

void NavigationTrackingService::CatchupPageLandingMessageHandler(
    const shell::CatchupPageLandingMessage& message) {
    // Both sides are reduced to their dates before the subtraction, so the result counts calendar
    // days and not spans of 24 hours. The server's clock is used, not the device's.
    const data::DateTime today = Require(dateTimeService, "IDateTimeService").ServerNow().Date();
    const double days = std::trunc(today.Subtract(message.Period().Date()).TotalDays());
    // A period on the current day or later is "today"; one three days back is "3".
    const QString dayText = days <= 0 ? QStringLiteral("today") : QString::number(static_cast<qint64>(days));
    // A null channel skips the lookup and gets the same "unknown" that the lookup gives for a code
    // it does not list. Lower-casing is required because the lookup compares exactly.
    const QString channel =
        message.Channel().isNull()
            ? QStringLiteral("unknown")
            : NavigationContextData::ChannelCodeToChannelName(message.Channel().toLower());
    auto record = std::make_shared<NavigationContextData>();
    // Day and channel share one field, split by a colon: code "TN" two days back gives "2:tunova".
    record->SetAppSubSection(dayText + u':' + channel);
    TrackState(NavigationTrackingStates::CatchUp, record);
}

void NavigationTrackingService::CategoriesPageLandingMessageHandler(
    const shell::CategoriesPageLandingMessage& message) {
    auto record = std::make_shared<NavigationContextData>();
    record->SetAppSubSection(QStringLiteral("categories:") +
                             DataRulesHelper::ApplyTextRules(message.Category()));
    TrackState(NavigationTrackingStates::Categories, record);
}

void NavigationTrackingService::AtoZPageLandingMessageHandler(const shell::AtoZPageLandingMessage& message) {
    auto record = std::make_shared<NavigationContextData>();
    // The second pass removes the colons the first one made.
    record->SetAppSubSection(
        DataRulesHelper::ApplyTextRules(DataRulesHelper::ApplyTextRules(message.Letter())));
    TrackState(NavigationTrackingStates::AToZ, record);
}

// One landing makes two reports, and their order matters: the second names "settings" as its
// previous page, and the page visited next will name "parental_control". The first carries the
// campaign "header_settings", the second none.
void NavigationTrackingService::SettingsPageLandingMessageHandler(const shell::SettingsPageLandingMessage&) {
    TrackState(NavigationTrackingStates::Settings);
    TrackState(NavigationTrackingStates::ParentalControl);
}

void NavigationTrackingService::VaultiaPageLandingMessageHandler(
    const shell::VaultiaPageLandingMessage& message) {
    auto record = std::make_shared<NavigationContextData>();
    // The sub-section is reported as the message gives it, without the text rules that brand,
    // category and letter go through.
    record->SetAppSubSection(message.SubSection());
    TrackState(NavigationTrackingStates::Vaultia, record);
}

void NavigationTrackingService::WelcomePageLandingMessageHandler(const shell::WelcomePageLandingMessage&) {
    TrackState(NavigationTrackingStates::Welcome);
}

void NavigationTrackingService::CollectionsHubPageLandingMessageHandler(
    const shell::CollectionsHubPageLandingMessage&) {
    TrackState(NavigationTrackingStates::Collections);
}

void NavigationTrackingService::HelpViewLandingMessageHandler(const shell::HelpViewLandingMessage&) {
    TrackState(NavigationTrackingStates::HelpInfo);
}

// Reports the page "pin_setup_confirm", which also becomes the previous page of the next report.
// No campaign is attached, as this state has no header text.
void NavigationTrackingService::ParentalControlActivatedMessageHandler(
    const shell::ParentalControlActivatedMessage&) {
    TrackState(NavigationTrackingStates::PinSetup);
}

}  // namespace rewinda::analytics
