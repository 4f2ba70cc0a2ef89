#pragma once

#include <memory>

#include "analytics/IAdobeAnalyticsService.h"
#include "platform/analytics/IAnalyticsComponent.h"
#include "platform/di/Inject.h"

namespace rewinda::analytics {

// Hands reports to the analytics component unchanged and swallows every failure of it; without a
// component every report silently disappears.
class AdobeAnalyticsService final : public IAdobeAnalyticsService {
public:
    using Inject = platform::di::Deps<platform::analytics::IAnalyticsComponent>;

    explicit AdobeAnalyticsService(
        std::shared_ptr<platform::analytics::IAnalyticsComponent> component = nullptr);

    // `service`, or one without a component when none is given.
    static std::shared_ptr<IAdobeAnalyticsService> OrDefault(std::shared_ptr<IAdobeAnalyticsService> service);

    void TrackState(const QString& state, const platform::analytics::ContextDictionary& contextData) override;
    void TrackAction(const QString& action,
                     const platform::analytics::ContextDictionary& contextData) override;
    void CollectLifecycleData() override;
    void PauseCollectingLifecycleData() override;
    QString LatestActionOrState() const override { return _latestActionOrState; }

private:
    template <typename Call>
    void TryCatch(Call&& call) noexcept;

    std::shared_ptr<platform::analytics::IAnalyticsComponent> _component;
    QString _latestActionOrState;
};

}  // namespace rewinda::analytics
