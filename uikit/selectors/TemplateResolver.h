#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVariant>

#include "uikit/selectors/DataTemplateSelector.h"

namespace rewinda::uikit {

// A selector that names a resource key per item and takes the template registered under it.
class TemplateResolver : public DataTemplateSelector {
    Q_OBJECT

public:
    using DataTemplateSelector::DataTemplateSelector;

protected:
    virtual QString ResolveTemplateName(const QVariant& item) const = 0;
    // Throws ArgumentException naming "key" for a missing key.
    QQmlComponent* SelectTemplateCore(const QVariant& item, QQuickItem* container) const override;
};

}  // namespace rewinda::uikit
