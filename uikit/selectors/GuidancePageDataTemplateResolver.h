#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVariant>

#include "uikit/selectors/DataTemplateSelector.h"

namespace rewinda::uikit {

// The guidance page's view model gets the guidance template; anything else none.
class GuidancePageDataTemplateResolver : public DataTemplateSelector {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* guidanceTemplate MEMBER _guidanceTemplate)

public:
    using DataTemplateSelector::DataTemplateSelector;

protected:
    QQmlComponent* SelectTemplateCore(const QVariant& item, QQuickItem* container) const override;

private:
    QPointer<QQmlComponent> _guidanceTemplate;
};

}  // namespace rewinda::uikit
