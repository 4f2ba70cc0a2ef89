#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace rewinda::stub {

// The deployment settings file that the client reads too, so the hosts, keys and ids both sides use
// agree. Every text that starts with the file's "stubBaseUrl" is moved to the stub's own base address.
class Deployment {
public:
    static std::optional<Deployment> Load(const QString& file, const QString& baseUrl, QString* error);

    // The environments that have a remote configuration file, and each file's name suffix.
    static const QStringList& ConfigurationEnvironments();
    static QString ConfigurationSuffix(const QString& environment);

    const QJsonObject& Json() const { return _json; }
    // The text at a dotted path ("keys.configuration.PROD"); null when absent.
    QString Text(QStringView dottedPath) const;

    QString ConfigurationServiceKey(const QString& environment) const;
    // Null for the environments without a catalogue key.
    QString CatalogueServiceKey(const QString& environment) const;
    QByteArray StreamTokenKey(const QString& environment) const;
    QByteArray StreamTokenIV(const QString& environment) const;
    QString TokenAuthHeader() const;

private:
    explicit Deployment(QJsonObject json) : _json(std::move(json)) {}
    static QString MissingSetting(const QJsonObject& json);

    QJsonObject _json;
};

}  // namespace rewinda::stub
