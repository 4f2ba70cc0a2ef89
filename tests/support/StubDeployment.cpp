/*
 * Loads the stub deployment from the source tree and has its addresses moved to the wanted origin.
 */
#include "support/StubDeployment.h"

#include <QFile>
#include <QJsonDocument>

#include "data/cms/config/DeploymentSettings.h"

namespace rewinda::testing {

QJsonObject StubDeploymentJson(const QString& origin) {
    QFile file(QStringLiteral(REWINDA_SOURCE_DIR) + QStringLiteral("/deployment/stub.json"));
    // An unreadable file gives an empty object and no test failure, so callers see missing keys.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    return data::DeploymentSettings::MoveStubAddresses(json, origin);
}

}  // namespace rewinda::testing
