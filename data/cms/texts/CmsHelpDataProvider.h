#pragma once

#include "data/cms/providers/CmsDataProvider.h"
#include "data/cms/texts/IHelpDataProvider.h"
#include "platform/di/Inject.h"

namespace rewinda::data {

// The help links document ("HelpUrl"): failures go to the failure callback without an announcement.
class CmsHelpDataProvider final : public CmsDataProvider, public IHelpDataProvider {
public:
    using Inject = platform::di::Deps<IVelmoraNetworkRequestMaker, IUriEncoder>;
    using CmsDataProvider::CmsDataProvider;

    // Without a callback the document is fetched and nothing else happens.
    void GetLinks(LinksCallback callback, ErrorCallback onErrorContinueAt) override;

    // One link per link child of the root; a link without an absolute address is left out.
    static LinkList ExtractLinks(const XmlDocument& doc);
};

}  // namespace rewinda::data
