#pragma once

namespace rewinda::shell {

// Restarts the guidance session when the viewer leaves the player and ends it when another viewer
// signs in.
class IGuidanceSessionListenerService {
public:
    virtual ~IGuidanceSessionListenerService() = default;

    // Starts listening; later calls do nothing.
    virtual void Initialize() = 0;
};

}  // namespace rewinda::shell
