#pragma once

#include "data/foundation/Exception.h"
#include "data/foundation/net/NetworkCallbacks.h"
#include "data/gateway/SlicePageService.h"

namespace rewinda::data {

class IVaultiaService {
public:
    virtual ~IVaultiaService() = default;
    virtual void GetSlices(SlicesCallback callback, ErrorCallback onErrorContinueAt) = 0;
};

}  // namespace rewinda::data
