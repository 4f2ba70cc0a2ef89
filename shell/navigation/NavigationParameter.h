#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

#include "data/foundation/DateTime.h"

namespace rewinda::shell {

// The text a frame keeps for a navigation parameter: an element "Navigation" holding the parameter's
// type name ("ParameterTypeName") and the record's XML as text ("Parameter"). Only record types of the
// closed registry (and lists of them, type name "List") are written and read back; text naming any
// other type reads back as no parameter.
class NavigationParameter {
public:
    static constexpr QStringView ListTypeName = u"List";

    // The text for `parameter`; null for no parameter. A value that is not a registered record or a
    // list of them fails with FormatException.
    static QString SerializeNavigationParameter(const QVariant& parameter);
    // Normalises the date-times held anywhere inside the parameter's records, in place.
    static void PrepareParameterForSerialization(const QVariant& parameter);
    // Local and unspecified values whose instant lies outside the representable range become the
    // extreme marked UTC; everything else is returned unchanged.
    static data::DateTime CleanseDateTime(data::DateTime value);
    // False (and no parameter) for absent or empty text, text that is not such an element, a type name
    // outside the registry, or a body that does not read back as that type.
    static bool TryDeserializeNavigationParameter(const QString& text, QVariant& parameter);

    // The object behind a parameter value: a registered record (std::shared_ptr<T>), a
    // std::shared_ptr<QObject>, a QObject* (not owned: only valid while the caller holds it), or a
    // value of a type added with RegisterObjectType. Null otherwise.
    static std::shared_ptr<QObject> ToObject(const QVariant& value);

    // Makes values of std::shared_ptr<T> readable by ToObject, for parameters that are not records
    // (requests to play, for instance).
    template <typename T>
    static void RegisterObjectType() {
        AddConverter([](const QVariant& value) -> std::shared_ptr<QObject> {
            if (value.metaType() != QMetaType::fromType<std::shared_ptr<T>>()) {
                return nullptr;
            }
            return std::static_pointer_cast<QObject>(value.value<std::shared_ptr<T>>());
        });
    }

private:
    static void AddConverter(std::function<std::shared_ptr<QObject>(const QVariant&)> converter);
};

}  // namespace rewinda::shell
