#pragma once

#include "FaultPlan.h"
#include "RequestLog.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <vector>

namespace rewinda::stub {

// What the stub remembers between requests and forgets on reset.
class StubState {
public:
    static constexpr std::chrono::seconds DefaultClockOffset{90};
    static inline const QString DefaultFixtureSet = QStringLiteral("default");

    RequestLog& Requests() { return _requests; }
    FaultPlan& Faults() { return _faults; }

    // The stub's own clock runs ahead of (or behind) the machine's by this offset.
    std::chrono::milliseconds ClockOffset() const { return std::chrono::milliseconds(_clockOffsetMs.load()); }
    void SetClockOffset(std::chrono::milliseconds offset) { _clockOffsetMs = offset.count(); }
    QDateTime ServerNow() const;

    // The named variant of the fixtures that services serve; services declare the names they know.
    QString FixtureSet() const;
    void SetFixtureSet(const QString& name);
    void DeclareFixtureSets(const QStringList& names);
    QStringList FixtureSets() const;

    // Services with per-user state register how to forget it.
    void OnReset(std::function<void()> hook);
    void Reset();

private:
    RequestLog _requests;
    FaultPlan _faults;
    std::atomic<qint64> _clockOffsetMs{std::chrono::milliseconds(DefaultClockOffset).count()};
    mutable std::mutex _mutex;
    QString _fixtureSet = DefaultFixtureSet;
    QStringList _fixtureSets{DefaultFixtureSet};
    std::vector<std::function<void()>> _resetHooks;
};

}  // namespace rewinda::stub
