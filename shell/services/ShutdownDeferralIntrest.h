#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "data/foundation/Exception.h"
#include "platform/system/ApplicationLifecycle.h"

namespace rewinda::shell {

// Work that must finish before the application is suspended. Each registered operation starts its work
// and calls the given completion when it has ended (with its failure, or null).
class ShutdownDeferralIntrest {
public:
    using Completed = std::function<void(data::Error)>;
    using AsyncWork = std::function<void(Completed)>;

    // Replaces any work registered under `key`. A null callback fails with ArgumentNullException
    // "callback"; a null key with ArgumentNullException "key".
    static void RegisterIntrest(const void* key, AsyncWork callback);
    // Unknown keys are ignored.
    static void UnregisterIntrest(const void* key);

    // Runs every piece registered at this moment, one after the other, under one deferral; a failing
    // piece is logged and the next one runs. Takes no deferral when nothing is registered.
    static void Current_Suspending(platform::system::SuspendingOperation& e);

    // Subscribes Current_Suspending to the application's suspension (once per lifecycle object).
    static void AttachTo(platform::system::ApplicationLifecycle& lifecycle);

private:
    struct Entry {
        const void* key;
        AsyncWork work;
    };
    static std::vector<Entry> Snapshot();
    static void RunFrom(std::shared_ptr<std::vector<Entry>> entries, std::size_t index,
                        std::shared_ptr<platform::system::SuspendingDeferral> deferral);
};

}  // namespace rewinda::shell
