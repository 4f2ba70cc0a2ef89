/*
 * Picks templates for hero items, toasts, the guidance page and items that resolve to a resource
 * key. QML calls selectTemplate, which goes through SelectTemplate to the subclass's
 * SelectTemplateCore. Null travels back the same way and means the default selection, whether the
 * item was not recognised or its template is unset or destroyed.
 */
#include "uikit/selectors/DataTemplateSelectors.h"

#include "data/foundation/Exception.h"
#include "data/gateway/CollectionPropertiesModel.h"
#include "data/gateway/SliceItemModel.h"
#include "data/gateway/SliceModel.h"
#include "shell/services/SucessMessageModel.h"
#include "uikit/converters/ConverterInputs.h"
#include "uikit/selectors/ApplicationResources.h"

namespace rewinda::uikit {

using converters::RecordOf;

bool IsRecordNamed(const QObject* object, QStringView className) {
    if (object == nullptr) {
        return false;
    }
    const QString name = QString::fromLatin1(object->metaObject()->className());
    // The view points into the local string, which therefore has to be a named variable. "a::B"
    // yields "B", and a name without a colon is compared whole.
    return QStringView(name).mid(name.lastIndexOf(u':') + 1) == className;
}

namespace {

QObject* ObjectOf(const QVariant& value) {
    // The flag test lets only pointers to QObject types through; other values, an invalid one
    // included, give null.
    return value.metaType().flags().testFlag(QMetaType::PointerToQObject) ? value.value<QObject*>() : nullptr;
}

}  // namespace

QQmlComponent* DataTemplateSelector::selectTemplate(const QVariant& item, QQuickItem* container) const {
    try {
        return SelectTemplate(item, container);
    } catch (const std::exception& error) {
        // A resolver's exception must not escape into the QML engine, so it becomes a warning and
        // the default selection.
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

bool HeroSliceItemDataTemplateSelector::IsBoxSet(const QQuickItem* container) {
    if (container == nullptr) {
        return false;
    }
    QObject* viewModel = ObjectOf(container->property("dataContext"));
    // Only a declared property counts; one added dynamically is not in the meta-object, so its
    // index is -1.
    if (viewModel == nullptr || viewModel->metaObject()->indexOfProperty("slice") < 0) {
        return false;
    }
    const auto* slice = RecordOf<data::SliceModel>(viewModel->property("slice"));
    if (slice == nullptr || !slice->CollectionProperties()) {
        return false;
    }
    // Both must match: a "BOXSET" template on a slice of another type is no box set.
    return slice->CollectionProperties()->Template() == u"BOXSET" && slice->Type() == u"COLLECTION";
}

QQmlComponent* HeroSliceItemDataTemplateSelector::SelectTemplateCore(const QVariant& item,
                                                                     QQuickItem* container) const {
    const auto* sliceItem = RecordOf<data::SliceItemModel>(item);
    if (sliceItem == nullptr) {
        return nullptr;
    }
    // The container is tested before the item's type, so an episode inside a box-set slice gets
    // the box-set template.
    if (IsBoxSet(container)) {
        return _boxSetBrandTemplate;
    }
    if (sliceItem->Type() == u"episode") {
        return _episodeTemplate;
    }
    return _brandTemplate;
}

QQmlComponent* ToastNotificationDataTemplateSelector::SelectTemplateCore(const QVariant& item,
                                                                         QQuickItem* container) const {
    (void)container;
    QObject* notice = ObjectOf(item);
    // A success notice whose template is unset falls through and ends as null.
    if (qobject_cast<shell::SucessMessageModel*>(notice) != nullptr && _successDataTemplate) {
        return _successDataTemplate;
    }
    // Matched by class name alone; a null notice matches nothing.
    if (IsRecordNamed(notice, u"ExceptionDetailsModel") && _errorDataTemplate) {
        return _errorDataTemplate;
    }
    return nullptr;
}

QQmlComponent* GuidancePageDataTemplateResolver::SelectTemplateCore(const QVariant& item,
                                                                    QQuickItem* container) const {
    (void)container;
    return IsRecordNamed(ObjectOf(item), u"GuidanceDialogViewModel") ? _guidanceTemplate.data() : nullptr;
}

QQmlComponent* TemplateResolver::SelectTemplateCore(const QVariant& item, QQuickItem* container) const {
    (void)container;
    const QString key = ResolveTemplateName(item);
    // An empty key is an error, whereas a key with nothing registered under it gives null and so
    // the default selection.
    if (key.isEmpty()) {
        throw data::ArgumentNullException(QStringLiteral("key"));
    }
    return ApplicationResources::Find(key);
}

}  // namespace rewinda::uikit
