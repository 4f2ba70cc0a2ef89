/*
 * Turns a JSON file into an immutable settings object and hands out its values by dotted key. Load
 * parses the file and passes the object to FromJson, which runs CheckRequired over the table below
 * before it returns, so callers receive settings that have passed that check. The typed getters
 * fetch through Find and report trouble through Fail, and the check uses the same getters. Current
 * and Install share one process-wide slot behind a mutex; call Install before the first Current,
 * or the default file is loaded first. MoveStubAddresses works on raw JSON, so it has to be
 * applied before FromJson.
 */
#include "data/cms/config/DeploymentSettings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <mutex>

namespace rewinda::data {

namespace {

// Selects the getter that CheckRequired runs on an entry, and with it the rule the value must
// meet.
enum class Kind { Text, Integer, Key16 };

// One row of the start-up check. A key left out of the table can still be read, but a bad value
// then shows up only at the first read.
struct Required {
    const char* key;
    Kind kind;
};

// Everything the data layer reads from a deployment. Other layers read their own keys through Text().
constexpr Required kRequired[] = {
    {"hosts.catalogue.PROD", Kind::Text},
    {"hosts.catalogue.STAGE", Kind::Text},
    {"hosts.catalogue.TEST", Kind::Text},
    {"hosts.catalogue.INT", Kind::Text},
    {"hosts.web.PROD", Kind::Text},
    {"hosts.web.STAGE", Kind::Text},
    {"hosts.web.TEST", Kind::Text},
    {"hosts.web.INT", Kind::Text},
    {"hosts.stub", Kind::Text},
    {"hosts.authentication.PROD", Kind::Text},
    {"hosts.authentication.STAGE", Kind::Text},
    {"hosts.parentalControl.PROD", Kind::Text},
    {"hosts.parentalControl.STAGE", Kind::Text},
    {"hosts.testServices", Kind::Text},
    {"hosts.integrationServices", Kind::Text},
    {"hosts.personalData.PROD", Kind::Text},
    {"hosts.personalData.STAGE", Kind::Text},
    {"hosts.personalData.TEST", Kind::Text},
    {"hosts.personalData.INT", Kind::Text},
    {"hosts.configuration.PROD", Kind::Text},
    {"hosts.configuration.STAGE", Kind::Text},
    {"hosts.configuration.TEST", Kind::Text},
    {"hosts.configuration.INT", Kind::Text},
    {"hosts.faq", Kind::Text},
    {"hosts.avatar", Kind::Text},
    {"sponsorship.production.host", Kind::Text},
    {"sponsorship.production.site", Kind::Text},
    {"sponsorship.nonProduction.host", Kind::Text},
    {"sponsorship.nonProduction.site", Kind::Text},
    {"adServer.production.plainHost", Kind::Text},
    {"adServer.production.secureHost", Kind::Text},
    {"adServer.production.networkId", Kind::Integer},
    {"adServer.nonProduction.plainHost", Kind::Text},
    {"adServer.nonProduction.secureHost", Kind::Text},
    {"adServer.nonProduction.networkId", Kind::Integer},
    {"adServer.playerProfile", Kind::Text},
    {"adServer.siteSection", Kind::Text},
    {"adServer.rootSiteSection", Kind::Text},
    {"keys.catalogue.PROD", Kind::Text},
    {"keys.catalogue.STAGE", Kind::Text},
    {"keys.catalogue.TEST", Kind::Text},
    {"keys.catalogue.INT", Kind::Text},
    {"keys.streamToken.PROD.key", Kind::Key16},
    {"keys.streamToken.PROD.iv", Kind::Key16},
    {"keys.streamToken.STAGE.key", Kind::Key16},
    {"keys.streamToken.STAGE.iv", Kind::Key16},
    {"keys.streamToken.TEST.key", Kind::Key16},
    {"keys.streamToken.TEST.iv", Kind::Key16},
    {"keys.streamToken.INT.key", Kind::Key16},
    {"keys.streamToken.INT.iv", Kind::Key16},
    {"keys.streamToken.STUB.key", Kind::Key16},
    {"keys.streamToken.STUB.iv", Kind::Key16},
    {"keys.configuration.PROD", Kind::Text},
    {"keys.configuration.STAGE", Kind::Text},
    {"keys.configuration.TEST", Kind::Text},
    {"keys.configuration.INT", Kind::Text},
    {"keys.portableConfiguration.PROD.serviceKey", Kind::Text},
    {"keys.portableConfiguration.PROD.key", Kind::Key16},
    {"keys.portableConfiguration.PROD.iv", Kind::Key16},
    {"keys.portableConfiguration.STAGE.serviceKey", Kind::Text},
    {"keys.portableConfiguration.STAGE.key", Kind::Key16},
    {"keys.portableConfiguration.STAGE.iv", Kind::Key16},
    {"keys.portableConfiguration.TEST.serviceKey", Kind::Text},
    {"keys.portableConfiguration.TEST.key", Kind::Key16},
    {"keys.portableConfiguration.TEST.iv", Kind::Key16},
    {"keys.portableConfiguration.INT.serviceKey", Kind::Text},
    {"keys.portableConfiguration.INT.key", Kind::Key16},
    {"keys.portableConfiguration.INT.iv", Kind::Key16},
    {"analytics.reportSuite.production", Kind::Text},
    {"analytics.reportSuite.development", Kind::Text},
    {"videoQuality.customerId.production", Kind::Text},
    {"videoQuality.customerId.test", Kind::Text},
    {"contentProviderAuthenticatedUrn", Kind::Text},
};

// An empty variable counts the same as an unset one. The fallback is a relative path, so it
// depends on the working directory of the process.
QString DefaultPath() {
    const QString fromEnvironment = qEnvironmentVariable("REWINDA_DEPLOYMENT");
    return fromEnvironment.isEmpty() ? QStringLiteral("deployment/stub.json") : fromEnvironment;
}

// A function-local static is built on first call, and C++ makes that thread-safe, so code running
// during static initialisation can use it too.
std::mutex& CurrentMutex() {
    static std::mutex mutex;
    return mutex;
}

// Hands out a reference to the shared slot itself, so use it only while holding CurrentMutex, as
// Current and Install do.
std::shared_ptr<const DeploymentSettings>& CurrentSlot() {
    static std::shared_ptr<const DeploymentSettings> current;
    return current;
}

}  // namespace

// Stores without checking. The constructor is private, which leaves FromJson as the place where
// the check follows.
DeploymentSettings::DeploymentSettings(QJsonObject json, QString source)
    : _json(std::move(json)), _source(std::move(source)) {}

// An unopenable file, bad JSON and a wrong value all end in the same exception type, so a caller
// needs one handler.
DeploymentSettings DeploymentSettings::Load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw DeploymentSettingsException(
            QStringLiteral("Deployment settings file %1 cannot be read: %2").arg(path, file.errorString()));
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Both tests are needed: a file holding just an array parses without an error, yet has no keys
    // to look up.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        const QString problem =
            error.error != QJsonParseError::NoError
                ? error.errorString() + QStringLiteral(" at offset ") + QString::number(error.offset)
                : QStringLiteral("the top level is not an object");
        throw DeploymentSettingsException(
            QStringLiteral("Deployment settings file %1 is not valid JSON: %2").arg(path, problem));
    }
    return FromJson(document.object(), path);
}

// The source is used for messages only; nothing is opened here, so any label will do.
DeploymentSettings DeploymentSettings::FromJson(QJsonObject json, QString source) {
    DeploymentSettings settings(std::move(json), std::move(source));
    settings.CheckRequired();
    return settings;
}

// The first "--deployment" counts. When it is the last argument there is no value after it, and
// the default path is used instead.
QString DeploymentSettings::PathFromArguments(const QStringList& arguments) {
    const qsizetype at = arguments.indexOf(QStringLiteral("--deployment"));
    if (at >= 0 && at + 1 < arguments.size()) {
        return arguments.at(at + 1);
    }
    return DefaultPath();
}

// The lock is held during the load, so threads that arrive together wait and share one result. If
// Load throws, the slot stays empty and the next call tries again. The returned pointer keeps its
// settings alive even after a later Install.
std::shared_ptr<const DeploymentSettings> DeploymentSettings::Current() {
    std::lock_guard lock(CurrentMutex());
    auto& slot = CurrentSlot();
    if (!slot) {
        slot = std::make_shared<const DeploymentSettings>(Load(DefaultPath()));
    }
    return slot;
}

// Callers that already hold the old settings keep them; only later calls to Current see the new
// ones. Installing null empties the slot, so the next Current loads the default file again.
void DeploymentSettings::Install(std::shared_ptr<const DeploymentSettings> settings) {
    std::lock_guard lock(CurrentMutex());
    CurrentSlot() = std::move(settings);
}

// Walks one object level per part: "hosts.catalogue.PROD" opens "hosts", then "catalogue", then
// takes "PROD". A missing member yields Undefined, and so does a path that goes on below a plain
// value. A member whose own name contains a dot cannot be reached.
QJsonValue DeploymentSettings::Find(const QString& key) const {
    const QStringList parts = key.split(QLatin1Char('.'));
    QJsonValue value = _json;
    for (const QString& part : parts) {
        if (!value.isObject()) {
            return QJsonValue(QJsonValue::Undefined);
        }
        value = value.toObject().value(part);
    }
    return value;
}

void DeploymentSettings::Fail(const QString& key, const QString& problem) const {
    // The three texts go into one arg call, which fills the markers in a single pass, so a "%2"
    // inside a path or key is not taken for a marker.
    throw DeploymentSettingsException(
        QStringLiteral("Deployment settings file %1: the setting \"%2\" %3").arg(_source, key, problem));
}

// A JSON null is present by this test, although Text and Integer refuse it.
bool DeploymentSettings::Contains(const QString& key) const {
    return !Find(key).isUndefined();
}

// An empty string passes, because only presence and type are checked.
QString DeploymentSettings::Text(const QString& key) const {
    const QJsonValue value = Find(key);
    if (value.isUndefined()) {
        Fail(key, QStringLiteral("is missing"));
    }
    if (!value.isString()) {
        Fail(key, QStringLiteral("must be a text"));
    }
    return value.toString();
}

int DeploymentSettings::Integer(const QString& key) const {
    const QJsonValue value = Find(key);
    if (value.isUndefined()) {
        Fail(key, QStringLiteral("is missing"));
    }
    // The fallback 0.5 is deliberately not whole: a non-number becomes 0.5, truncates to 0 and
    // fails the comparison. A real 2.5 truncates to 2 and fails too, while 12 and 12.0 both give
    // 12.
    const double number = value.toDouble(0.5);
    if (!value.isDouble() || number != static_cast<double>(static_cast<int>(number))) {
        Fail(key, QStringLiteral("must be a whole number"));
    }
    return static_cast<int>(number);
}

// Text runs first, so a missing or non-string value gets its own message. The failure below names
// the key but does not repeat the value.
QByteArray DeploymentSettings::Key16(const QString& key) const {
    const QString text = Text(key);
    // Starts from the length test and can only turn false: 15 good characters fail, and so do 16
    // with a tab or an accented letter among them.
    bool printable = text.size() == 16;
    for (const QChar c : text) {
        printable = printable && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    }
    if (!printable) {
        Fail(key, QStringLiteral("must be 16 printable ASCII characters"));
    }
    // Each character is ASCII by now, so it becomes one byte and the result has exactly 16.
    return text.toLatin1();
}

// The getters are called for their exceptions and the results are dropped. The first bad entry in
// table order ends the check, so a file with several mistakes reports them one at a time.
void DeploymentSettings::CheckRequired() const {
    for (const Required& required : kRequired) {
        const QString key = QString::fromLatin1(required.key);
        switch (required.kind) {
            case Kind::Text:
                Text(key);
                break;
            case Kind::Integer:
                Integer(key);
                break;
            case Kind::Key16:
                Key16(key);
                break;
        }
    }
}

namespace {

// Rebuilds the value recursively and leaves the input as it was. With from "old:1" and to "new:2",
// the text "old:1/x" becomes "new:2/x", while "see old:1" stays, since only a prefix counts.
// Member names, numbers, booleans and nulls are not touched.
QJsonValue MoveStubAddress(const QJsonValue& value, const QString& from, const QString& to) {
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        // The object is a local copy, so the changes exist only in what is returned.
        for (auto it = object.begin(); it != object.end(); ++it) {
            it.value() = MoveStubAddress(it.value(), from, to);
        }
        return object;
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (auto it = array.begin(); it != array.end(); ++it) {
            *it = MoveStubAddress(*it, from, to);
        }
        return array;
    }
    if (value.isString() && value.toString().startsWith(from)) {
        return to + value.toString().mid(from.size());
    }
    return value;
}

}  // namespace

QJsonObject DeploymentSettings::MoveStubAddresses(const QJsonObject& json, const QString& stubUrl) {
    // A missing or non-string entry reads as empty, which the next test treats as nothing to move.
    // The entry itself starts with its own text, so it is moved along with the others.
    const QString from = json.value(QStringLiteral("stubBaseUrl")).toString();
    if (stubUrl.isEmpty() || from.isEmpty()) {
        return json;
    }
    QString to = stubUrl;
    // What follows the prefix normally brings its own slash: "new:2/" before "/x" would otherwise
    // give "new:2//x".
    while (to.endsWith(u'/')) {
        to.chop(1);
    }
    return MoveStubAddress(json, from, to).toObject();
}

}  // namespace rewinda::data
