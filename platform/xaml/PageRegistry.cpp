/*
 * Resolves page type ids to layouts, with a console variant where one is set. Registrations sit in
 * a hash keyed by TypeId, which LayoutFor reads through Find.
 */
#include "platform/xaml/PageRegistry.h"

#include <QQmlEngine>

#include "platform/system/DeviceInformation.h"

namespace rewinda::platform::xaml {

PageRegistry::PageRegistry(bool isConsole) : _isConsole(isConsole) {}

PageRegistry& PageRegistry::Default() {
    static PageRegistry registry(system::DeviceInformation::FamilyIdentifier() == u"Windows.Xbox");
    return registry;
}

void PageRegistry::Register(PageRegistration registration) {
    // The key is copied before the registration is passed on with std::move. A second registration
    // of the same id replaces the first.
    const QString key = registration.TypeId;
    _entries.insert(key, std::move(registration));
}

void PageRegistry::Register(const QString& typeId, const QUrl& layout,
                            std::optional<NavigationCacheMode> cacheMode, const QUrl& consoleLayout) {
    Register(PageRegistration{typeId, layout, consoleLayout, cacheMode});
}

void PageRegistry::Unregister(const QString& typeId) {
    _entries.remove(typeId);
}

// The result points into the hash, so use it before the next Register or Unregister, which may
// move or remove the entry.
const PageRegistration* PageRegistry::Find(const QString& typeId) const {
    auto it = _entries.constFind(typeId);
    return it == _entries.constEnd() ? nullptr : &it.value();
}

QUrl PageRegistry::LayoutFor(const QString& typeId) const {
    const PageRegistration* entry = Find(typeId);
    if (entry == nullptr) {
        return {};
    }
    // A console falls back to Layout when the entry has no console variant.
    return _isConsole && !entry->ConsoleLayout.isEmpty() ? entry->ConsoleLayout : entry->Layout;
}

}  // namespace rewinda::platform::xaml
