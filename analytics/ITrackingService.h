#pragma once

namespace rewinda::analytics {

// Starts the analytics listeners; start-up calls it at every launch, before AppLaunchedMessage.
class ITrackingService {
public:
    virtual ~ITrackingService() = default;

    virtual void Initialize() = 0;
};

}  // namespace rewinda::analytics
