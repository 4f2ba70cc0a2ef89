/*
 * Keeps the stub's changeable state usable from several threads: the clock offset is atomic, and
 * one mutex guards the fixture set names and the reset hooks. Reset restores the defaults but
 * keeps the declared sets and the hooks.
 */
#include "StubState.h"

namespace rewinda::stub {

QDateTime StubState::ServerNow() const {
    return QDateTime::currentDateTimeUtc().addMSecs(_clockOffsetMs.load());
}

QString StubState::FixtureSet() const {
    std::lock_guard lock(_mutex);
    return _fixtureSet;
}

void StubState::SetFixtureSet(const QString& name) {
    std::lock_guard lock(_mutex);
    _fixtureSet = name;
}

void StubState::DeclareFixtureSets(const QStringList& names) {
    std::lock_guard lock(_mutex);
    for (const QString& name : names) {
        if (!_fixtureSets.contains(name)) {
            _fixtureSets.append(name);
        }
    }
}

QStringList StubState::FixtureSets() const {
    std::lock_guard lock(_mutex);
    return _fixtureSets;
}

void StubState::OnReset(std::function<void()> hook) {
    std::lock_guard lock(_mutex);
    _resetHooks.push_back(std::move(hook));
}

void StubState::Reset() {
    _requests.Clear();
    _faults.Clear();
    _clockOffsetMs = std::chrono::milliseconds(DefaultClockOffset).count();
    std::vector<std::function<void()>> hooks;
    {
        std::lock_guard lock(_mutex);
        _fixtureSet = DefaultFixtureSet;
        hooks = _resetHooks;
    }
    // Runs the copied hooks after the lock is released, so a hook may call SetFixtureSet or
    // OnReset without blocking on the mutex.
    for (const auto& hook : hooks) {
        hook();
    }
}

}  // namespace rewinda::stub
