#include "data/cms/config/ApplicationConfigurationModel.h"

#include "data/foundation/Exception.h"

namespace rewinda::data {

void ApplicationConfigurationModel::Add(const QString& key, const QString& value) {
    if (Contains(key)) {
        throw ArgumentException(QStringLiteral("An item with the same key has already been added. Key: ") +
                                key);
    }
    _entries.append({key, value});
}

QString ApplicationConfigurationModel::Get(const QString& key) const {
    for (const Entry& entry : _entries) {
        if (entry.first == key) {
            return entry.second;
        }
    }
    throw KeyNotFoundException(
        QStringLiteral("The given key '%1' was not present in the dictionary.").arg(key));
}

bool ApplicationConfigurationModel::Contains(const QString& key) const {
    for (const Entry& entry : _entries) {
        if (entry.first == key) {
            return true;
        }
    }
    return false;
}

}  // namespace rewinda::data
