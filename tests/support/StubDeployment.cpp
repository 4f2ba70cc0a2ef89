#include "support/StubDeployment.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace rewinda::testing {

namespace {

const QString kDefaultOrigin = QStringLiteral("http://127.0.0.1:8765");

QJsonValue Rebase(const QJsonValue& value, const QString& origin) {
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            it.value() = Rebase(it.value(), origin);
        }
        return object;
    }
    if (value.isString() && value.toString().startsWith(kDefaultOrigin)) {
        return origin + value.toString().mid(kDefaultOrigin.size());
    }
    return value;
}

}  // namespace

QJsonObject StubDeploymentJson(const QString& origin) {
    QFile file(QStringLiteral(REWINDA_SOURCE_DIR) + QStringLiteral("/deployment/stub.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    return origin.isEmpty() ? json : Rebase(json, origin).toObject();
}

}  // namespace rewinda::testing
