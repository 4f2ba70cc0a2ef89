/*
 * Keeps one process-wide table of weak component pointers behind static methods.
 */
#include "uikit/selectors/ApplicationResources.h"

namespace rewinda::uikit {

QHash<QString, QPointer<QQmlComponent>>& ApplicationResources::Table() {
    static QHash<QString, QPointer<QQmlComponent>> table;
    return table;
}

void ApplicationResources::Register(const QString& key, QQmlComponent* component) {
    Table().insert(key, component);
}

void ApplicationResources::Unregister(const QString& key) {
    Table().remove(key);
}

QQmlComponent* ApplicationResources::Find(const QString& key) {
    // An unknown key and a component destroyed since its registration both give null; the table
    // does not own components.
    return Table().value(key);
}

void ApplicationResources::Clear() {
    Table().clear();
}

}  // namespace rewinda::uikit
