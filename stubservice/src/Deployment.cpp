#include "Deployment.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace rewinda::stub {

using namespace Qt::StringLiterals;

namespace {

QJsonValue Rebase(const QJsonValue& value, const QString& from, const QString& to) {
    if (value.isString()) {
        const QString text = value.toString();
        return text.startsWith(from) ? to + text.mid(from.size()) : text;
    }
    if (value.isArray()) {
        QJsonArray result;
        for (const QJsonValue& item : value.toArray()) {
            result.append(Rebase(item, from, to));
        }
        return result;
    }
    if (value.isObject()) {
        QJsonObject result;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            result.insert(it.key(), Rebase(it.value(), from, to));
        }
        return result;
    }
    return value;
}

QJsonValue At(const QJsonObject& json, QStringView dottedPath) {
    QJsonValue current = json;
    for (const QStringView part : dottedPath.split(u'.')) {
        if (!current.isObject()) {
            return {};
        }
        current = current.toObject().value(part);
    }
    return current;
}

// The settings the stub reads; the client checks its own list when it loads the same file.
const QStringList& RequiredSettings() {
    static const QStringList settings = [] {
        QStringList list{u"stubBaseUrl"_s,
                         u"serverTimeUrl"_s,
                         u"gateway.tokenAuthHeader"_s,
                         u"analytics.collectorUrl"_s,
                         u"storeUrl"_s,
                         u"keys.streamToken.STUB.key"_s,
                         u"keys.streamToken.STUB.iv"_s};
        for (const QString& environment : Deployment::ConfigurationEnvironments()) {
            list << u"hosts.configuration."_s + environment << u"keys.configuration."_s + environment
                 << u"keys.catalogue."_s + environment << u"keys.streamToken."_s + environment + u".key"_s
                 << u"keys.streamToken."_s + environment + u".iv"_s;
        }
        return list;
    }();
    return settings;
}

}  // namespace

std::optional<Deployment> Deployment::Load(const QString& file, const QString& baseUrl, QString* error) {
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        *error = u"cannot read the deployment file "_s + file;
        return std::nullopt;
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(input.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        *error = u"the deployment file is not a JSON object: "_s + parseError.errorString();
        return std::nullopt;
    }
    const QString missing = MissingSetting(document.object());
    if (!missing.isNull()) {
        *error = u"the deployment file lacks "_s + missing;
        return std::nullopt;
    }
    const QString defaultBase = document.object().value(u"stubBaseUrl"_s).toString();
    return Deployment(Rebase(document.object(), defaultBase, baseUrl).toObject());
}

QString Deployment::MissingSetting(const QJsonObject& json) {
    for (const QString& setting : RequiredSettings()) {
        const QJsonValue value = At(json, setting);
        if (!value.isString() || value.toString().isEmpty()) {
            return setting;
        }
        if (setting.startsWith(u"keys.streamToken.") && value.toString().toUtf8().size() != 16) {
            return setting + u" as 16 ASCII characters"_s;
        }
    }
    return {};
}

const QStringList& Deployment::ConfigurationEnvironments() {
    static const QStringList environments{u"PROD"_s, u"STAGE"_s, u"TEST"_s, u"INT"_s};
    return environments;
}

QString Deployment::ConfigurationSuffix(const QString& environment) {
    return environment.toLower();
}

QString Deployment::Text(QStringView dottedPath) const {
    const QJsonValue value = At(_json, dottedPath);
    if (value.isString()) {
        return value.toString();
    }
    if (value.isDouble()) {
        return QString::number(value.toInteger());
    }
    return {};
}

QString Deployment::ConfigurationServiceKey(const QString& environment) const {
    return Text(QString(u"keys.configuration."_s + environment));
}

QString Deployment::CatalogueServiceKey(const QString& environment) const {
    return Text(QString(u"keys.catalogue."_s + environment));
}

QByteArray Deployment::StreamTokenKey(const QString& environment) const {
    const QString source = environment == u"STUBPREFREEWHEEL" ? u"STUB"_s : environment;
    return Text(QString(u"keys.streamToken."_s + source + u".key"_s)).toUtf8();
}

QByteArray Deployment::StreamTokenIV(const QString& environment) const {
    const QString source = environment == u"STUBPREFREEWHEEL" ? u"STUB"_s : environment;
    return Text(QString(u"keys.streamToken."_s + source + u".iv"_s)).toUtf8();
}

QString Deployment::TokenAuthHeader() const {
    return Text(u"gateway.tokenAuthHeader");
}

}  // namespace rewinda::stub
