#pragma once

#include <functional>

namespace rewinda::platform::system {

// Hands work to the UI thread. Everything bound to the UI (view models, services, data-layer callbacks)
// is touched only from there; other threads post through this.
class Dispatcher {
public:
    virtual ~Dispatcher() = default;

    // Queues `work` to run later on the UI thread, never inside this call.
    virtual void Post(std::function<void()> work) = 0;

    // True when the caller already runs on the UI thread.
    virtual bool HasThreadAccess() const = 0;

    // Runs `work` at once when on the UI thread, otherwise posts it.
    void RunOrPost(std::function<void()> work);
};

// Production dispatcher: posts to the thread of the Qt application object.
class QtDispatcher final : public Dispatcher {
public:
    void Post(std::function<void()> work) override;
    bool HasThreadAccess() const override;
};

}  // namespace rewinda::platform::system
