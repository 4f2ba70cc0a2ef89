#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace rewinda::shell {

// Delivers only the last value of a burst, once the values have stopped changing for a while. View
// models get one from the container (a shared one, or a new one from the factory) so that a fast
// run of key presses or selections costs one request.
class IValueDebounce {
public:
    virtual ~IValueDebounce() = default;

    // Drops any pending delivery and schedules `action` anew.
    virtual void DebounceAction(std::function<void()> action) = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool value) = 0;

    template <typename T, typename Action>
    void Debounce(T value, Action action) {
        DebounceAction([value = std::move(value), action = std::move(action)]() mutable { action(value); });
    }
};

using ValueDebounceFactory = std::function<std::shared_ptr<IValueDebounce>()>;

}  // namespace rewinda::shell
