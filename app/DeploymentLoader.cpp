#include "app/DeploymentLoader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace rewinda::app {

namespace {

QJsonValue Move(const QJsonValue& value, const QString& from, const QString& to) {
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            it.value() = Move(it.value(), from, to);
        }
        return object;
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (auto it = array.begin(); it != array.end(); ++it) {
            *it = Move(*it, from, to);
        }
        return array;
    }
    if (value.isString() && value.toString().startsWith(from)) {
        return to + value.toString().mid(from.size());
    }
    return value;
}

}  // namespace

QJsonObject DeploymentLoader::MoveStubAddresses(const QJsonObject& json, const QString& stubUrl) {
    const QString from = json.value(QStringLiteral("stubBaseUrl")).toString();
    if (stubUrl.isEmpty() || from.isEmpty()) {
        return json;
    }
    QString to = stubUrl;
    while (to.endsWith(u'/')) {
        to.chop(1);
    }
    return Move(json, from, to).toObject();
}

std::shared_ptr<const data::DeploymentSettings> DeploymentLoader::Load(const QString& path,
                                                                       const QString& stubUrl) {
    if (stubUrl.isEmpty()) {
        return std::make_shared<const data::DeploymentSettings>(data::DeploymentSettings::Load(path));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Let the loader report the file it cannot read.
        return std::make_shared<const data::DeploymentSettings>(data::DeploymentSettings::Load(path));
    }
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    return std::make_shared<const data::DeploymentSettings>(
        data::DeploymentSettings::FromJson(MoveStubAddresses(json, stubUrl), path));
}

}  // namespace rewinda::app
