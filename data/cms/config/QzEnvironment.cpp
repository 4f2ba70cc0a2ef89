/*
 * Names the environments; the names are also the last part of dotted deployment keys such as
 * "hosts.configuration.PROD", so changing a spelling here breaks those lookups.
 */
#include "data/cms/config/QzEnvironment.h"

namespace rewinda::data {

QString ToString(QzEnvironment environment) {
    switch (environment) {
        case QzEnvironment::PROD:
            return QStringLiteral("PROD");
        case QzEnvironment::STAGE:
            return QStringLiteral("STAGE");
        case QzEnvironment::TEST:
            return QStringLiteral("TEST");
        case QzEnvironment::INT:
            return QStringLiteral("INT");
        case QzEnvironment::STUB:
            return QStringLiteral("STUB");
        case QzEnvironment::STUBPREFREEWHEEL:
            return QStringLiteral("STUBPREFREEWHEEL");
    }
    // Reached only by a number cast to the type without a matching member: 9 gives "9".
    return QString::number(static_cast<std::int32_t>(environment));
}

}  // namespace rewinda::data
