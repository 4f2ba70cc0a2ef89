#include "analytics/MessageCache.h"

namespace rewinda::analytics {

MessageCache::MessageCache(std::shared_ptr<const platform::system::Clock> clock)
    : _clock(clock ? std::move(clock) : std::make_shared<platform::system::SystemClock>()) {}

void MessageCache::Prune(const QDateTime& now) {
    std::vector<CachedMessage> live;
    live.reserve(_cachedMessages.size() + 1);
    for (auto& entry : _cachedMessages) {
        if (!entry.IsExpired(now)) {
            live.push_back(std::move(entry));
        }
    }
    _cachedMessages = std::move(live);
}

}  // namespace rewinda::analytics
