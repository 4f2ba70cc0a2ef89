#pragma once

#include "data/cms/providers/CmsDataProvider.h"
#include "data/cms/texts/IFaqDataProvider.h"
#include "platform/di/Inject.h"

namespace rewinda::data {

// The questions and answers of the FAQ document ("FaqUrl"), fetched without the catalogue key.
class CmsFaqDataProvider final : public CmsDataProvider, public IFaqDataProvider {
public:
    using Inject = platform::di::Deps<IVelmoraNetworkRequestMaker, IUriEncoder>;
    using CmsDataProvider::CmsDataProvider;

    void GetFaq(FaqCallback callback, ErrorCallback onErrorContinueAt) override;

    // Every question of every section, in order. A root other than "dcr" fails the read; a question
    // without its question or answer text is left out.
    static FaqList ExtractFaqs(const XmlDocument& xDocument);
};

}  // namespace rewinda::data
