#pragma once

#include <QDateTime>

namespace rewinda::platform::system {

// The device clock. The server clock is a shell service built on top of this.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime UtcNow() const = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime UtcNow() const override { return QDateTime::currentDateTimeUtc(); }
};

}  // namespace rewinda::platform::system
