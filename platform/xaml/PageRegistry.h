#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <optional>

#include "platform/xaml/XamlTypes.h"

#include <QQmlEngine>

namespace rewinda::platform::xaml {

// How a page type id becomes a page: the layout to load (its root element is the page's C++ class)
// and, optionally, the cache mode the frame applies to new instances before the layout completes.
struct PageRegistration {
    QString TypeId;
    QUrl Layout;
    QUrl ConsoleLayout;  // used instead of Layout on the console family when set
    std::optional<NavigationCacheMode> CacheMode;
};

class PageRegistry {
public:
    // `isConsole` picks the console variants of the layouts; it is fixed for the registry's life.
    explicit PageRegistry(bool isConsole);

    // The process-wide registry; the console choice comes from the device family, once.
    static PageRegistry& Default();

    void Register(PageRegistration registration);
    void Register(const QString& typeId, const QUrl& layout,
                  std::optional<NavigationCacheMode> cacheMode = std::nullopt,
                  const QUrl& consoleLayout = {});
    void Unregister(const QString& typeId);
    bool Contains(const QString& typeId) const { return _entries.contains(typeId); }
    const PageRegistration* Find(const QString& typeId) const;

    // The layout a frame loads for `typeId` on this device; empty when the type is unknown.
    QUrl LayoutFor(const QString& typeId) const;
    bool IsConsole() const { return _isConsole; }

    // The engine frames use when neither they nor their ancestors belong to one.
    QQmlEngine* Engine() const { return _engine; }
    void SetEngine(QQmlEngine* engine) { _engine = engine; }

private:
    bool _isConsole;
    QHash<QString, PageRegistration> _entries;
    QPointer<QQmlEngine> _engine;
};

}  // namespace rewinda::platform::xaml
