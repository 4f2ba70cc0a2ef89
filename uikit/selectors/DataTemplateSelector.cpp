/*
 * Wraps the subclass's template choice: the QML entry point adds exception handling around the C++
 * one, which filters out a missing container. Two helpers recognise objects held in binding
 * values.
 */
#include "uikit/selectors/DataTemplateSelector.h"

#include "data/foundation/Exception.h"
#include "data/gateway/CollectionPropertiesModel.h"
#include "data/gateway/SliceItemModel.h"
#include "data/gateway/SliceModel.h"
#include "shell/services/SucessMessageModel.h"
#include "uikit/converters/ConverterInputs.h"
#include "uikit/selectors/ApplicationResources.h"

namespace rewinda::uikit {

bool IsRecordNamed(const QObject* object, QStringView className) {
    if (object == nullptr) {
        return false;
    }
    const QString name = QString::fromLatin1(object->metaObject()->className());
    // For "a::B" the last colon is at 2, so the name starts at 3 and gives "B"; without a colon,
    // -1 + 1 keeps the whole name.
    return QStringView(name).mid(name.lastIndexOf(u':') + 1) == className;
}

QObject* ObjectOf(const QVariant& value) {
    return value.metaType().flags().testFlag(QMetaType::PointerToQObject) ? value.value<QObject*>() : nullptr;
}

using converters::RecordOf;

QQmlComponent* DataTemplateSelector::selectTemplate(const QVariant& item, QQuickItem* container) const {
    try {
        return SelectTemplate(item, container);
    } catch (const std::exception& error) {
        // Only exceptions derived from std::exception end here.
        qWarning("template selection failed: %s", error.what());
        return nullptr;
    }
}

QQmlComponent* DataTemplateSelector::SelectTemplate(const QVariant& item, QQuickItem* container) const {
    if (container == nullptr) {
        return nullptr;
    }
    return SelectTemplateCore(item, container);
}

}  // namespace rewinda::uikit
