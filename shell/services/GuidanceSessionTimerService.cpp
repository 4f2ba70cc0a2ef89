/*
 * Tracks when the guidance session began and tells whether it is still running. Start and Stop
 * change the value in memory and in the settings together, while the first question picks up a
 * start left by an earlier run. The shared flag makes that load happen at most once.
 */
#include "shell/services/GuidanceSessionTimerService.h"

#include "data/foundation/Ensure.h"

namespace rewinda::shell {

GuidanceSessionTimerService::GuidanceSessionTimerService(
    std::shared_ptr<IAppLocalSettings> appLocalSettings,
    std::shared_ptr<data::IDateTimeService> dateTimeService)
    : _appLocalSettings(std::move(appLocalSettings)), _dateTimeService(std::move(dateTimeService)) {
    data::Ensure::NotNull(QStringLiteral("appLocalSettings"), _appLocalSettings);
    data::Ensure::NotNull(QStringLiteral("dateTimeService"), _dateTimeService);
}

bool GuidanceSessionTimerService::IsActive() {
    const std::optional<data::DateTime> start = SessionStart();
    if (!start) {
        return false;
    }
    // Started at 12:00:00, the session is active at 12:29:59 and over at 12:30:00. Both times are
    // UTC, so a time-zone change does not alter its length.
    return _dateTimeService->UtcNow() - *start < SessionTimeout();
}

std::optional<data::DateTime> GuidanceSessionTimerService::SessionStart() {
    if (!_isInitialized) {
        _isInitialized = true;
        if (!_sessionStart) {
            LoadStoredSessionStartTime();
        }
    }
    return _sessionStart;
}

void GuidanceSessionTimerService::Start() {
    // Set here and in Stop so that a later question does not load over the value just decided.
    _isInitialized = true;
    _sessionStart = data::DateTime::SpecifyKind(_dateTimeService->UtcNow(), data::DateTimeKind::Utc);
    Store(_sessionStart);
}

void GuidanceSessionTimerService::Stop() {
    _isInitialized = true;
    _sessionStart.reset();
    Store(std::nullopt);
}

void GuidanceSessionTimerService::LoadStoredSessionStartTime() {
    _sessionStart.reset();
    const QVariant stored = _appLocalSettings->Get(StorageKey.toString());
    if (stored.typeId() == QMetaType::QString) {
        if (auto parsed = data::DateTime::TryParse(stored.toString())) {
            // Written in UTC; a text with an offset is converted, one without a zone taken as UTC.
            _sessionStart = parsed->Kind() == data::DateTimeKind::Local
                                ? parsed->ToUniversalTime()
                                : data::DateTime::SpecifyKind(*parsed, data::DateTimeKind::Utc);
        }
    }
    // Runs whatever was found, so unreadable text is removed too.
    Store(std::nullopt);
}

void GuidanceSessionTimerService::Store(const std::optional<data::DateTime>& start) {
    // The invalid QVariant clears the key; "o" is the round-trip format that TryParse reads back.
    _appLocalSettings->Set(StorageKey.toString(), start ? QVariant(start->ToString(u"o")) : QVariant());
}

}  // namespace rewinda::shell
