/*
 * Builds and installs a deployment in which each host address spells out its own place in the
 * settings, so a lookup that picks the wrong host gives a visibly wrong address. Sections other
 * than hosts stay as the stub has them.
 */
#include "DeploymentFixture.h"

#include <memory>

#include "data/cms/config/DeploymentSettings.h"
#include "support/StubDeployment.h"

namespace rewinda::testing {

namespace {

QJsonObject Distinct(const QJsonObject& object, const QString& path) {
    QJsonObject result = object;
    for (auto it = result.begin(); it != result.end(); ++it) {
        const QString name = path.isEmpty() ? it.key() : path + QLatin1Char('-') + it.key();
        if (it.value().isObject()) {
            it.value() = Distinct(it.value().toObject(), name);
        } else if (it.value().isString()) {
            it.value() = QStringLiteral("https://") + name + QStringLiteral(".example");
        }
    }
    return result;
}

}  // namespace

QJsonObject InstallDistinctDeployment() {
    QJsonObject json = StubDeploymentJson();
    json.insert(QStringLiteral("hosts"), Distinct(json.value(QStringLiteral("hosts")).toObject(), QString()));
    data::DeploymentSettings::Install(std::make_shared<const data::DeploymentSettings>(
        data::DeploymentSettings::FromJson(json, QStringLiteral("distinct.json"))));
    return json;
}

}  // namespace rewinda::testing
