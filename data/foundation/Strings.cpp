/*
 * Serves the string table through one shared ResourceManager and one process-wide culture setting.
 * The getters, generated from the key list, pass their own name as the key to Lookup, which
 * settles the culture afresh on each call, so a change of culture shows at the next call.
 */
#include "data/foundation/Strings.h"

#include <mutex>

namespace rewinda::data {

namespace {

std::mutex& CultureMutex() {
    static std::mutex mutex;
    return mutex;
}

QString& CultureValue() {
    static QString culture;
    return culture;
}

QString Lookup(const QString& key) {
    QString culture = Strings::Culture();
    // Tests for null, not empty: a culture set to an empty, non-null string skips the platform's
    // and gets the neutral texts.
    if (culture.isNull()) {
        culture = ResourceManager::CurrentUiCulture();
    }
    return Strings::ResourceManager().GetString(key, culture);
}

}  // namespace

const ResourceManager& Strings::ResourceManager() {
    static const data::ResourceManager manager;
    return manager;
}

QString Strings::Culture() {
    const std::lock_guard lock(CultureMutex());
    return CultureValue();
}

void Strings::SetCulture(const QString& culture) {
    const std::lock_guard lock(CultureMutex());
    CultureValue() = culture;
}

const QStringList& Strings::AllKeys() {
    static const QStringList keys = {
#define REWINDA_STRING_KEY(name) QStringLiteral(#name),
#include "data/foundation/StringKeys.inc"
#undef REWINDA_STRING_KEY
    };
    return keys;
}

#define REWINDA_STRING_KEY(name)              \
    QString Strings::name() {                 \
        return Lookup(QStringLiteral(#name)); \
    }
#include "data/foundation/StringKeys.inc"
#undef REWINDA_STRING_KEY

}  // namespace rewinda::data
