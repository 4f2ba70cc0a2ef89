#pragma once

#include <memory>

#include "data/cms/storage/ParentalControlSettings.h"

namespace rewinda::data {

// Sent by the parental-control service after every change; Settings is null after a removal.
class ParentalControlSettingsUpdatedEvent {
public:
    const std::shared_ptr<ParentalControlSettings>& Settings() const { return _settings; }
    void SetSettings(std::shared_ptr<ParentalControlSettings> settings) { _settings = std::move(settings); }

private:
    std::shared_ptr<ParentalControlSettings> _settings;
};

}  // namespace rewinda::data
