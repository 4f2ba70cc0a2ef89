/*
 * Turns the two macros supplied by the build into QStrings; QStringLiteral needs them to be quoted
 * literals, and a missing macro stops compilation.
 */
#include "platform/system/BuildInfo.h"

#ifndef REWINDA_APPLICATION_NAME
#error "REWINDA_APPLICATION_NAME must be defined by the build"
#endif
#ifndef REWINDA_APPLICATION_VERSION
#error "REWINDA_APPLICATION_VERSION must be defined by the build"
#endif

namespace rewinda::platform::system {

QString BuildInfo::ApplicationName() {
    return QStringLiteral(REWINDA_APPLICATION_NAME);
}

QString BuildInfo::ApplicationVersion() {
    return QStringLiteral(REWINDA_APPLICATION_VERSION);
}

}  // namespace rewinda::platform::system
