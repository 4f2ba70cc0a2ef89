/*
 * Tests a toast's object first against the success type by cast, then against the error record by
 * name. A matching notice whose template is unset, or was destroyed and so cleared its QPointer,
 * falls through and ends in null like an unknown one.
 */
#include "uikit/selectors/ToastNotificationDataTemplateSelector.h"

#include "data/foundation/Exception.h"
#include "data/gateway/CollectionPropertiesModel.h"
#include "data/gateway/SliceItemModel.h"
#include "data/gateway/SliceModel.h"
#include "shell/services/SucessMessageModel.h"
#include "uikit/converters/ConverterInputs.h"
#include "uikit/selectors/ApplicationResources.h"

namespace rewinda::uikit {

using converters::RecordOf;

QQmlComponent* ToastNotificationDataTemplateSelector::SelectTemplateCore(const QVariant& item,
                                                                         QQuickItem* container) const {
    (void)container;
    QObject* notice = ObjectOf(item);
    if (qobject_cast<shell::SucessMessageModel*>(notice) != nullptr && _successDataTemplate) {
        return _successDataTemplate;
    }
    if (IsRecordNamed(notice, u"ExceptionDetailsModel") && _errorDataTemplate) {
        return _errorDataTemplate;
    }
    return nullptr;
}

}  // namespace rewinda::uikit
