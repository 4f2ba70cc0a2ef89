/*
 * Looks up display text by key, delegating to the localisation resources on each call.
 */
#include "shell/services/CopyTextProviderService.h"

#include "data/foundation/Localization.h"

namespace rewinda::shell {

QString CopyTextProviderService::GetCopyTextString(const QString& key) const {
    return data::Localization::GetByLocalizationKey(key);
}

}  // namespace rewinda::shell
