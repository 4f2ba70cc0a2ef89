/*
 * Chooses between two delegate templates by the run-time class name of a menu item's navigation
 * parameter.
 */
#include "uikit/menus/MenuItemTemplateSelector.h"

#include "data/foundation/models/MenuItem.h"

namespace rewinda::uikit {

namespace {

bool IsVaultiaPageModel(const QObject* parameter) {
    if (parameter == nullptr) {
        return false;
    }
    // className() may carry a namespace: in "data::VaultiaPageModel" the separator is at 4 and
    // mid(6) leaves "VaultiaPageModel". A name without "::" is compared whole.
    const QByteArray name(parameter->metaObject()->className());
    const qsizetype separator = name.lastIndexOf("::");
    return (separator < 0 ? name : name.mid(separator + 2)) == MenuItemTemplateSelector::kVaultiaPageModel;
}

}  // namespace

QQmlComponent* MenuItemTemplateSelector::selectTemplate(const QVariant& item) const {
    const auto* menuItem = qobject_cast<const data::MenuItem*>(item.value<QObject*>());
    if (menuItem == nullptr || !_defaultTemplate) {
        return nullptr;
    }
    // With no vaultiaTemplate set, such an entry falls back to the default.
    if (_vaultiaTemplate && IsVaultiaPageModel(menuItem->NavigationParameter().get())) {
        return _vaultiaTemplate;
    }
    return _defaultTemplate;
}

}  // namespace rewinda::uikit
