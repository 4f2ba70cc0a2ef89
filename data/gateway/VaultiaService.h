/*
 * Declares a slice page client whose single operation asks for the Vaultia page's slices.
 */
#pragma once

#include "data/gateway/IVaultiaService.h"
#include "data/gateway/SlicePageService.h"

namespace rewinda::data {

class VaultiaService final : public SlicePageService, public IVaultiaService {
public:
    void GetSlices(SlicesCallback callback, ErrorCallback onErrorContinueAt) override;
};

}  // namespace rewinda::data
