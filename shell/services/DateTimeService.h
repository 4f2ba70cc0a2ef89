/*
 * Declares the clock service that pairs an injected device clock with an offset learnt from the
 * server. The const getters only read, while UpdateServerTimeAsync changes the offset later, from
 * a reply. Until a first reply succeeds the offset is zero and ServerNow equals UtcNow.
 */
#pragma once

#include <atomic>
#include <memory>

#include "data/foundation/IDateTimeService.h"
#include "platform/di/Inject.h"
#include "platform/system/Clock.h"
#include "shell/services/IServerTimeService.h"

namespace rewinda::shell {

class DateTimeService final : public data::IDateTimeService {
public:
    using Inject = platform::di::Deps<IServerTimeService, platform::system::Clock>;
    DateTimeService(std::shared_ptr<IServerTimeService> serverTimeService,
                    std::shared_ptr<platform::system::Clock> clock);

    data::DateTime Now() const override;
    data::DateTime UtcNow() const override;
    data::DateTime ServerNow() const override;
    void UpdateServerTimeAsync(std::function<void()> done) override;

    // Server time minus device time: positive when the device clock runs behind.
    data::TimeSpan Difference() const { return data::TimeSpan(_differenceTicks->load()); }

private:
    std::shared_ptr<IServerTimeService> _serverTimeService;
    std::shared_ptr<platform::system::Clock> _clock;
    // Read from any thread; written when a reply arrives, which may outlive this service.
    std::shared_ptr<std::atomic<qint64>> _differenceTicks = std::make_shared<std::atomic<qint64>>(0);
};

}  // namespace rewinda::shell
