#pragma once

#include <QDateTime>

#include "platform/system/Clock.h"

namespace rewinda::testing {

// A device clock that only moves when the test moves it.
class FakeClock final : public platform::system::Clock {
public:
    explicit FakeClock(QDateTime now = QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC))
        : _now(std::move(now)) {}

    QDateTime UtcNow() const override { return _now; }
    void Set(QDateTime now) { _now = std::move(now); }
    void AdvanceMs(qint64 ms) { _now = _now.addMSecs(ms); }

private:
    QDateTime _now;
};

}  // namespace rewinda::testing
