/*
 * Holds an optional connection profile, where no value means disconnected, and replaces it through
 * one setter that also signals the change.
 */
#pragma once

#include "platform/system/Connectivity.h"

namespace rewinda::testing {

// Connectivity the test sets; each change emits networkStatusChanged.
class FakeConnectivity final : public platform::system::Connectivity {
public:
    // Starts out connected, with a default-constructed profile.
    FakeConnectivity() : _profile(platform::system::ConnectionProfile{}) {}

    std::optional<platform::system::ConnectionProfile> InternetConnectionProfile() const override {
        return _profile;
    }

    // Stores before emitting, so a slot that asks for the profile gets the new one. Setting an
    // equal profile emits as well.
    void SetProfile(std::optional<platform::system::ConnectionProfile> profile) {
        _profile = profile;
        emit networkStatusChanged();
    }
    void Disconnect() { SetProfile(std::nullopt); }

private:
    std::optional<platform::system::ConnectionProfile> _profile;
};

}  // namespace rewinda::testing
