#pragma once

#include <QString>

#include <vector>

#include "platform/analytics/IAnalyticsComponent.h"

namespace rewinda::testing {

// An analytics component that keeps every call in order. It can be told to throw from every call, to
// show that its callers survive a failing component.
class RecordingAnalytics final : public platform::analytics::IAnalyticsComponent {
public:
    enum class Kind { State, Action, CollectLifecycle, PauseLifecycle };

    struct Call {
        Kind kind;
        QString name;  // the state or action; empty for the lifecycle calls
        platform::analytics::ContextDictionary contextData;
    };

    void TrackState(const QString& state, const platform::analytics::ContextDictionary& contextData) override;
    void TrackAction(const QString& action,
                     const platform::analytics::ContextDictionary& contextData) override;
    void CollectLifecycleData() override;
    void PauseCollectingLifecycleData() override;

    // The call is still recorded, then the component throws.
    void SetThrowing(bool throwing) { _throwing = throwing; }

    const std::vector<Call>& Calls() const { return _calls; }
    // The last call; fails the test when there was none.
    const Call& Last() const;
    // The names of the state and action calls, in order.
    std::vector<QString> Names() const;
    void Clear() { _calls.clear(); }

private:
    void Record(Call call);

    std::vector<Call> _calls;
    bool _throwing = false;
};

}  // namespace rewinda::testing
