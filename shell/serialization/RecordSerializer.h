#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QVariant>

#include "data/foundation/Exception.h"
#include "shell/serialization/ObjectDictionary.h"
#include "shell/serialization/RecordTypeRegistry.h"

namespace rewinda::shell {

// Writes values as XML and reads them back: null, text (null kept apart from empty), booleans, whole
// numbers, doubles, URLs, text lists, DateTime (ticks and kind), TimeSpan, enumerations, optional whole
// numbers and booleans, dictionaries (QVariantMap or ObjectDictionaryPtr; read back as
// ObjectDictionaryPtr), plain lists, and records of the registry with their writable properties
// (records and lists of records nested as the properties declare). Anything else fails, on writing
// and on reading, with a FormatException; nothing outside the registry is ever created.
class RecordSerializer {
public:
    explicit RecordSerializer(const RecordTypeRegistry& registry = RecordTypeRegistry::Default())
        : _registry(registry) {}

    QByteArray Serialize(const QVariant& value) const;
    QVariant Deserialize(const QByteArray& xml) const;

    QDomElement Write(QDomDocument& document, const QVariant& value) const;
    QVariant Read(const QDomElement& element) const;

    const RecordTypeRegistry& Registry() const { return _registry; }

private:
    QDomElement WriteRecord(QDomDocument& document, const QObject& record) const;
    QVariant ReadRecord(const QDomElement& element) const;
    QVariant ReadAs(const QDomElement& element, QMetaType type) const;

    const RecordTypeRegistry& _registry;
};

}  // namespace rewinda::shell
