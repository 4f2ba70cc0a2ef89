#pragma once

#include <memory>

#include "data/foundation/net/NavigateToErrorMessage.h"
#include "data/foundation/net/NetworkCallbacks.h"
#include "platform/mvvm/Messenger.h"
#include "support/MessengerRecorder.h"

namespace rewinda::testing {

// Marks the moment a failure callback ran, so that the recorder orders it among the messages.
struct FailureCallbackRan {};

// The error pages requests ask for and the failure callbacks they run, recorded in one order on the
// messenger the requests are given.
class RequestFailureLog {
public:
    RequestFailureLog() { recorder.Record<data::NavigateToErrorMessage>().Record<FailureCallbackRan>(); }

    // A failure callback that keeps the error and marks when it ran.
    data::ErrorCallback RecordFailure() {
        return [this](const data::Error& error) {
            lastError = error;
            messenger->Send(FailureCallbackRan{});
        };
    }
    int Failures() const { return recorder.Count<FailureCallbackRan>(); }

    std::shared_ptr<platform::mvvm::Messenger> messenger = std::make_shared<platform::mvvm::Messenger>();
    MessengerRecorder recorder{messenger};
    data::Error lastError;
};

}  // namespace rewinda::testing
