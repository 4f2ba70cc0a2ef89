/*
 * Declares a QML action that holds a target item as a property and focuses it on Execute.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>

#include "platform/xaml/TriggerAction.h"

namespace rewinda::uikit {

// An action that focuses targetControl (when set).
class SetFocusAction : public platform::xaml::TriggerAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* targetControl MEMBER _target NOTIFY targetControlChanged)

public:
    explicit SetFocusAction(QObject* parent = nullptr) : TriggerAction(parent) {}
    QVariant Execute(QObject* sender, const QVariant& parameter) override;

signals:
    void targetControlChanged();

private:
    // Becomes null when the item is destroyed, so Execute then skips the focus call.
    QPointer<QQuickItem> _target;
};

}  // namespace rewinda::uikit
