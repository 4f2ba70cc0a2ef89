/*
 * Stores JSON values as compact text under string keys in the local settings and parses them back.
 * Both directions go through a one-element array, because the stored text can be a bare scalar.
 */
#include "shell/services/JsonStorageService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "data/foundation/Ensure.h"

namespace rewinda::shell {

JsonStorageService::JsonStorageService(std::shared_ptr<IAppLocalSettings> appLocalSettings)
    : _appLocalSettings(std::move(appLocalSettings)) {
    data::Ensure::NotNull(QStringLiteral("appLocalSettings"), _appLocalSettings);
}

void JsonStorageService::SaveJson(const QString& key, const QJsonValue& value) {
    // Wrapped in an array so that scalars and null are valid documents too.
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // Drops the array's brackets: 5 becomes [5] and is stored as 5.
    _appLocalSettings->Set(key, QString::fromUtf8(text.mid(1, text.size() - 2)));
}

std::optional<QJsonValue> JsonStorageService::LoadJson(const QString& key) const {
    const QVariant stored = _appLocalSettings->Get(key);
    // A missing key or a non-string setting gives nothing, which differs from a stored JSON null.
    if (!stored.isValid() || stored.metaType() != QMetaType::fromType<QString>()) {
        return std::nullopt;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArrayLiteral("[") + stored.toString().toUtf8() + QByteArrayLiteral("]"), &error);
    // The size check rejects an empty text, read as [], and 1,2, which parses as two elements.
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1) {
        return std::nullopt;
    }
    return document.array().at(0);
}

}  // namespace rewinda::shell
