#pragma once

#include <optional>

#include "data/foundation/DateTime.h"

namespace rewinda::shell {

// The guidance session: 30 minutes from its last start.
class IGuidanceSessionTimerService {
public:
    virtual ~IGuidanceSessionTimerService() = default;

    virtual bool IsActive() = 0;
    // The start of the current session (UTC), or nothing.
    virtual std::optional<data::DateTime> SessionStart() = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

}  // namespace rewinda::shell
