#pragma once

#include "data/foundation/IDateTimeService.h"

namespace rewinda::testing {

// Device and server clocks that only move when the test moves them; the server runs `serverOffset`
// ahead of the device.
class FakeDateTimeService final : public data::IDateTimeService {
public:
    explicit FakeDateTimeService(data::DateTime utcNow = data::DateTime(2026, 1, 15, 12, 0, 0, 0,
                                                                        data::DateTimeKind::Utc))
        : _utcNow(utcNow) {}

    data::DateTime Now() const override { return _utcNow.ToLocalTime(); }
    data::DateTime UtcNow() const override { return _utcNow; }
    data::DateTime ServerNow() const override { return _utcNow.Add(serverOffset); }
    void UpdateServerTimeAsync(std::function<void()> completed) override {
        if (completed) {
            completed();
        }
    }

    void Set(data::DateTime utcNow) { _utcNow = utcNow; }
    void Advance(data::TimeSpan span) { _utcNow = _utcNow.Add(span); }

    data::TimeSpan serverOffset;

private:
    data::DateTime _utcNow;
};

}  // namespace rewinda::testing
