/*
 * Lets callers request a change of environment without depending on the class that performs it.
 */
#pragma once

#include "data/cms/config/QzEnvironment.h"

namespace rewinda::data {

class IVelmoraEnvironmentSwitcher {
public:
    virtual ~IVelmoraEnvironmentSwitcher() = default;
    virtual void SwitchEnvironment(QzEnvironment newEnvironment) = 0;
};

}  // namespace rewinda::data
