#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "data/foundation/IDateTimeService.h"
#include "data/foundation/TimeSpan.h"
#include "platform/di/Inject.h"
#include "shell/services/IAppLocalSettings.h"
#include "shell/services/IGuidanceSessionTimerService.h"

namespace rewinda::shell {

// Keeps the session start in memory and under "guidanceSessionStart" (ISO 8601, UTC). A start stored by
// an earlier run is read once, at the first question, and then removed from the settings.
class GuidanceSessionTimerService final : public IGuidanceSessionTimerService {
public:
    static constexpr QStringView StorageKey = u"guidanceSessionStart";
    static data::TimeSpan SessionTimeout() { return data::TimeSpan::FromMinutes(30); }

    using Inject = platform::di::Deps<IAppLocalSettings, data::IDateTimeService>;
    // Fails with ArgumentNullException "appLocalSettings" or "dateTimeService".
    GuidanceSessionTimerService(std::shared_ptr<IAppLocalSettings> appLocalSettings,
                                std::shared_ptr<data::IDateTimeService> dateTimeService);

    // Active while less than 30 minutes have passed since the start; exactly 30 minutes is over.
    bool IsActive() override;
    std::optional<data::DateTime> SessionStart() override;
    void Start() override;
    void Stop() override;

private:
    void LoadStoredSessionStartTime();
    void Store(const std::optional<data::DateTime>& start);

    std::shared_ptr<IAppLocalSettings> _appLocalSettings;
    std::shared_ptr<data::IDateTimeService> _dateTimeService;
    std::optional<data::DateTime> _sessionStart;
    bool _isInitialized = false;
};

}  // namespace rewinda::shell
