/*
 * Passes reads straight to the settings store and turns a refused write into an ArgumentException,
 * so callers of Set must expect it to throw.
 */
#include "shell/services/AppLocalSettings.h"

#include "data/foundation/Ensure.h"

namespace rewinda::shell {

AppLocalSettings::AppLocalSettings(std::shared_ptr<platform::storage::LocalSettings> store)
    : _store(std::move(store)) {
    // Checks the member because the parameter has already been moved from.
    data::Ensure::NotNull(QStringLiteral("store"), _store);
}

QVariant AppLocalSettings::Get(const QString& key) const {
    return _store->Get(key);
}

void AppLocalSettings::Set(const QString& key, const QVariant& value) {
    if (!_store->Set(key, value)) {
        throw data::ArgumentException(QStringLiteral("The settings store cannot keep a value of this type."),
                                      QStringLiteral("value"));
    }
}

}  // namespace rewinda::shell
