/*
 * Turns the two search messages into page states. The constructor subscribes the handlers; each
 * handler fills a new record from its message and passes it to TrackState, which adds the global
 * data and sends the flattened result. No state is kept between searches.
 */
#include "analytics/SearchTrackingService.h"

#include "analytics/DataRulesHelper.h"

namespace rewinda::analytics {

namespace {
constexpr bool kDuplicateFilter = false;
}

SearchTrackingService::SearchTrackingService(
    std::shared_ptr<shell::IDeviceInfo> deviceInfo,
    std::shared_ptr<shell::IAnalyticsDeviceIdService> deviceIdService,
    std::shared_ptr<data::ISignInService> signInService,
    std::shared_ptr<IAdobeAnalyticsService> adobeAnalyticsService, TrackingEnvironment environment)
    : BaseTrackingService(std::move(deviceInfo), std::move(deviceIdService), std::move(signInService),
                          std::move(adobeAnalyticsService), std::move(environment)) {
    // Comes last, when the base class that Subscribe belongs to is fully built and the handlers
    // can be called.
    RegisterMessages();
}

void SearchTrackingService::RegisterMessages() {
    using Self = SearchTrackingService;
    Subscribe(&Self::SuccessfullSearchMessageHandler, kDuplicateFilter);
    Subscribe(&Self::UnsuccessfullSearchMessageHandler, kDuplicateFilter);
}

void SearchTrackingService::TrackState(const QString& name, std::shared_ptr<SearchContextData> record) {
    // A caller without values of its own still gets a report holding the global data.
    if (!record) {
        record = std::make_shared<SearchContextData>();
    }
    AddGlobalData(*record);
    // ToDictionary returns a separate copy of the values, so the global data must already be in
    // the record; anything set afterwards would not be sent.
    adobeAnalyticsService->TrackState(name, record->ToDictionary());
}

void SearchTrackingService::SuccessfullSearchMessageHandler(const shell::SuccessfullSearchMessage& message) {
    auto record = std::make_shared<SearchContextData>();
    record->SetSearchNumberOfResults(QString::number(message.NumberOfResults()));
    // The brand name goes through the text rules, while the search term and page name are reported
    // just as the message gives them.
    record->SetSearchClickedResult(DataRulesHelper::ApplyTextRules(message.BrandName()));
    record->SetSearchTerm(message.SearchTerm());
    // The page name serves twice: as the app section here and as the name of the state below.
    record->SetMainAppSection(message.PageName());
    record->Actions() = {SearchContextDataAction::SuccessfulSearchNew};
    TrackState(message.PageName(), record);
}

void SearchTrackingService::UnsuccessfullSearchMessageHandler(
    const shell::UnsuccessfullSearchMessage& message) {
    auto record = std::make_shared<SearchContextData>();
    record->SetSearchNumberOfResults(QString::number(message.NumberOfResults()));
    record->SetSearchTerm(message.SearchTerm());
    // Tells a search given up by leaving from one whose text was changed. With 0 results and
    // IsSentOnExit() true, the record holds "0" and "search:exit".
    record->SetGeneralInteractionType(message.IsSentOnExit() ? QStringLiteral("search:exit")
                                                             : QStringLiteral("search:string_modified"));
    record->SetMainAppSection(message.PageName());
    // GeneralInteraction goes with the interaction type set above; a successful search sets
    // neither. The assignment replaces the whole list, which is empty in a new record.
    record->Actions() = {SearchContextDataAction::UnsuccessfulSearchNew,
                         SearchContextDataAction::GeneralInteraction};
    TrackState(message.PageName(), record);
}

}  // namespace rewinda::analytics
