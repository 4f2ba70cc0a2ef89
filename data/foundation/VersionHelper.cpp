#include "data/foundation/VersionHelper.h"

#include <QRegularExpression>
#include <QStringList>

#ifndef REWINDA_APPLICATION_NAME
#error "REWINDA_APPLICATION_NAME must be defined by the build"
#endif
#ifndef REWINDA_APPLICATION_VERSION
#error "REWINDA_APPLICATION_VERSION must be defined by the build"
#endif

namespace rewinda::data {

QString VersionHelper::ApplicationDisplayName() {
    return QStringLiteral(REWINDA_APPLICATION_NAME ", Version=" REWINDA_APPLICATION_VERSION
                                                   ", Culture=neutral, PublicKeyToken=null");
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
            const QStringList parts = piece.split(u'=');
            return parts.size() > 1 ? parts.at(1) : DEFAULT_VALUE.toString();
        }
    }
    return DEFAULT_VALUE.toString();
}

}  // namespace rewinda::data
