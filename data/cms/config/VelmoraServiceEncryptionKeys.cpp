#include "data/cms/config/VelmoraServiceEncryptionKeys.h"

#include "data/cms/config/EnvironmentLookup.h"

namespace rewinda::data {

using namespace environment_lookup;

namespace {

QByteArray StreamTokenValue(QzEnvironment environment, const char* which, const char* message) {
    if (!IsKnown(environment)) {
        Reject(QString::fromLatin1(message));
    }
    const QzEnvironment owner =
        environment == QzEnvironment::STUBPREFREEWHEEL ? QzEnvironment::STUB : environment;
    return DeploymentSettings::Current()->Key16(QStringLiteral("keys.streamToken.") + ToString(owner) +
                                                QLatin1Char('.') + QString::fromLatin1(which));
}

}  // namespace

QByteArray VelmoraServiceEncryptionKeys::GetEncryptionKeyForEnvironment(QzEnvironment environment) {
    return StreamTokenValue(environment, "key", "No key exists for requested environment");
}

QByteArray VelmoraServiceEncryptionKeys::GetIVForEnvironment(QzEnvironment environment) {
    return StreamTokenValue(environment, "iv", "No IV exists for requested environment");
}

}  // namespace rewinda::data
