#pragma once

#include <functional>

namespace rewinda::platform::system {
class Dispatcher;
class Scheduler;
}  // namespace rewinda::platform::system

namespace rewinda::platform::xaml {

// Where the UI layer queues its deferred work (Loaded/Unloaded, ChangeView) and runs its timers.
// Production uses the Qt event loop; tests install a ManualScheduler for both roles.
class UiThread {
public:
    static system::Dispatcher& Dispatcher();
    static system::Scheduler& Scheduler();

    // Installs replacements (nullptr restores the Qt defaults). The caller keeps them alive.
    static void SetDispatcher(system::Dispatcher* dispatcher);
    static void SetScheduler(system::Scheduler* scheduler);

    // Queues `work` after the current event.
    static void Post(std::function<void()> work);
};

}  // namespace rewinda::platform::xaml
