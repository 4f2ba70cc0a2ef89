/*
 * Turns each analytics call into an entry through Record(), the one place that appends to the list
 * and throws on request. Last() and Names() read the list back.
 */
#include "support/RecordingAnalytics.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace rewinda::testing {

void RecordingAnalytics::TrackState(const QString& state,
                                    const platform::analytics::ContextDictionary& contextData) {
    Record({Kind::State, state, contextData});
}

void RecordingAnalytics::TrackAction(const QString& action,
                                     const platform::analytics::ContextDictionary& contextData) {
    Record({Kind::Action, action, contextData});
}

void RecordingAnalytics::CollectLifecycleData() {
    Record({Kind::CollectLifecycle, {}, {}});
}

void RecordingAnalytics::PauseCollectingLifecycleData() {
    Record({Kind::PauseLifecycle, {}, {}});
}

// The reference into the list is good until the next recorded call or Clear().
const RecordingAnalytics::Call& RecordingAnalytics::Last() const {
    if (_calls.empty()) {
        // ADD_FAILURE() marks the test as failed but does not leave the function, so a static
        // placeholder gives the caller something valid to refer to.
        ADD_FAILURE() << "no analytics call was made";
        static const Call none{Kind::State, {}, {}};
        return none;
    }
    return _calls.back();
}

std::vector<QString> RecordingAnalytics::Names() const {
    std::vector<QString> names;
    for (const auto& call : _calls) {
        // Lifecycle calls have no name and are skipped: State "home", CollectLifecycle, Action
        // "play" gives {"home", "play"}.
        if (call.kind == Kind::State || call.kind == Kind::Action) {
            names.push_back(call.name);
        }
    }
    return names;
}

void RecordingAnalytics::Record(Call call) {
    _calls.push_back(std::move(call));
    if (_throwing) {
        throw std::runtime_error("analytics component failure");
    }
}

}  // namespace rewinda::testing
