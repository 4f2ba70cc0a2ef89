#pragma once

#include <QString>

#include "platform/analytics/ContextDictionary.h"

namespace rewinda::platform::analytics {

// The page and event analytics component: page states, actions and lifecycle data collection.
// Implementations may throw; the application's wrapper keeps every failure away from its callers.
class IAnalyticsComponent {
public:
    virtual ~IAnalyticsComponent() = default;

    virtual void TrackState(const QString& state, const ContextDictionary& contextData) = 0;
    virtual void TrackAction(const QString& action, const ContextDictionary& contextData) = 0;
    virtual void CollectLifecycleData() = 0;
    virtual void PauseCollectingLifecycleData() = 0;
};

}  // namespace rewinda::platform::analytics
