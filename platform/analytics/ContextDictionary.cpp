/*
 * Finds keys by scanning the entry list from the front; because Add overwrites a match instead of
 * appending a second one, each key occurs once, and Contains and Value can stop at the first hit.
 */
#include "platform/analytics/ContextDictionary.h"

#include <QJsonObject>

namespace rewinda::platform::analytics {

void ContextDictionary::Add(const QString& key, const QString& value) {
    for (auto& entry : _entries) {
        if (entry.key == key) {
            // The entry keeps its place: page=1, lang=en followed by page=2 reads page=2, lang=en.
            entry.value = value;
            return;
        }
    }
    _entries.append({key, value});
}

bool ContextDictionary::Contains(QStringView key) const {
    for (const auto& entry : _entries) {
        if (entry.key == key) {
            return true;
        }
    }
    return false;
}

QString ContextDictionary::Value(QStringView key) const {
    for (const auto& entry : _entries) {
        if (entry.key == key) {
            return entry.value;
        }
    }
    // A stored empty text looks much the same to a caller; Contains tells the two apart.
    return {};
}

QStringList ContextDictionary::Keys() const {
    QStringList keys;
    keys.reserve(_entries.size());
    for (const auto& entry : _entries) {
        keys.append(entry.key);
    }
    return keys;
}

QJsonArray ContextDictionary::ToJson() const {
    QJsonArray array;
    for (const auto& entry : _entries) {
        array.append(QJsonObject{{QStringLiteral("key"), entry.key}, {QStringLiteral("value"), entry.value}});
    }
    return array;
}

}  // namespace rewinda::platform::analytics
