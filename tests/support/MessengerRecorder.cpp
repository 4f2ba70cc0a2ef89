/*
 * Reads and clears the log under the mutex that the recording handlers also take, and ends their
 * registration with the recorder.
 */
#include "support/MessengerRecorder.h"

namespace rewinda::testing {

MessengerRecorder::MessengerRecorder(std::shared_ptr<platform::mvvm::Messenger> messenger)
    : messenger_(std::move(messenger)) {}

MessengerRecorder::~MessengerRecorder() {
    // The handlers capture this, so they are removed before the log goes away. The key must be the
    // same pointer Record() registered with.
    messenger_->Unregister(static_cast<const void*>(this));
}

std::vector<std::type_index> MessengerRecorder::Order() const {
    std::lock_guard lock(mutex_);
    std::vector<std::type_index> types;
    types.reserve(log_.size());
    for (const auto& entry : log_) {
        types.push_back(entry.type);
    }
    return types;
}

int MessengerRecorder::Total() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(log_.size());
}

void MessengerRecorder::Clear() {
    std::lock_guard lock(mutex_);
    log_.clear();
}

}  // namespace rewinda::testing
