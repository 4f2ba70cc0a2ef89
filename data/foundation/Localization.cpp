/*
 * Pairs one shared string table with one process-wide culture; a lookup copies the culture under a
 * lock, then queries the table after that lock is released.
 */
#include "data/foundation/Localization.h"

#include <mutex>

namespace rewinda::data {

namespace {

std::mutex& CultureMutex() {
    static std::mutex mutex;
    return mutex;
}

QString& CultureValue() {
    static QString culture = ResourceManager::CurrentUiCulture();
    return culture;
}

}  // namespace

const ResourceManager& Localization::ResourceManager() {
    static const data::ResourceManager manager;
    return manager;
}

QString Localization::UiCulture() {
    const std::lock_guard lock(CultureMutex());
    // The return value is copied before the lock is released, so callers never hold a reference to
    // the shared string.
    return CultureValue();
}

void Localization::SetUiCulture(const QString& culture) {
    const std::lock_guard lock(CultureMutex());
    CultureValue() = culture;
}

QString Localization::GetByLocalizationKey(const QString& resourceKey) {
    return ResourceManager().GetString(resourceKey, UiCulture());
}

}  // namespace rewinda::data
