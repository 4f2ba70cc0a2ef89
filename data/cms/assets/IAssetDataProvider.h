#pragma once

#include <functional>
#include <memory>

#include "data/cms/AssetInformation.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/net/NetworkCallbacks.h"

namespace rewinda::data {

using AssetInformationCallback = std::function<void(const std::shared_ptr<AssetInformation>&)>;

class IAssetDataProvider {
public:
    virtual ~IAssetDataProvider() = default;

    virtual void GetAssetInformation(const std::shared_ptr<EpisodeModel>& episode,
                                     AssetInformationCallback callback,
                                     bool navigateToErrorPageOnWebException,
                                     ErrorCallback onErrorContinuationAt) = 0;
};

}  // namespace rewinda::data
