/*
 * Keeps settings in an in-memory hash and mirrors the whole hash to one JSON file. The constructor
 * calls Load, which fills the hash through Decode; from then on Get and Keys read only the hash,
 * and a Set that changes it rewrites the file through Encode and AtomicFile. Encode and Decode
 * have to stay in step: a type added to one needs a branch in the other, and IsStorable has to
 * accept it as well.
 */
#include "platform/storage/JsonLocalSettings.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTimeZone>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataLocation.h"

namespace rewinda::platform::storage {

namespace {

Q_LOGGING_CATEGORY(lcSettings, "rewinda.storage")

// Each value is stored with its type so that an int stays an int across a restart:
// {"t": "int32"|"int64"|"uint32"|"uint64"|"bool"|"double"|"text"|"datetime", "v": ...}.
// 64-bit integers travel as text, since JSON numbers lose precision beyond 2^53.
QJsonObject Encode(const QVariant& value) {
    QJsonObject entry;
    switch (value.typeId()) {
        case QMetaType::Bool:
            entry[u"t"] = QStringLiteral("bool");
            entry[u"v"] = value.toBool();
            break;
        case QMetaType::Int:
            entry[u"t"] = QStringLiteral("int32");
            entry[u"v"] = value.toInt();
            break;
        case QMetaType::UInt:
            entry[u"t"] = QStringLiteral("uint32");
            // Widened to a signed 64-bit number, so that 4294967295 stays positive; it is far
            // below 2^53 and therefore exact in JSON.
            entry[u"v"] = qint64(value.toUInt());
            break;
        case QMetaType::LongLong:
            entry[u"t"] = QStringLiteral("int64");
            entry[u"v"] = QString::number(value.toLongLong());
            break;
        case QMetaType::ULongLong:
            entry[u"t"] = QStringLiteral("uint64");
            entry[u"v"] = QString::number(value.toULongLong());
            break;
        case QMetaType::Double:
            entry[u"t"] = QStringLiteral("double");
            entry[u"v"] = value.toDouble();
            break;
        case QMetaType::QString:
            entry[u"t"] = QStringLiteral("text");
            entry[u"v"] = value.toString();
            break;
        case QMetaType::QDateTime: {
            const QDateTime time = value.toDateTime();
            entry[u"t"] = QStringLiteral("datetime");
            // The instant is stored as milliseconds since the epoch, and the zone fields below
            // only say how to present it again.
            entry[u"v"] = QString::number(time.toMSecsSinceEpoch());
            if (time.timeSpec() == Qt::LocalTime) {
                entry[u"zone"] = QStringLiteral("local");
            } else if (time.timeSpec() == Qt::UTC) {
                entry[u"zone"] = QStringLiteral("utc");
            } else {
                // A time in a named time zone also lands here: only its offset at that instant is
                // kept, so it comes back as a fixed-offset time.
                entry[u"offset"] = time.offsetFromUtc();
            }
            break;
        }
        // Leaves the entry empty, which Decode would reject. Set filters values through IsStorable
        // first, so stored values do not get here.
        default:
            break;
    }
    return entry;
}

QVariant Decode(const QJsonObject& entry) {
    const QString type = entry.value(u"t").toString();
    const QJsonValue v = entry.value(u"v");
    // Only the text-to-number conversions can clear ok. An unknown tag or a value of the wrong
    // JSON kind matches no branch and leaves result invalid, so both kinds of failure reach the
    // caller as an invalid QVariant. For example, an int64 entry without "v" converts an empty
    // string, which clears ok.
    bool ok = true;
    QVariant result;
    if (type == u"bool" && v.isBool()) {
        result = v.toBool();
    } else if (type == u"int32" && v.isDouble()) {
        result = v.toInt();
    } else if (type == u"uint32" && v.isDouble()) {
        result = uint(v.toInteger());
    } else if (type == u"int64") {
        result = v.toString().toLongLong(&ok);
    } else if (type == u"uint64") {
        result = v.toString().toULongLong(&ok);
    } else if (type == u"double" && v.isDouble()) {
        result = v.toDouble();
    } else if (type == u"text" && v.isString()) {
        result = v.toString();
    } else if (type == u"datetime") {
        const qint64 ms = v.toString().toLongLong(&ok);
        const QString zone = entry.value(u"zone").toString();
        if (zone == u"local") {
            result = QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
        } else if (zone == u"utc") {
            result = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
        } else {
            // The offset is in seconds, so 7200 means two hours ahead of UTC. An entry with
            // neither zone nor offset reads as offset 0.
            result = QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, entry.value(u"offset").toInt());
        }
    }
    return ok ? result : QVariant();
}

}  // namespace

JsonLocalSettings::JsonLocalSettings(QString filePath)
    : _filePath(filePath.isEmpty() ? DataLocation::SettingsFile(DataLocation::Root()) : std::move(filePath)) {
    Load();
}

void JsonLocalSettings::Load() {
    QFile file(_filePath);
    // A missing file is the normal first run, so it is neither logged nor moved aside.
    if (!file.exists()) {
        return;
    }
    // If the file cannot be opened, content stays empty; empty text is not valid JSON, so that
    // case takes the same path as damaged content.
    QByteArray content;
    if (file.open(QIODevice::ReadOnly)) {
        content = file.readAll();
        file.close();
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    // Well-formed JSON with another top level, such as [1], counts as damaged too, because
    // settings are looked up by key.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        // QFile::rename does not overwrite an existing target, so the name carries the time down
        // to milliseconds to keep successive damaged files apart.
        const QString aside =
            _filePath + QStringLiteral(".damaged-") + QDateTime::currentDateTimeUtc().toString(u"yyyyMMddTHHmmsszzz");
        QFile::rename(_filePath, aside);
        qCWarning(lcSettings).noquote()
            << "settings file was damaged; moved aside to" << aside << "and starting empty";
        return;
    }
    const QJsonObject root = document.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        // An entry that is not an object becomes an empty one here and fails in Decode. A bad
        // entry is skipped alone and the others still load, but since Save writes only the hash,
        // the skipped entry disappears from the file at the next successful save.
        const QVariant value = Decode(it.value().toObject());
        if (value.isValid()) {
            _values.insert(it.key(), value);
        } else {
            qCWarning(lcSettings).noquote() << "ignoring unreadable setting" << it.key();
        }
    }
}

bool JsonLocalSettings::Save() const {
    QJsonObject root;
    for (auto it = _values.begin(); it != _values.end(); ++it) {
        root.insert(it.key(), Encode(it.value()));
    }
    return AtomicFile::Write(_filePath, QJsonDocument(root).toJson(QJsonDocument::Indented));
}

QVariant JsonLocalSettings::Get(const QString& key) const {
    // An absent key gives a default-constructed QVariant, which is invalid.
    return _values.value(key);
}

bool JsonLocalSettings::Set(const QString& key, const QVariant& value) {
    // Checked before the hash is touched, so a refused value leaves the old one in place.
    if (!IsStorable(value)) {
        qCWarning(lcSettings).noquote() << "refusing a value of type" << value.typeName() << "for" << key;
        return false;
    }
    if (!value.isValid() || value.isNull()) {
        // Clearing a key that was not there changes nothing, so the file is not rewritten.
        if (_values.remove(key) == 0) {
            return true;
        }
    } else {
        _values.insert(key, value);
    }
    // A failed write still returns true, because false is reserved for refused types. Each save
    // writes the full hash, so the next successful one also carries the changes that failed
    // earlier.
    if (!Save()) {
        qCWarning(lcSettings).noquote()
            << "settings could not be written; the change lasts for this run only";
    }
    return true;
}

QStringList JsonLocalSettings::Keys() const {
    QStringList keys = _values.keys();
    // QHash has no defined order; sorting gives callers a stable list.
    keys.sort();
    return keys;
}

}  // namespace rewinda::platform::storage
