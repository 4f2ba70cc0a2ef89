#pragma once

#include <QDateTime>

#include <functional>
#include <memory>
#include <vector>

#include "platform/system/Clock.h"

namespace rewinda::analytics {

// One tracking service's duplicate filter: a message is a duplicate when a message of its type (or of
// a type derived from it) was checked less than half a second earlier. Only types are compared, and
// every check, duplicate or not, renews the window for its type.
class MessageCache {
public:
    static constexpr qint64 kMillisecondsToExpire = 500;

    struct CachedMessage {
        QDateTime created;
        std::shared_ptr<const void> Message;
        // Throws the message as a pointer to its own type, so a catch clause can test "is a T".
        std::function<void()> throwAsOwnType;

        // True when older than half a second; an entry exactly that old is still live.
        bool IsExpired(const QDateTime& now) const { return created.msecsTo(now) > kMillisecondsToExpire; }
    };

    explicit MessageCache(std::shared_ptr<const platform::system::Clock> clock);

    template <typename T>
    bool IsDuplicate(const T& message) {
        const QDateTime now = _clock->UtcNow();
        Prune(now);
        bool duplicate = false;
        for (const auto& entry : _cachedMessages) {
            if (IsA<T>(entry)) {
                duplicate = true;
                break;
            }
        }
        auto copy = std::make_shared<const T>(message);
        _cachedMessages.push_back({now, copy, [copy] { throw copy.get(); }});
        return duplicate;
    }

    // Entries kept from earlier checks; expired ones go at the next check.
    std::size_t CachedCount() const { return _cachedMessages.size(); }

private:
    void Prune(const QDateTime& now);

    template <typename T>
    static bool IsA(const CachedMessage& entry) {
        try {
            entry.throwAsOwnType();
        } catch (const T*) {
            return true;
        } catch (...) {
            return false;
        }
        return false;
    }

    std::shared_ptr<const platform::system::Clock> _clock;
    std::vector<CachedMessage> _cachedMessages;
};

}  // namespace rewinda::analytics
