#include "analytics/AdobeAnalyticsService.h"

namespace rewinda::analytics {

AdobeAnalyticsService::AdobeAnalyticsService(
    std::shared_ptr<platform::analytics::IAnalyticsComponent> component)
    : _component(std::move(component)) {}

std::shared_ptr<IAdobeAnalyticsService> AdobeAnalyticsService::OrDefault(
    std::shared_ptr<IAdobeAnalyticsService> service) {
    return service ? std::move(service) : std::make_shared<AdobeAnalyticsService>();
}

template <typename Call>
void AdobeAnalyticsService::TryCatch(Call&& call) noexcept {
    try {
        if (_component) {
            call(*_component);
        }
    } catch (...) {
        // A failing component must never reach the application.
    }
}

void AdobeAnalyticsService::TrackState(const QString& state,
                                       const platform::analytics::ContextDictionary& contextData) {
    _latestActionOrState = state;
    TryCatch([&](auto& component) { component.TrackState(state, contextData); });
}

void AdobeAnalyticsService::TrackAction(const QString& action,
                                        const platform::analytics::ContextDictionary& contextData) {
    _latestActionOrState = action;
    TryCatch([&](auto& component) { component.TrackAction(action, contextData); });
}

void AdobeAnalyticsService::CollectLifecycleData() {
    TryCatch([](auto& component) { component.CollectLifecycleData(); });
}

void AdobeAnalyticsService::PauseCollectingLifecycleData() {
    TryCatch([](auto& component) { component.PauseCollectingLifecycleData(); });
}

}  // namespace rewinda::analytics
