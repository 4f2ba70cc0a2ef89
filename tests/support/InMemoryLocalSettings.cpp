/*
 * Keeps settings in a hash; a null value removes its key, and such a removal counts as a write
 * too.
 */
#include "support/InMemoryLocalSettings.h"

namespace rewinda::testing {

bool InMemoryLocalSettings::Set(const QString& key, const QVariant& value) {
    if (!IsStorable(value)) {
        return false;
    }
    ++_writes;
    if (!value.isValid() || value.isNull()) {
        _values.remove(key);
    } else {
        _values.insert(key, value);
    }
    return true;
}

QStringList InMemoryLocalSettings::Keys() const {
    QStringList keys = _values.keys();
    // QHash iterates in no fixed order, so sorting makes the result repeatable.
    keys.sort();
    return keys;
}

}  // namespace rewinda::testing
