/*
 * Loads the slices found at the configured Vaultia URL through the inherited slice fetch,
 * forwarding both callbacks.
 */
#include "data/gateway/VaultiaService.h"

#include "data/cms/config/VelmoraCmsSettings.h"

namespace rewinda::data {

void VaultiaService::GetSlices(SlicesCallback callback, ErrorCallback onErrorContinueAt) {
    FetchSlices(VelmoraCmsSettings::VaultiaUrl(), std::move(callback), std::move(onErrorContinueAt));
}

}  // namespace rewinda::data
