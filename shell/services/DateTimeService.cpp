#include "shell/services/DateTimeService.h"

#include "data/foundation/Ensure.h"

namespace rewinda::shell {

DateTimeService::DateTimeService(std::shared_ptr<IServerTimeService> serverTimeService,
                                 std::shared_ptr<platform::system::Clock> clock)
    : _serverTimeService(std::move(serverTimeService)), _clock(std::move(clock)) {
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
    return UtcNow().AddTicks(_differenceTicks.load());
}

void DateTimeService::UpdateServerTimeAsync(std::function<void()> done) {
    try {
        _serverTimeService->TryGetServerTimeAsync(
            [this, done = std::move(done)](std::optional<data::DateTime> serverTime) {
                try {
                    if (serverTime) {
                        _differenceTicks.store((*serverTime - UtcNow()).Ticks());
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
