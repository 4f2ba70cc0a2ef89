/*
 * Loads the deployment settings, with the stub service's addresses replaced first when another
 * address is given.
 */
#include "app/DeploymentLoader.h"

#include <QFile>
#include <QJsonDocument>

namespace rewinda::app {

std::shared_ptr<const data::DeploymentSettings> DeploymentLoader::Load(const QString& path,
                                                                       const QString& stubUrl) {
    // Without a stub address nothing needs rewriting, so the settings loader reads the file
    // itself.
    if (stubUrl.isEmpty()) {
        return std::make_shared<const data::DeploymentSettings>(data::DeploymentSettings::Load(path));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Let the loader report the file it cannot read.
        return std::make_shared<const data::DeploymentSettings>(data::DeploymentSettings::Load(path));
    }
    // Text that is not valid JSON gives an empty object here, not an error. The path still goes
    // along to FromJson with the rewritten object.
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    return std::make_shared<const data::DeploymentSettings>(
        data::DeploymentSettings::FromJson(data::DeploymentSettings::MoveStubAddresses(json, stubUrl), path));
}

}  // namespace rewinda::app
