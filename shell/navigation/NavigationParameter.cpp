/*
 * Turns a navigation parameter, a record or a list of records held in a QVariant, into text and
 * back. Serializing finds the objects with ToObject, normalises their dates in place, has
 * RecordSerializer write them as XML and wraps that XML as text beside a type name. Deserializing
 * undoes the wrapping, accepts only the list name or a name in the registry, and checks that the
 * value read back has the type the name promised. The converter list is shared by the whole
 * process and extends ToObject only: an object it yields must still be a registered record to be
 * serialized.
 */
#include "shell/navigation/NavigationParameter.h"

#include <QDomDocument>
#include <QMetaProperty>
#include <QSet>
#include <vector>

#include "data/foundation/Exception.h"
#include "data/foundation/TimeSpan.h"
#include "data/foundation/models/PlayableContentWorkflow.h"
#include "shell/serialization/RecordSerializer.h"
#include "shell/serialization/RecordTypeRegistry.h"

namespace rewinda::shell {

namespace {

const QString kNavigation = QStringLiteral("Navigation");
// Reading looks for this element and kParameter by name, so renaming either makes text stored
// earlier read back as no parameter.
const QString kParameterTypeName = QStringLiteral("ParameterTypeName");
const QString kParameter = QStringLiteral("Parameter");

using Converter = std::function<std::shared_ptr<QObject>(const QVariant&)>;

std::vector<Converter>& Converters() {
    static std::vector<Converter> converters = [] {
        std::vector<Converter> list;
        list.push_back([](const QVariant& value) -> std::shared_ptr<QObject> {
            if (value.metaType() != QMetaType::fromType<std::shared_ptr<data::PlayableContentWorkflow>>()) {
                return nullptr;
            }
            return value.value<std::shared_ptr<data::PlayableContentWorkflow>>();
        });
        return list;
    }();
    return converters;
}

const RecordTypeRegistry& Registry() {
    return RecordTypeRegistry::Default();
}

// A list comes either as a plain QVariantList or as a typed list the registry knows; both are
// serialized under the same type name.
bool IsList(const QVariant& value) {
    return value.metaType().id() == QMetaType::QVariantList ||
           Registry().FindByListType(value.metaType()) != nullptr;
}

// The records a list value holds, whichever form the list takes.
std::vector<std::shared_ptr<QObject>> ListObjects(const QVariant& value) {
    if (const auto* entry = Registry().FindByListType(value.metaType())) {
        return entry->listToObjects(value);
    }
    std::vector<std::shared_ptr<QObject>> objects;
    for (const QVariant& item : value.toList()) {
        objects.push_back(NavigationParameter::ToObject(item));
    }
    return objects;
}

// Walks the record graph depth first. The visited set ends the walk when records refer back to
// each other and keeps a shared record from being handled twice.
void Prepare(QObject* object, QSet<const QObject*>& visited) {
    if (object == nullptr || visited.contains(object)) {
        return;
    }
    visited.insert(object);
    const QMetaObject* meta = object->metaObject();
    // Starting after QObject's own properties leaves out objectName; inherited record properties
    // are still covered.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isWritable() || !property.isStored()) {
            continue;
        }
        const QVariant value = property.read(object);
        if (value.metaType() == QMetaType::fromType<data::DateTime>()) {
            const auto original = value.value<data::DateTime>();
            const auto cleansed = NavigationParameter::CleanseDateTime(original);
            if (cleansed.Ticks() != original.Ticks() || cleansed.Kind() != original.Kind()) {
                property.write(object, QVariant::fromValue(cleansed));
            }
        } else if (IsList(value)) {
            for (const auto& item : ListObjects(value)) {
                Prepare(item.get(), visited);
            }
        } else if (auto nested = NavigationParameter::ToObject(value)) {
            Prepare(nested.get(), visited);
        }
    }
}

// Takes the date and time digits as local clock time whatever the kind, so an unspecified value is
// treated as local. The offset is the one in force on that date and is positive east of UTC.
qint64 LocalOffsetSeconds(const data::DateTime& value) {
    return QDateTime(value.ToQDateTime().date(), value.ToQDateTime().time(), Qt::LocalTime).offsetFromUtc();
}

}  // namespace

void NavigationParameter::AddConverter(Converter converter) {
    Converters().push_back(std::move(converter));
}

std::shared_ptr<QObject> NavigationParameter::ToObject(const QVariant& value) {
    if (!value.isValid()) {
        return nullptr;
    }
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<std::shared_ptr<QObject>>()) {
        return value.value<std::shared_ptr<QObject>>();
    }
    if (type.flags().testFlag(QMetaType::PointerToQObject)) {
        // Aliasing an empty owner: the caller keeps the object alive.
        return std::shared_ptr<QObject>(std::shared_ptr<QObject>(), value.value<QObject*>());
    }
    if (const auto* entry = Registry().FindByPointerType(type)) {
        return entry->toObject(value);
    }
    // The registry is asked first; the converters then run in the order they were added, and the
    // first object found wins.
    for (const auto& converter : Converters()) {
        if (auto object = converter(value)) {
            return object;
        }
    }
    return nullptr;
}

data::DateTime NavigationParameter::CleanseDateTime(data::DateTime value) {
    if (value.Kind() == data::DateTimeKind::Utc) {
        return value;
    }
    // UTC is local time minus the offset. A local value at tick 0 in a zone one hour ahead has
    // offset 3600, giving -3600 * TicksPerSecond, so it becomes tick 0 marked UTC; with offset 0
    // it is returned as it came.
    const qint64 utcTicks = value.Ticks() - LocalOffsetSeconds(value) * data::TimeSpan::TicksPerSecond;
    if (utcTicks > data::DateTime::MaxTicks) {
        return data::DateTime(data::DateTime::MaxTicks, data::DateTimeKind::Utc);
    }
    if (utcTicks < 0) {
        return data::DateTime(0, data::DateTimeKind::Utc);
    }
    return value;
}

void NavigationParameter::PrepareParameterForSerialization(const QVariant& parameter) {
    QSet<const QObject*> visited;
    if (IsList(parameter)) {
        for (const auto& item : ListObjects(parameter)) {
            Prepare(item.get(), visited);
        }
        return;
    }
    Prepare(ToObject(parameter).get(), visited);
}

QString NavigationParameter::SerializeNavigationParameter(const QVariant& parameter) {
    if (!parameter.isValid()) {
        return {};
    }
    QString typeName;
    QVariant body;
    if (IsList(parameter)) {
        typeName = ListTypeName.toString();
        QVariantList items;
        for (const auto& item : ListObjects(parameter)) {
            items.append(item ? QVariant::fromValue(item) : QVariant());
        }
        body = items;
    } else {
        const auto object = ToObject(parameter);
        if (!object) {
            // A record pointer that holds nothing is no parameter.
            const QMetaType type = parameter.metaType();
            if (parameter.isNull() || Registry().FindByPointerType(type) != nullptr ||
                type == QMetaType::fromType<std::shared_ptr<QObject>>()) {
                return {};
            }
            // Reached by a value that has content but no object, such as an int.
            throw data::FormatException(QStringLiteral("Not a navigation parameter: ") +
                                        QString::fromLatin1(parameter.metaType().name()));
        }
        const auto* entry = Registry().FindFor(*object);
        if (entry == nullptr) {
            throw data::FormatException(QStringLiteral("Not a registered record: ") +
                                        QString::fromLatin1(object->metaObject()->className()));
        }
        typeName = entry->name;
        body = QVariant::fromValue(object);
    }
    // Changes the caller's own records. It has to run before the XML is written; body already
    // shares the same objects, so it carries the cleansed dates.
    PrepareParameterForSerialization(parameter);
    const QByteArray xml = RecordSerializer().Serialize(body);

    QDomDocument document;
    QDomElement root = document.createElement(kNavigation);
    QDomElement type = document.createElement(kParameterTypeName);
    type.appendChild(document.createTextNode(typeName));
    QDomElement content = document.createElement(kParameter);
    // The record's XML goes in as text and is escaped, so it remains a complete document inside
    // the outer one.
    content.appendChild(document.createTextNode(QString::fromUtf8(xml)));
    root.appendChild(type);
    root.appendChild(content);
    document.appendChild(root);
    return document.toString(-1);
}

bool NavigationParameter::TryDeserializeNavigationParameter(const QString& text, QVariant& parameter) {
    // Cleared first, so that each failing path leaves no parameter behind.
    parameter = QVariant();
    if (text.isEmpty()) {
        return false;
    }
    QDomDocument document;
    if (!document.setContent(text)) {
        return false;
    }
    const QDomElement root = document.documentElement();
    const QDomElement typeElement = root.firstChildElement(kParameterTypeName);
    const QDomElement bodyElement = root.firstChildElement(kParameter);
    if (typeElement.isNull() || bodyElement.isNull()) {
        return false;
    }
    const QString typeName = typeElement.text();
    const bool isList = typeName == ListTypeName;
    const auto* entry = isList ? nullptr : Registry().FindByName(typeName);
    if (!isList && entry == nullptr) {
        return false;
    }
    // RecordSerializer reports a bad body by throwing; here that becomes a plain false.
    try {
        const QVariant value = RecordSerializer().Deserialize(bodyElement.text().toUtf8());
        // A body may be readable and still be of another type than the one named: a name for one
        // record with the XML of another is refused here.
        if (isList ? value.metaType().id() != QMetaType::QVariantList
                   : value.metaType() != entry->pointerType) {
            return false;
        }
        if (!isList && !entry->toObject(value)) {
            return false;
        }
        parameter = value;
    } catch (const data::Exception&) {
        return false;
    }
    return true;
}

}  // namespace rewinda::shell
