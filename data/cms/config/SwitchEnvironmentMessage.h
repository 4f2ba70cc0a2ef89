#pragma once

#include "data/cms/config/QzEnvironment.h"

namespace rewinda::data {

// Asks the environment switcher to reconfigure the service settings.
class SwitchEnvironmentMessage {
public:
    explicit SwitchEnvironmentMessage(QzEnvironment env) : _environment(env) {}
    QzEnvironment Environment() const { return _environment; }

private:
    QzEnvironment _environment;
};

}  // namespace rewinda::data
