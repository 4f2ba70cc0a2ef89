#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVariant>

#include "uikit/selectors/DataTemplateSelector.h"

namespace rewinda::uikit {

// Toasts: a success notice or an error notice, each with its own template when set.
class ToastNotificationDataTemplateSelector : public DataTemplateSelector {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* successDataTemplate MEMBER _successDataTemplate)
    Q_PROPERTY(QQmlComponent* errorDataTemplate MEMBER _errorDataTemplate)

public:
    using DataTemplateSelector::DataTemplateSelector;

protected:
    QQmlComponent* SelectTemplateCore(const QVariant& item, QQuickItem* container) const override;

private:
    QPointer<QQmlComponent> _successDataTemplate;
    QPointer<QQmlComponent> _errorDataTemplate;
};

}  // namespace rewinda::uikit
