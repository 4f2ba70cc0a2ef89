#pragma once

#include "data/cms/providers/CmsDataProvider.h"
#include "data/cms/providers/IQzRecommendsDataProvider.h"
#include "platform/di/Inject.h"

namespace rewinda::data {

class CmsQzRecommendsDataProvider final : public CmsDataProvider, public IQzRecommendsDataProvider {
public:
    using Inject = platform::di::Deps<IVelmoraNetworkRequestMaker, IUriEncoder>;
    using CmsDataProvider::CmsDataProvider;

    // Nothing is announced; the caller hears nothing of a failure.
    void GetRecommendedBrands(BrandsCallback callback) override;
    // Every failure calls back with no value.
    void GetRecommendedBrandsPlatformClientVersion(VersionCallback callback) override;

    // Entries without a resource type or of type "BRAND" that have an episodes link.
    static BrandList ExtractBrands(const XmlDocument& doc);
    // 0.1 unless the feed states its own; an unreadable number fails the read.
    static std::optional<double> ExtractVersionNumber(const XmlDocument& doc);
};

}  // namespace rewinda::data
