#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "data/foundation/Exception.h"

namespace rewinda::shell {

// A result that arrives later, exactly once: a value, a failure or a cancellation. The producer and every
// waiter hold copies of one handle. Continuations run on the thread that completes the result, or at
// once when they are added to a result that is already complete. Completing a completed result with a
// value or a failure is an InvalidOperationException; cancelling a completed result does nothing.
template <typename T>
class PendingResult {
public:
    enum class Status { Pending, Succeeded, Failed, Cancelled };
    using Continuation = std::function<void(const PendingResult&)>;

    PendingResult() : _state(std::make_shared<State>()) {}

    static PendingResult FromResult(T value) {
        PendingResult result;
        result.SetResult(std::move(value));
        return result;
    }
    static PendingResult FromFailure(data::Error error) {
        PendingResult result;
        result.SetFailure(std::move(error));
        return result;
    }

    void SetResult(T value) {
        if (!TrySetResult(std::move(value))) {
            throw data::InvalidOperationException(QStringLiteral("The result has already been completed."));
        }
    }
    bool TrySetResult(T value) { return Complete(Status::Succeeded, std::move(value), {}); }
    void SetFailure(data::Error error) {
        if (!TrySetFailure(std::move(error))) {
            throw data::InvalidOperationException(QStringLiteral("The result has already been completed."));
        }
    }
    bool TrySetFailure(data::Error error) {
        if (!error) {
            error = data::MakeError<data::InvalidOperationException>();
        }
        return Complete(Status::Failed, std::nullopt, std::move(error));
    }
    // True when this call cancelled it.
    bool Cancel() { return Complete(Status::Cancelled, std::nullopt, {}); }

    Status GetStatus() const {
        std::lock_guard lock(_state->mutex);
        return _state->status;
    }
    bool IsCompleted() const { return GetStatus() != Status::Pending; }
    bool Succeeded() const { return GetStatus() == Status::Succeeded; }
    bool IsCancelled() const { return GetStatus() == Status::Cancelled; }
    // The value of a successful result; anything else is an InvalidOperationException.
    T Result() const {
        std::lock_guard lock(_state->mutex);
        if (_state->status != Status::Succeeded) {
            throw data::InvalidOperationException(QStringLiteral("The result holds no value."));
        }
        return *_state->value;
    }
    // The failure, or null.
    data::Error Failure() const {
        std::lock_guard lock(_state->mutex);
        return _state->error;
    }

    void Then(Continuation continuation) {
        if (!continuation) {
            return;
        }
        {
            std::lock_guard lock(_state->mutex);
            if (_state->status == Status::Pending) {
                _state->continuations.push_back(std::move(continuation));
                return;
            }
        }
        continuation(*this);
    }

    bool SameAs(const PendingResult& other) const { return _state == other._state; }

private:
    struct State {
        mutable std::mutex mutex;
        Status status = Status::Pending;
        std::optional<T> value;
        data::Error error;
        std::vector<Continuation> continuations;
    };

    bool Complete(Status status, std::optional<T> value, data::Error error) {
        // A continuation may destroy the handle this was called on (its owner ends its work), so
        // nothing of *this is touched once the first continuation runs.
        const PendingResult self = *this;
        std::vector<Continuation> waiting;
        {
            std::lock_guard lock(self._state->mutex);
            if (self._state->status != Status::Pending) {
                return false;
            }
            self._state->status = status;
            self._state->value = std::move(value);
            self._state->error = std::move(error);
            waiting.swap(self._state->continuations);
        }
        for (auto& continuation : waiting) {
            continuation(self);
        }
        return true;
    }

    std::shared_ptr<State> _state;
};

// A pending operation without a value.
using PendingAction = PendingResult<std::monostate>;

}  // namespace rewinda::shell
