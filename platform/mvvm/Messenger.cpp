/*
 * Keeps a list of handlers per message type under one mutex and calls them outside it. Removal
 * marks an entry as dead as well as erasing it, which is how a send already under way learns of
 * it.
 */
#include "platform/mvvm/Messenger.h"

#include "platform/system/UnhandledErrors.h"

#include <algorithm>

namespace rewinda::platform::mvvm {

std::shared_ptr<Messenger> Messenger::Default() {
    // Never destroyed, so handlers that run during shutdown still find it.
    static auto* instance = new std::shared_ptr<Messenger>(std::make_shared<Messenger>());
    return *instance;
}

void Messenger::Add(std::type_index type, const void* recipient, QObject* guard, ErasedHandler handler) {
    auto entry = std::make_shared<Entry>();
    entry->recipient = recipient;
    // A guard that was never set and one whose object was destroyed are both null; this flag tells
    // them apart.
    entry->guarded = guard != nullptr;
    entry->guard = guard;
    entry->handler = std::move(handler);
    std::lock_guard lock(mutex_);
    auto& list = handlers_[type];
    // Registrations of destroyed recipients are swept here and on every send.
    std::erase_if(list, [](const std::shared_ptr<Entry>& e) { return !e->Live(); });
    list.push_back(std::move(entry));
}

void Messenger::Dispatch(std::type_index type, const void* message) {
    std::vector<std::shared_ptr<Entry>> snapshot;
    {
        std::lock_guard lock(mutex_);
        const auto it = handlers_.find(type);
        if (it == handlers_.end()) {
            return;
        }
        std::erase_if(it->second, [](const std::shared_ptr<Entry>& e) { return !e->Live(); });
        // The copy lets handlers run without the lock; they may register, unregister or send,
        // which would deadlock on this non-recursive mutex. A handler added meanwhile first sees
        // the next message.
        snapshot = it->second;
    }
    for (const auto& entry : snapshot) {
        // One failing recipient must not keep the message from the others.
        if (entry->Live()) {
            system::UnhandledErrors::Guard([&] { entry->handler(message); });
        }
    }
}

void Messenger::Remove(const std::type_info* type, const void* recipient) {
    const auto drop = [recipient](const std::shared_ptr<Entry>& e) {
        // Dead entries of other recipients are swept out along the way.
        if (e->recipient != recipient && e->Live()) {
            return false;
        }
        e->alive = false;
        return true;
    };
    std::lock_guard lock(mutex_);
    if (type != nullptr) {
        const auto it = handlers_.find(*type);
        if (it != handlers_.end()) {
            std::erase_if(it->second, drop);
        }
        return;
    }
    // A null type means the recipient leaves the lists of all types.
    for (auto& [key, list] : handlers_) {
        std::erase_if(list, drop);
    }
}

bool Messenger::Any(std::type_index type) const {
    std::lock_guard lock(mutex_);
    const auto it = handlers_.find(type);
    return it != handlers_.end() &&
           std::any_of(it->second.begin(), it->second.end(), [](const auto& e) { return e->Live(); });
}

}  // namespace rewinda::platform::mvvm
