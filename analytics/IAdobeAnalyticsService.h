#pragma once

#include <QString>

#include "platform/analytics/ContextDictionary.h"

namespace rewinda::analytics {

// The one way to the analytics component. No operation lets a failure out.
class IAdobeAnalyticsService {
public:
    virtual ~IAdobeAnalyticsService() = default;

    virtual void TrackState(const QString& state,
                            const platform::analytics::ContextDictionary& contextData) = 0;
    virtual void TrackAction(const QString& action,
                             const platform::analytics::ContextDictionary& contextData) = 0;
    virtual void CollectLifecycleData() = 0;
    virtual void PauseCollectingLifecycleData() = 0;
    // The name of the last state or action handed over, whether or not the component took it; null at first.
    virtual QString LatestActionOrState() const = 0;
};

}  // namespace rewinda::analytics
