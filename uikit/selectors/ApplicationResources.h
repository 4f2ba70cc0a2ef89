#pragma once

#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QString>

namespace rewinda::uikit {

// The application's shared templates by key (the logo templates, named data templates). The application's
// layouts register them at start-up; the kit looks them up.
class ApplicationResources {
public:
    static void Register(const QString& key, QQmlComponent* component);
    static void Unregister(const QString& key);
    // The template under the key, or null.
    static QQmlComponent* Find(const QString& key);
    static bool Contains(const QString& key) { return Find(key) != nullptr; }
    static void Clear();

private:
    static QHash<QString, QPointer<QQmlComponent>>& Table();
};

}  // namespace rewinda::uikit
