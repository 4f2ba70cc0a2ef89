#pragma once

#include <QString>

#include "data/cms/config/DeploymentSettings.h"
#include "data/cms/config/QzEnvironment.h"

namespace rewinda::data::environment_lookup {

inline bool IsKnown(QzEnvironment environment) {
    const auto value = static_cast<std::int32_t>(environment);
    return value >= 0 && value <= static_cast<std::int32_t>(QzEnvironment::STUBPREFREEWHEEL);
}

inline bool IsOperated(QzEnvironment environment) {
    return environment == QzEnvironment::PROD || environment == QzEnvironment::STAGE ||
           environment == QzEnvironment::TEST || environment == QzEnvironment::INT;
}

// The deployment value at `prefix` + "." + the environment's name.
inline QString PerEnvironment(const QString& prefix, QzEnvironment environment) {
    return DeploymentSettings::Current()->Text(prefix + QLatin1Char('.') + ToString(environment));
}

inline QString Setting(const QString& key) {
    return DeploymentSettings::Current()->Text(key);
}

[[noreturn]] inline void Reject(const QString& message) {
    throw ArgumentException(message, QStringLiteral("environment"));
}

// For the messages that end in a blank and name the environment.
[[noreturn]] inline void RejectNamed(const QString& message, QzEnvironment environment) {
    Reject(message + ToString(environment));
}

// The stub service's roots for the two stub environments; `tail` follows "Testdata/".
inline QString StubRoot(QzEnvironment environment, const QString& tail) {
    const QString deploy = environment == QzEnvironment::STUB
                               ? QStringLiteral("/StubService.Web_deploy/Testdata/")
                               : QStringLiteral("/StubService_PreFreewheel.Web_deploy/Testdata/");
    return Setting(QStringLiteral("hosts.stub")) + deploy + tail;
}

}  // namespace rewinda::data::environment_lookup
