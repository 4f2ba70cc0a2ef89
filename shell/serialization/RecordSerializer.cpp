/*
 * Converts a QVariant to XML and back, the element's tag saying which kind of value it holds.
 * Write picks the element from the value's type and calls itself for what lists, dictionaries and
 * records contain; WriteRecord walks a record's Qt properties. Read goes by the tag alone, so it
 * yields general forms, and ReadAs then fits them to the type a record's property declares.
 * Records are named and created through the registry, so a class outside it can be neither written
 * nor read. A value that cannot be converted ends in Fail, which throws FormatException.
 */
#include "shell/serialization/RecordSerializer.h"

#include <QMetaProperty>
#include <QStringList>
#include <QUrl>

#include <optional>

#include "data/foundation/DateTime.h"
#include "data/foundation/TimeSpan.h"

namespace rewinda::shell {

namespace {

using data::FormatException;

// These tags are the stored format. Read compares them exactly, case included, so a renamed tag
// makes earlier text unreadable.
const QString kNull = QStringLiteral("Null");
const QString kString = QStringLiteral("String");
const QString kBoolean = QStringLiteral("Boolean");
const QString kInt32 = QStringLiteral("Int32");
const QString kInt64 = QStringLiteral("Int64");
const QString kUInt32 = QStringLiteral("UInt32");
const QString kUInt64 = QStringLiteral("UInt64");
const QString kDouble = QStringLiteral("Double");
const QString kUri = QStringLiteral("Uri");
const QString kStringList = QStringLiteral("StringList");
const QString kDateTime = QStringLiteral("DateTime");
const QString kTimeSpan = QStringLiteral("TimeSpan");
const QString kDictionary = QStringLiteral("Dictionary");
const QString kItem = QStringLiteral("Item");
const QString kList = QStringLiteral("List");
const QString kRecord = QStringLiteral("Record");
const QString kProperty = QStringLiteral("Property");

[[noreturn]] void Fail(const QString& what) {
    throw FormatException(QStringLiteral("Cannot serialize: ") + what);
}

QDomElement Text(QDomDocument& document, const QString& tag, const QString& text) {
    QDomElement element = document.createElement(tag);
    element.appendChild(document.createTextNode(text));
    return element;
}

// Child elements only: text and comments between them are skipped, so indentation does no harm.
QList<QDomElement> Children(const QDomElement& element) {
    QList<QDomElement> children;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        children.append(child);
    }
    return children;
}

// An absent value is written as a Null element, so zero children is as wrong as two.
QDomElement SingleChild(const QDomElement& element) {
    const auto children = Children(element);
    if (children.size() != 1) {
        Fail(element.tagName() + QStringLiteral(" must hold exactly one value"));
    }
    return children.first();
}

// Empty text, a fraction and overflow all fail: 9223372036854775808, one past the largest value,
// is refused.
qlonglong ToLong(const QString& text) {
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok) {
        Fail(QStringLiteral("not a whole number: ") + text);
    }
    return value;
}

// Indexed by the number of the DateTimeKind, in writing and in reading, so the order here must
// follow that enumeration's values.
const QString kKindNames[] = {QStringLiteral("Unspecified"), QStringLiteral("Utc"), QStringLiteral("Local")};

}  // namespace

QByteArray RecordSerializer::Serialize(const QVariant& value) const {
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    document.appendChild(Write(document, value));
    return document.toByteArray(-1);
}

// An invalid QVariant is a proper result, read from a Null root; failure is reported by throwing.
QVariant RecordSerializer::Deserialize(const QByteArray& xml) const {
    QDomDocument document;
    const auto parsed = document.setContent(xml);
    if (!parsed || document.documentElement().isNull()) {
        Fail(QStringLiteral("the text is not an XML document"));
    }
    return Read(document.documentElement());
}

// Object identity is not recorded: a record reached through two properties is written twice and
// reads back as two objects, and the value must not lead back to itself.
QDomElement RecordSerializer::Write(QDomDocument& document, const QVariant& value) const {
    if (!value.isValid()) {
        return document.createElement(kNull);
    }
    const QMetaType type = value.metaType();
    switch (type.id()) {
        case QMetaType::QString: {
            const QString text = value.toString();
            // A null string and an empty one differ in Qt; the attribute lets Read tell them
            // apart.
            if (text.isNull()) {
                QDomElement element = document.createElement(kString);
                element.setAttribute(QStringLiteral("null"), QStringLiteral("true"));
                return element;
            }
            return Text(document, kString, text);
        }
        case QMetaType::Bool:
            return Text(document, kBoolean,
                        value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        case QMetaType::Int:
            return Text(document, kInt32, QString::number(value.toInt()));
        case QMetaType::LongLong:
            return Text(document, kInt64, QString::number(value.toLongLong()));
        case QMetaType::UInt:
            return Text(document, kUInt32, QString::number(value.toUInt()));
        case QMetaType::ULongLong:
            return Text(document, kUInt64, QString::number(value.toULongLong()));
        case QMetaType::Double:
            // Seventeen significant digits are enough for a double to read back exactly; 0.1 is
            // written as 0.10000000000000001.
            return Text(document, kDouble, QString::number(value.toDouble(), 'g', 17));
        case QMetaType::QUrl:
            return Text(document, kUri, value.toUrl().toString(QUrl::FullyEncoded));
        case QMetaType::QStringList: {
            QDomElement element = document.createElement(kStringList);
            for (const QString& s : value.toStringList()) {
                element.appendChild(Write(document, s));
            }
            return element;
        }
        case QMetaType::QVariantMap: {
            // QVariantMap iterates in key order, so equal contents give equal text. Read returns a
            // Dictionary as a shared ObjectDictionaryPtr, and ReadAs copies it out where a plain
            // map is wanted.
            QDomElement element = document.createElement(kDictionary);
            const QVariantMap map = value.toMap();
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                QDomElement item = document.createElement(kItem);
                item.setAttribute(QStringLiteral("key"), it.key());
                item.appendChild(Write(document, it.value()));
                element.appendChild(item);
            }
            return element;
        }
        case QMetaType::QVariantList: {
            QDomElement element = document.createElement(kList);
            for (const QVariant& item : value.toList()) {
                element.appendChild(Write(document, item));
            }
            return element;
        }
        default:
            break;
    }
    if (type == QMetaType::fromType<data::DateTime>()) {
        const auto dt = value.value<data::DateTime>();
        QDomElement element = Text(document, kDateTime, QString::number(dt.Ticks()));
        element.setAttribute(QStringLiteral("kind"), kKindNames[int(dt.Kind())]);
        return element;
    }
    if (type == QMetaType::fromType<data::TimeSpan>()) {
        return Text(document, kTimeSpan, QString::number(value.value<data::TimeSpan>().Ticks()));
    }
    // An optional leaves no trace of its own: it is written as Null or as the bare number, and
    // ReadAs restores it from the property's declared type.
    if (type == QMetaType::fromType<std::optional<int>>()) {
        const auto v = value.value<std::optional<int>>();
        return v ? Write(document, *v) : document.createElement(kNull);
    }
    if (type == QMetaType::fromType<std::optional<bool>>()) {
        const auto v = value.value<std::optional<bool>>();
        return v ? Write(document, *v) : document.createElement(kNull);
    }
    if (type == QMetaType::fromType<ObjectDictionaryPtr>()) {
        const auto dictionary = value.value<ObjectDictionaryPtr>();
        return dictionary ? Write(document, *dictionary) : document.createElement(kNull);
    }
    // Written as its number, so renumbering an enumeration changes the meaning of stored text.
    if (type.flags().testFlag(QMetaType::IsEnumeration)) {
        return Text(document, kInt32, QString::number(value.toInt()));
    }
    // The pointer type only gets at the object; WriteRecord looks up the name from the object
    // itself.
    if (const auto* entry = _registry.FindByPointerType(type)) {
        const auto object = entry->toObject(value);
        return object ? WriteRecord(document, *object) : document.createElement(kNull);
    }
    if (const auto* entry = _registry.FindByListType(type)) {
        QDomElement element = document.createElement(kList);
        // The list element does not name its item type. Each Record child carries its own type,
        // and an empty pointer keeps its place as Null.
        for (const auto& object : entry->listToObjects(value)) {
            element.appendChild(object ? WriteRecord(document, *object) : document.createElement(kNull));
        }
        return element;
    }
    if (type == QMetaType::fromType<std::shared_ptr<QObject>>()) {
        const auto object = value.value<std::shared_ptr<QObject>>();
        return object ? WriteRecord(document, *object) : document.createElement(kNull);
    }
    // Types without a case above end here, float for example.
    Fail(QStringLiteral("values of type ") + QString::fromLatin1(type.name()));
}

QDomElement RecordSerializer::WriteRecord(QDomDocument& document, const QObject& record) const {
    const auto* entry = _registry.FindFor(record);
    if (entry == nullptr) {
        Fail(QStringLiteral("unregistered record ") + QString::fromLatin1(record.metaObject()->className()));
    }
    QDomElement element = document.createElement(kRecord);
    element.setAttribute(QStringLiteral("type"), entry->name);
    const QMetaObject* meta = entry->metaObject;
    // The same range and filter as in the date normalisation of NavigationParameter: QObject's
    // objectName is left out, and so is a derived property such as PlayerPageModel's isResume,
    // which is read-only and not stored.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isWritable() || !property.isStored()) {
            continue;
        }
        QDomElement item = document.createElement(kProperty);
        item.setAttribute(QStringLiteral("name"), QString::fromLatin1(property.name()));
        item.appendChild(Write(document, property.read(&record)));
        element.appendChild(item);
    }
    return element;
}

QVariant RecordSerializer::Read(const QDomElement& element) const {
    const QString tag = element.tagName();
    const QString text = element.text();
    if (tag == kNull) {
        return {};
    }
    if (tag == kString) {
        return element.attribute(QStringLiteral("null")) == u"true" ? QVariant(QString()) : QVariant(text);
    }
    if (tag == kBoolean) {
        // Only the two lower-case spellings Write uses are accepted; 1 or True fails.
        if (text != u"true" && text != u"false") {
            Fail(QStringLiteral("not a boolean: ") + text);
        }
        return text == u"true";
    }
    if (tag == kInt32) {
        // Parsed as 64 bits and checked before narrowing, so 2147483648 fails and does not wrap to
        // a negative int.
        const qlonglong v = ToLong(text);
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
            Fail(QStringLiteral("out of range: ") + text);
        }
        return int(v);
    }
    if (tag == kInt64) {
        return ToLong(text);
    }
    if (tag == kUInt32 || tag == kUInt64) {
        bool ok = false;
        const qulonglong v = text.toULongLong(&ok);
        // 4294967296 is valid as UInt64 but one too large for UInt32.
        if (!ok || (tag == kUInt32 && v > std::numeric_limits<uint>::max())) {
            Fail(QStringLiteral("not an unsigned number: ") + text);
        }
        return tag == kUInt32 ? QVariant(uint(v)) : QVariant(v);
    }
    if (tag == kDouble) {
        bool ok = false;
        const double v = text.toDouble(&ok);
        if (!ok) {
            Fail(QStringLiteral("not a number: ") + text);
        }
        return v;
    }
    if (tag == kUri) {
        return QUrl(text, QUrl::StrictMode);
    }
    if (tag == kStringList) {
        QStringList list;
        for (const QDomElement& child : Children(element)) {
            list.append(ReadAs(child, QMetaType::fromType<QString>()).toString());
        }
        return list;
    }
    if (tag == kDateTime) {
        const QString kind = element.attribute(QStringLiteral("kind"));
        for (int k = 0; k < 3; ++k) {
            if (kind == kKindNames[k]) {
                // The DateTime constructor rejects out-of-range ticks with its own exception; it
                // is translated so that callers handle one kind of failure.
                try {
                    return QVariant::fromValue(data::DateTime(ToLong(text), data::DateTimeKind(k)));
                } catch (const data::ArgumentException&) {
                    Fail(QStringLiteral("date out of range: ") + text);
                }
            }
        }
        Fail(QStringLiteral("unknown date kind: ") + kind);
    }
    if (tag == kTimeSpan) {
        return QVariant::fromValue(data::TimeSpan(ToLong(text)));
    }
    if (tag == kDictionary) {
        auto dictionary = NewObjectDictionary();
        for (const QDomElement& item : Children(element)) {
            if (item.tagName() != kItem || !item.hasAttribute(QStringLiteral("key"))) {
                Fail(QStringLiteral("a dictionary holds keyed items only"));
            }
            // A repeated key replaces the earlier value.
            dictionary->insert(item.attribute(QStringLiteral("key")), Read(SingleChild(item)));
        }
        return QVariant::fromValue(dictionary);
    }
    if (tag == kList) {
        QVariantList list;
        for (const QDomElement& child : Children(element)) {
            // No type is asked of the items here; ReadAs checks them when a property declares a
            // typed list.
            list.append(Read(child));
        }
        return list;
    }
    if (tag == kRecord) {
        return ReadRecord(element);
    }
    Fail(QStringLiteral("unknown element ") + tag);
}

QVariant RecordSerializer::ReadRecord(const QDomElement& element) const {
    const QString typeName = element.attribute(QStringLiteral("type"));
    const auto* entry = _registry.FindByName(typeName);
    if (entry == nullptr) {
        Fail(QStringLiteral("unknown record type ") + typeName);
    }
    // Starts from a fresh record, so a property missing from the text keeps the value the new
    // object has. A name the class no longer has fails below, which means adding a property keeps
    // old text readable while removing one does not.
    auto record = entry->create();
    const QMetaObject* meta = entry->metaObject;
    for (const QDomElement& item : Children(element)) {
        const QByteArray name = item.attribute(QStringLiteral("name")).toLatin1();
        const int index = meta->indexOfProperty(name.constData());
        // indexOfProperty gives -1 for an unknown name; the comparison with QObject's count
        // refuses that and objectName in one test.
        if (item.tagName() != kProperty || index < QObject::staticMetaObject.propertyCount()) {
            Fail(typeName + QStringLiteral(" has no property ") + QString::fromLatin1(name));
        }
        const QMetaProperty property = meta->property(index);
        if (!property.isWritable()) {
            Fail(typeName + QStringLiteral(".") + QString::fromLatin1(name) +
                 QStringLiteral(" is read-only"));
        }
        // ReadAs delivers the property's own type, so write does not have to fall back on
        // QVariant's looser conversions.
        if (!property.write(record.get(), ReadAs(SingleChild(item), property.metaType()))) {
            Fail(typeName + QStringLiteral(".") + QString::fromLatin1(name) +
                 QStringLiteral(" refused its value"));
        }
    }
    // Wraps the object in its class's registered pointer type, which is what ReadAs and
    // TryDeserializeNavigationParameter compare.
    return entry->fromObject(record);
}

// An exact match is taken as it is; after that each test allows one particular conversion, and a
// value that passes none of them fails at the end.
QVariant RecordSerializer::ReadAs(const QDomElement& element, QMetaType type) const {
    QVariant value = Read(element);
    if (value.metaType() == type) {
        return value;
    }
    // Tested before the Null case, so that an untyped property receives Null as an invalid value.
    if (type == QMetaType::fromType<QVariant>()) {
        return value;
    }
    // Null becomes the type's default: an empty optional, an empty pointer, or 0 for an int.
    if (!value.isValid()) {
        return QVariant(type);
    }
    if (type == QMetaType::fromType<std::optional<int>>() && value.metaType().id() == QMetaType::Int) {
        return QVariant::fromValue(std::optional<int>(value.toInt()));
    }
    if (type == QMetaType::fromType<std::optional<bool>>() && value.metaType().id() == QMetaType::Bool) {
        return QVariant::fromValue(std::optional<bool>(value.toBool()));
    }
    if (type.flags().testFlag(QMetaType::IsEnumeration) && value.metaType().id() == QMetaType::Int) {
        QVariant converted = value;
        if (converted.convert(type)) {
            return converted;
        }
    }
    if (const auto* entry = _registry.FindByPointerType(type)) {
        if (const auto* actual = _registry.FindByPointerType(value.metaType())) {
            auto object = actual->toObject(value);
            // A derived record fits a property of its base class; a base record in a property of a
            // derived class is refused. fromObject then gives the pointer the declared type.
            if (object && object->metaObject()->inherits(entry->metaObject)) {
                return entry->fromObject(object);
            }
        }
    }
    if (const auto* entry = _registry.FindByListType(type);
        entry && value.metaType().id() == QMetaType::QVariantList) {
        std::vector<std::shared_ptr<QObject>> objects;
        for (const QVariant& item : value.toList()) {
            std::shared_ptr<QObject> object;
            // A Null item stays an empty pointer; an item of an unrelated class fails the whole
            // list.
            if (item.isValid()) {
                const auto* actual = _registry.FindByPointerType(item.metaType());
                object = actual ? actual->toObject(item) : nullptr;
                if (!object || !object->metaObject()->inherits(entry->metaObject)) {
                    Fail(QStringLiteral("a list of ") + entry->name + QStringLiteral(" holds another value"));
                }
            }
            objects.push_back(object);
        }
        return entry->objectsToList(objects);
    }
    if (type == QMetaType::fromType<ObjectDictionaryPtr>() || type.id() == QMetaType::QVariantMap) {
        if (value.metaType() == QMetaType::fromType<ObjectDictionaryPtr>()) {
            const auto dictionary = value.value<ObjectDictionaryPtr>();
            return type.id() == QMetaType::QVariantMap ? QVariant(*dictionary) : value;
        }
    }
    // An Int32 5 may fill a qlonglong or a double property as 5. The other direction is not
    // offered: an Int64 for an int property fails, whatever its size.
    if (type.id() == QMetaType::LongLong || type.id() == QMetaType::Double) {
        QVariant converted = value;
        if (converted.convert(type)) {
            return converted;
        }
    }
    Fail(QStringLiteral("a ") + QString::fromLatin1(value.metaType().name()) + QStringLiteral(" where a ") +
         QString::fromLatin1(type.name()) + QStringLiteral(" belongs"));
}

}  // namespace rewinda::shell
