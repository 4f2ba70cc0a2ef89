/*
 * Interface for the recommended programmes and the version stated with them.
 */
#pragma once

#include <functional>
#include <optional>

#include "data/cms/parser/VelmoraAtomFeedHelper.h"

namespace rewinda::data {

using VersionCallback = std::function<void(std::optional<double>)>;

class IQzRecommendsDataProvider {
public:
    virtual ~IQzRecommendsDataProvider() = default;

    virtual void GetRecommendedBrands(BrandsCallback callback) = 0;
    // The caller must handle an optional without a value, as there is no separate error callback.
    virtual void GetRecommendedBrandsPlatformClientVersion(VersionCallback callback) = 0;
};

}  // namespace rewinda::data
