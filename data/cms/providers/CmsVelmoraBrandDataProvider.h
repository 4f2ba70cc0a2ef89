#pragma once

#include "data/cms/providers/CmsDataProvider.h"
#include "data/cms/providers/IVelmoraBrandDataProvider.h"
#include "platform/di/Inject.h"

namespace rewinda::data {

class CmsVelmoraBrandDataProvider final : public CmsDataProvider, public IVelmoraBrandDataProvider {
public:
    using Inject = platform::di::Deps<IVelmoraNetworkRequestMaker, IUriEncoder>;
    using CmsDataProvider::CmsDataProvider;

    // The programme from its own feed's header; a failure is neither announced nor reported.
    void GetBrandFromBrandLink(const QUrl& brandLink, BrandCallback callback) override;
    // Not offered by the catalogue: throws NotImplementedException.
    void GetBrand(const QString& webSafeBrandName, BrandCallback callback) override;
};

}  // namespace rewinda::data
