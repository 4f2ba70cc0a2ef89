#include "analytics/ErrorTrackingService.h"

#include "analytics/DataRulesHelper.h"

namespace rewinda::analytics {

namespace {
constexpr bool kDuplicateFilter = false;
const QString kHttpRequestError = QStringLiteral("tavio.action.http_request_error");
}  // namespace

ErrorTrackingService::ErrorTrackingService(
    std::shared_ptr<shell::IDeviceInfo> deviceInfo,
    std::shared_ptr<shell::IAnalyticsDeviceIdService> deviceIdService,
    std::shared_ptr<data::ISignInService> signInService,
    std::shared_ptr<IAdobeAnalyticsService> adobeAnalyticsService,
    std::shared_ptr<shell::IWebExceptionDataExtractor> webExceptionDataExtractor_,
    TrackingEnvironment environment)
    : BaseTrackingService(std::move(deviceInfo), std::move(deviceIdService), std::move(signInService),
                          std::move(adobeAnalyticsService), std::move(environment)),
      webExceptionDataExtractor(std::move(webExceptionDataExtractor_)) {
    RegisterMessages();
}

void ErrorTrackingService::RegisterMessages() {
    Subscribe(&ErrorTrackingService::NavigateToErrorMessageHandler, kDuplicateFilter);
}

void ErrorTrackingService::NavigateToErrorMessageHandler(const data::NavigateToErrorMessage& message) {
    const auto& errorData = message.Data();
    if (!errorData || !errorData->Exception()) {
        return;
    }
    ErrorContextData record;
    AddGlobalData(record);
    record.SetMainAppSection(QStringLiteral("error"));
    record.SetActionHttpRequestError(kHttpRequestError);
    const QUrl& uri = errorData->WebRequestUri();
    record.SetFullUrl(uri.isEmpty() ? QString() : uri.toString(QUrl::FullyEncoded));
    record.SetErrorCategory(QStringLiteral("http:app"));

    const auto webData =
        Require(webExceptionDataExtractor, "IWebExceptionDataExtractor").Extract(errorData->Exception());
    if (!webData) {
        return;
    }
    record.SetErrorCode(QStringLiteral("http:") +
                        DataRulesHelper::ApplyTextRules(QStringLiteral("%1 %2")
                                                            .arg(webData->ResponseStatusCode)
                                                            .arg(webData->ResponseStatusDescription)));
    record.SetVideoErrorMessage(QStringLiteral("http:") +
                                DataRulesHelper::ApplyTextRules(errorData->Exception()->Message()));
    adobeAnalyticsService->TrackAction(kHttpRequestError, record.ToDictionary());
}

}  // namespace rewinda::analytics
