/*
 * Turns an item into a template in two steps: the subclass names a key, then the application
 * resources are searched for it. An empty key throws before the search, so a subclass cannot
 * return one to mean "no template".
 */
#include "uikit/selectors/TemplateResolver.h"

#include "data/foundation/Exception.h"
#include "data/gateway/CollectionPropertiesModel.h"
#include "data/gateway/SliceItemModel.h"
#include "data/gateway/SliceModel.h"
#include "shell/services/SucessMessageModel.h"
#include "uikit/converters/ConverterInputs.h"
#include "uikit/selectors/ApplicationResources.h"

namespace rewinda::uikit {

using converters::RecordOf;

QQmlComponent* TemplateResolver::SelectTemplateCore(const QVariant& item, QQuickItem* container) const {
    (void)container;
    const QString key = ResolveTemplateName(item);
    if (key.isEmpty()) {
        throw data::ArgumentNullException(QStringLiteral("key"));
    }
    return ApplicationResources::Find(key);
}

}  // namespace rewinda::uikit
