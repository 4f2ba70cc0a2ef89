#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>

#include "data/foundation/Exception.h"

namespace rewinda::data {

// A deployment settings file that cannot be used: missing, unreadable, or lacking a value. The message
// names the file and the dotted key.
class DeploymentSettingsException : public Exception {
    REWINDA_EXCEPTION_TYPE(DeploymentSettingsException)
public:
    using Exception::Exception;
};

// The hosts, keys and account ids of one deployment, read from a JSON file (deployment/stub.json by
// default). Values are addressed by dotted paths into nested objects ("hosts.catalogue.PROD"). Loading
// checks every value the data layer reads, so a bad file stops the start rather than a later request.
class DeploymentSettings {
public:
    // Reads and checks `path`; fails with DeploymentSettingsException.
    static DeploymentSettings Load(const QString& path);
    // Checks `json` as if it had been read from a file called `source`.
    static DeploymentSettings FromJson(QJsonObject json, QString source);

    // The file to use: the value after "--deployment" in `arguments`, else REWINDA_DEPLOYMENT, else
    // "deployment/stub.json".
    static QString PathFromArguments(const QStringList& arguments);

    // `json` with every text that starts with its "stubBaseUrl" moved to `stubUrl` (a stub service on
    // another port); unchanged when either is empty.
    static QJsonObject MoveStubAddresses(const QJsonObject& json, const QString& stubUrl);

    // The settings in force. When none were installed, the default file (REWINDA_DEPLOYMENT or
    // "deployment/stub.json") is loaded on first use.
    static std::shared_ptr<const DeploymentSettings> Current();
    static void Install(std::shared_ptr<const DeploymentSettings> settings);

    const QString& Source() const { return _source; }
    const QJsonObject& Json() const { return _json; }

    // A text value; fails with DeploymentSettingsException when it is absent or not a string.
    QString Text(const QString& key) const;
    // A whole number; fails likewise.
    int Integer(const QString& key) const;
    // The ASCII bytes of a 16-character text (AES key material).
    QByteArray Key16(const QString& key) const;
    bool Contains(const QString& key) const;

private:
    DeploymentSettings(QJsonObject json, QString source);
    QJsonValue Find(const QString& key) const;
    [[noreturn]] void Fail(const QString& key, const QString& problem) const;
    void CheckRequired() const;

    QJsonObject _json;
    QString _source;
};

}  // namespace rewinda::data
