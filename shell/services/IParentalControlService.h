#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "data/cms/storage/AgeBand.h"
#include "data/cms/storage/ParentalControlSettings.h"

namespace rewinda::data {
class TitleStateSettings;
}

namespace rewinda::shell {

// The viewer's parental-control settings. Continuations run on the thread on which the storage answers.
// The settings handed out carry a verifier of the PIN, never the PIN: a typed PIN is checked with
// VerifyPin.
class IParentalControlService {
public:
    using SettingsCallback = std::function<void(std::shared_ptr<data::ParentalControlSettings>)>;
    using BoolCallback = std::function<void(bool)>;

    virtual ~IParentalControlService() = default;

    virtual void GetParentalControlSettings(SettingsCallback continuation) = 0;
    // `continuation` receives whether the settings were saved.
    virtual void SetParentalControlSettings(const QString& parentalPIN, data::AgeBand ageBand,
                                            BoolCallback continuation) = 0;
    // `continuation` receives whether no settings are left stored.
    virtual void DeleteParentalControlSettings(BoolCallback continuation) = 0;
    virtual void ResetParentalControlSettings(const QString& resetToken, BoolCallback continuation) = 0;
    virtual void SetCookiePolicyHasBeenOffered(BoolCallback continuation) = 0;
    virtual void GetCookiePolicySettings(
        std::function<void(std::shared_ptr<data::TitleStateSettings>)> continuation) = 0;
    // Whether `candidate` is the stored PIN (false when none is set).
    virtual void VerifyPin(const QString& candidate, BoolCallback continuation) = 0;
};

// The settings delivered by the last read, for checks that must not wait.
class ICachedParentalControlService {
public:
    virtual ~ICachedParentalControlService() = default;

    // Null until the first read, and after a deletion.
    virtual std::shared_ptr<data::ParentalControlSettings> CachedParentalControlSettings() const = 0;
};

}  // namespace rewinda::shell
