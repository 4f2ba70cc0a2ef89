/*
 * Builds a display name around the build's version and extracts the version from such a name. The
 * overload without parameters feeds the built name to the parser, so both ends must agree on the
 * "Version=" marker.
 */
#include "data/foundation/VersionHelper.h"

#include <QRegularExpression>
#include <QStringList>

#include "platform/system/BuildInfo.h"

namespace rewinda::data {

QString VersionHelper::ApplicationDisplayName() {
    using platform::system::BuildInfo;
    return BuildInfo::ApplicationName() + QStringLiteral(", Version=") + BuildInfo::ApplicationVersion() +
           QStringLiteral(", Culture=neutral, PublicKeyToken=null");
}

QString VersionHelper::GetApplicationVersionNumber() {
    return GetApplicationVersionNumber(ApplicationDisplayName());
}

QString VersionHelper::GetApplicationVersionNumber(const QString& assemblyFullName) {
    if (assemblyFullName.isEmpty()) {
        return DEFAULT_VALUE.toString();
    }
    static const QRegularExpression separators(QStringLiteral("[, ]"));
    const QStringList pieces = assemblyFullName.split(separators, Qt::SkipEmptyParts);
    for (const QString& piece : pieces) {
        if (piece.startsWith(u"Version=")) {
            // Only the text up to a second "=" is kept: "Version=1.2=3" gives "1.2". A bare
            // "Version=" gives an empty string, not DEFAULT_VALUE.
            const QStringList parts = piece.split(u'=');
            return parts.size() > 1 ? parts.at(1) : DEFAULT_VALUE.toString();
        }
    }
    return DEFAULT_VALUE.toString();
}

}  // namespace rewinda::data
