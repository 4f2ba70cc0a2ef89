/*
 * Gives the device's local and UTC time, and an estimate of the server's time made from device UTC
 * plus a stored offset. UpdateServerTimeAsync asks the server service for its time and stores
 * server minus device, which ServerNow adds back. With the server at 12:00:05 and the device at
 * 12:00:00 the offset is +5 s.
 */
#include "shell/services/DateTimeService.h"

#include "data/foundation/Ensure.h"

namespace rewinda::shell {

DateTimeService::DateTimeService(std::shared_ptr<IServerTimeService> serverTimeService,
                                 std::shared_ptr<platform::system::Clock> clock)
    : _serverTimeService(std::move(serverTimeService)), _clock(std::move(clock)) {
    // The members are checked, not the parameters, which the initialiser list has already moved
    // from.
    data::Ensure::NotNull(QStringLiteral("serverTimeService"), _serverTimeService);
    data::Ensure::NotNull(QStringLiteral("clock"), _clock);
}

data::DateTime DateTimeService::Now() const {
    return data::DateTime::Now(*_clock);
}

data::DateTime DateTimeService::UtcNow() const {
    return data::DateTime::UtcNow(*_clock);
}

data::DateTime DateTimeService::ServerNow() const {
    return UtcNow().AddTicks(_differenceTicks->load());
}

void DateTimeService::UpdateServerTimeAsync(std::function<void()> done) {
    try {
        _serverTimeService->TryGetServerTimeAsync(
            [difference = std::weak_ptr(_differenceTicks), clock = std::weak_ptr(_clock),
             done = std::move(done)](std::optional<data::DateTime> serverTime) {
                try {
                    const auto target = difference.lock();
                    const auto deviceClock = clock.lock();
                    if (serverTime && target && deviceClock) {
                        // A missing server time, or a service already destroyed, skips the store,
                        // so the previous offset stays; `done` below still runs.
                        target->store((*serverTime - data::DateTime::UtcNow(*deviceClock)).Ticks());
                    }
                } catch (const data::Exception&) {
                    // An out-of-range clock leaves the previous offset in force.
                }
                if (done) {
                    done();
                }
            });
    } catch (const data::Exception&) {
        if (done) {
            done();
        }
    }
}

}  // namespace rewinda::shell
