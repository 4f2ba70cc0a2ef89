/*
 * Picks the template by comparing the record name of the object held in the item, so no C++ type
 * of that view model is needed here; an unset template property gives null just as an unmatched
 * item does.
 */
#include "uikit/selectors/GuidancePageDataTemplateResolver.h"

#include "data/foundation/Exception.h"
#include "data/gateway/CollectionPropertiesModel.h"
#include "data/gateway/SliceItemModel.h"
#include "data/gateway/SliceModel.h"
#include "shell/services/SucessMessageModel.h"
#include "uikit/converters/ConverterInputs.h"
#include "uikit/selectors/ApplicationResources.h"

namespace rewinda::uikit {

using converters::RecordOf;

QQmlComponent* GuidancePageDataTemplateResolver::SelectTemplateCore(const QVariant& item,
                                                                    QQuickItem* container) const {
    (void)container;
    return IsRecordNamed(ObjectOf(item), u"GuidanceDialogViewModel") ? _guidanceTemplate.data() : nullptr;
}

}  // namespace rewinda::uikit
