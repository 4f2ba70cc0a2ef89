#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QVariant>

namespace rewinda::uikit {

// Picks a menu entry's delegate: the personal-area entry (a menu item whose navigation parameter is a
// VaultiaPageModel) gets vaultiaTemplate, every other menu item defaultTemplate. Used from a Loader:
//   Loader { sourceComponent: selector.selectTemplate(modelData) }
class MenuItemTemplateSelector : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* defaultTemplate MEMBER _defaultTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent* vaultiaTemplate MEMBER _vaultiaTemplate NOTIFY templatesChanged)

public:
    // The class name (without namespace) of the personal area's navigation parameter.
    static constexpr auto kVaultiaPageModel = "VaultiaPageModel";

    using QObject::QObject;

    // Null for an item that is not a menu item, or when no default template is set.
    Q_INVOKABLE QQmlComponent* selectTemplate(const QVariant& item) const;

signals:
    void templatesChanged();

private:
    QPointer<QQmlComponent> _defaultTemplate;
    QPointer<QQmlComponent> _vaultiaTemplate;
};

}  // namespace rewinda::uikit
