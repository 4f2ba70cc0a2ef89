#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace rewinda::platform {

// A multicast notification for objects that are not QObjects. Subscribing and unsubscribing are safe from
// any thread and from inside a handler; a handler unsubscribed while a raise is under way is not called
// by that raise if it has not run yet.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Returns a token for Unsubscribe; never 0.
    Token Subscribe(Handler handler) {
        auto entry = std::make_shared<Entry>();
        entry->handler = std::move(handler);
        std::lock_guard lock(mutex_);
        entry->token = ++lastToken_;
        entries_.push_back(entry);
        return entry->token;
    }

    // Returns false when the token is unknown (already removed, or never issued).
    bool Unsubscribe(Token token) {
        std::lock_guard lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->token == token) {
                (*it)->alive = false;
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    void Clear() {
        std::lock_guard lock(mutex_);
        for (auto& entry : entries_) {
            entry->alive = false;
        }
        entries_.clear();
    }

    bool HasSubscribers() const {
        std::lock_guard lock(mutex_);
        return !entries_.empty();
    }

    // Calls every handler in subscription order on the calling thread.
    template <typename... A>
    void Raise(A&&... args) const {
        std::vector<std::shared_ptr<Entry>> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = entries_;
        }
        for (const auto& entry : snapshot) {
            if (entry->alive) {
                entry->handler(args...);
            }
        }
    }

private:
    struct Entry {
        Token token = 0;
        Handler handler;
        std::atomic<bool> alive{true};
    };

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Entry>> entries_;
    Token lastToken_ = 0;
};

}  // namespace rewinda::platform
