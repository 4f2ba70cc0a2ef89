#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "data/foundation/DateTime.h"
#include "platform/system/Clock.h"

namespace rewinda::data {

// Holds one value until its expiry time. An entry whose expiry equals the current time is expired.
template <typename T>
class SingleItemCache {
public:
    struct CacheEntry {
        T Item;
        DateTime Expiry;
    };

    explicit SingleItemCache(std::shared_ptr<const platform::system::Clock> clock =
                                 std::make_shared<platform::system::SystemClock>())
        : _clock(std::move(clock)) {}

    // Replaces the entry; a duration reaching past DateTime::MaxValue never expires.
    void Add(T item, TimeSpan duration) {
        const DateTime now = DateTime::UtcNow(*_clock);
        const qint64 room = DateTime::MaxTicks - now.Ticks();
        const DateTime expiry = duration.Ticks() >= room             ? DateTime::MaxValue()
                                : now.Ticks() + duration.Ticks() < 0 ? DateTime::MinValue()
                                                                     : now.Add(duration);
        const std::lock_guard lock(_mutex);
        _currentEntry = CacheEntry{std::move(item), expiry};
    }

    // The item while it is fresh; otherwise drops the entry and returns T's default.
    T Get() {
        const DateTime now = DateTime::UtcNow(*_clock);
        const std::lock_guard lock(_mutex);
        if (_currentEntry && _currentEntry->Expiry > now) {
            return _currentEntry->Item;
        }
        _currentEntry.reset();
        return T{};
    }

    bool HasEntry() const {
        const std::lock_guard lock(_mutex);
        return _currentEntry.has_value();
    }

private:
    std::shared_ptr<const platform::system::Clock> _clock;
    mutable std::mutex _mutex;
    std::optional<CacheEntry> _currentEntry;
};

}  // namespace rewinda::data
