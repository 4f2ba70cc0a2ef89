/*
 * Keeps one process-wide list of asynchronous jobs, guarded by a mutex, and runs them in sequence
 * while a deferral holds off suspension. The suspending signal leads to a snapshot of the list;
 * each job's completion starts the next, and the deferral completes after the last. Nothing here
 * times a job out, so a job that never calls its completion keeps the deferral open.
 */
#include "shell/services/ShutdownDeferralIntrest.h"

#include "data/foundation/Ensure.h"
#include "data/foundation/Logger.h"

namespace rewinda::shell {

namespace {

struct Registry {
    std::mutex lock;
    // Registration order is the order in which the work runs.
    std::vector<std::pair<const void*, ShutdownDeferralIntrest::AsyncWork>> tokens;
};

Registry& Tokens() {
    static Registry registry;
    return registry;
}

}  // namespace

void ShutdownDeferralIntrest::AttachTo(platform::system::ApplicationLifecycle& lifecycle) {
    static const char* const kAttached = "_shutdownDeferralsAttached";
    if (lifecycle.property(kAttached).toBool()) {
        return;
    }
    // The mark is stored on the lifecycle object itself, so a second call with that object cannot
    // connect twice and run each job twice per suspension.
    lifecycle.setProperty(kAttached, true);
    QObject::connect(&lifecycle, &platform::system::ApplicationLifecycle::suspending, &lifecycle,
                     [](platform::system::SuspendingOperation* operation) {
                         if (operation != nullptr) {
                             Current_Suspending(*operation);
                         }
                     });
}

void ShutdownDeferralIntrest::RegisterIntrest(const void* key, AsyncWork callback) {
    data::Ensure::NotNull(QStringLiteral("callback"), callback);
    if (key == nullptr) {
        throw data::ArgumentNullException(QStringLiteral("key"));
    }
    auto& registry = Tokens();
    std::lock_guard guard(registry.lock);
    // Replacing a key also moves it to the end: with A then B registered, registering A again
    // gives the order B, A.
    std::erase_if(registry.tokens, [key](const auto& entry) { return entry.first == key; });
    registry.tokens.emplace_back(key, std::move(callback));
}

void ShutdownDeferralIntrest::UnregisterIntrest(const void* key) {
    auto& registry = Tokens();
    std::lock_guard guard(registry.lock);
    std::erase_if(registry.tokens, [key](const auto& entry) { return entry.first == key; });
}

std::vector<ShutdownDeferralIntrest::Entry> ShutdownDeferralIntrest::Snapshot() {
    auto& registry = Tokens();
    std::lock_guard guard(registry.lock);
    std::vector<Entry> entries;
    for (const auto& [key, work] : registry.tokens) {
        entries.push_back({key, work});
    }
    return entries;
}

void ShutdownDeferralIntrest::Current_Suspending(platform::system::SuspendingOperation& e) {
    // A copy taken under the lock: registrations during the run apply to the next suspension.
    auto entries = std::make_shared<std::vector<Entry>>(Snapshot());
    if (entries->empty()) {
        return;
    }
    // The lock is already released here, so a job may register or unregister without deadlocking.
    // A job unregistered during the run still runs from the copy.
    RunFrom(entries, 0, e.GetDeferral());
}

void ShutdownDeferralIntrest::RunFrom(std::shared_ptr<std::vector<Entry>> entries, std::size_t index,
                                      std::shared_ptr<platform::system::SuspendingDeferral> deferral) {
    if (index >= entries->size()) {
        deferral->Complete();
        return;
    }
    // Each step has its own flag, shared by the copies of its completion. A job that completes and
    // then throws reaches `next` twice; without the flag the remaining jobs would run again.
    auto once = std::make_shared<bool>(false);
    auto next = [entries, index, deferral, once](data::Error error) {
        if (std::exchange(*once, true)) {
            return;
        }
        if (error) {
            data::Logger::Log(error);
        }
        RunFrom(entries, index + 1, deferral);
    };
    try {
        (*entries)[index].work(next);
    } catch (const data::Exception& error) {
        next(error.Clone());
    } catch (const std::exception&) {
        next(data::Exception::FromCurrentException());
    }
}

}  // namespace rewinda::shell
