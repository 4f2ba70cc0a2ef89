#pragma once

#include <QObject>
#include <QVariant>

#include <memory>

#include "platform/xaml/XamlTypes.h"

namespace rewinda::uikit::converters {

// The record behind a binding value: a QObject pointer (as QML hands it over) or a shared pointer to it.
template <typename T>
T* RecordOf(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<std::shared_ptr<T>>()) {
        return value.value<std::shared_ptr<T>>().get();
    }
    if (value.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        return qobject_cast<T*>(value.value<QObject*>());
    }
    return nullptr;
}

inline QVariant VisibilityOf(bool visible) {
    return QVariant::fromValue(visible ? platform::xaml::Visibility::Visible
                                       : platform::xaml::Visibility::Collapsed);
}

// "!" as the converter parameter swaps a converter's outcome.
inline bool IsInverted(const QVariant& parameter) {
    return parameter.metaType() == QMetaType::fromType<QString>() && parameter.toString() == u"!";
}

inline bool IsString(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<QString>();
}
inline bool IsBool(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<bool>();
}

// The input's text as the platform's ToString would give it: null for none.
QString TextOf(const QVariant& value);

}  // namespace rewinda::uikit::converters
