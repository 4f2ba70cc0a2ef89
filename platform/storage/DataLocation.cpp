/*
 * Resolves the data folder afresh on each call; an empty REWINDA_DATA_DIR counts as unset, and a
 * non-empty one is used verbatim.
 */
#include "platform/storage/DataLocation.h"

#include <QStandardPaths>

namespace rewinda::platform::storage {

QString DataLocation::Root() {
    const QString overridden = qEnvironmentVariable("REWINDA_DATA_DIR");
    if (!overridden.isEmpty()) {
        return overridden;
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Rewinda");
}

}  // namespace rewinda::platform::storage
