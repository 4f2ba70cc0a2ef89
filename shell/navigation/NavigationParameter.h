#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

namespace rewinda::shell {

// The text a frame keeps for a navigation parameter: an element "Navigation" holding the parameter's
// type name ("ParameterTypeName") and the record's XML as text ("Parameter"). Only record types of the
// closed registry are written and read back.
class NavigationParameter {
public:
    // The text for `parameter`; null for no parameter. Anything but a registered record fails with
    // FormatException.
    static QString SerializeNavigationParameter(const QVariant& parameter);
    // False (and no parameter) for absent or empty text, text that is not such an element, or a type
    // outside the registry.
    static bool TryDeserializeNavigationParameter(const QString& text, QVariant& parameter);
    // The object behind a parameter value: a registered record (std::shared_ptr<T>) or a
    // std::shared_ptr<QObject>; null otherwise.
    static std::shared_ptr<QObject> ToObject(const QVariant& value);
};

}  // namespace rewinda::shell
