/*
 * Chooses a hero template from two sources: the item's own record gives its type, and the
 * container's view model gives the slice around it. The slice is asked first, so an episode inside
 * a box set still gets the box-set template. An item that holds no slice item record gets null
 * before the container is looked at.
 */
#include "uikit/selectors/HeroSliceItemDataTemplateSelector.h"

#include "data/foundation/Exception.h"
#include "data/gateway/CollectionPropertiesModel.h"
#include "data/gateway/SliceItemModel.h"
#include "data/gateway/SliceModel.h"
#include "shell/services/SucessMessageModel.h"
#include "uikit/converters/ConverterInputs.h"
#include "uikit/selectors/ApplicationResources.h"

namespace rewinda::uikit {

using converters::RecordOf;

bool HeroSliceItemDataTemplateSelector::IsBoxSet(const QQuickItem* container) {
    if (container == nullptr) {
        return false;
    }
    QObject* viewModel = ObjectOf(container->property("dataContext"));
    // Only a declared property counts; one added at run time with setProperty has no index in the
    // meta-object and gives false.
    if (viewModel == nullptr || viewModel->metaObject()->indexOfProperty("slice") < 0) {
        return false;
    }
    const auto* slice = RecordOf<data::SliceModel>(viewModel->property("slice"));
    if (slice == nullptr || !slice->CollectionProperties()) {
        return false;
    }
    return slice->CollectionProperties()->Template() == u"BOXSET" && slice->Type() == u"COLLECTION";
}

QQmlComponent* HeroSliceItemDataTemplateSelector::SelectTemplateCore(const QVariant& item,
                                                                     QQuickItem* container) const {
    const auto* sliceItem = RecordOf<data::SliceItemModel>(item);
    if (sliceItem == nullptr) {
        return nullptr;
    }
    if (IsBoxSet(container)) {
        return _boxSetBrandTemplate;
    }
    if (sliceItem->Type() == u"episode") {
        return _episodeTemplate;
    }
    return _brandTemplate;
}

}  // namespace rewinda::uikit
