#pragma once

#include <utility>

#include "data/cms/providers/CmsDataProvider.h"
#include "data/cms/providers/IQzAtoZDataProvider.h"
#include "platform/di/Inject.h"

namespace rewinda::data {

class CmsAtoZDataProvider final : public CmsDataProvider, public IQzAtoZDataProvider {
public:
    using Inject = platform::di::Deps<IVelmoraNetworkRequestMaker, IUriEncoder>;
    using CmsDataProvider::CmsDataProvider;

    static constexpr QStringView AllToken = u"All";
    static constexpr QStringView NumbersToken = u"0-9";

    // Always 27 letters ("A" to "Z", "0-9"), 28 with "All" first; HasBrands tells which the index feed
    // lists. Every call is answered through its own callback, with its own flag, also when calls overlap.
    void GetAllAtoZLetters(AtoZLettersCallback callback, bool includeAll) override;
    // "All" reads the feed of "a".
    void GetBrandsForAtoZLetter(const QString& aToZLetter, PagedLetterBrandsCallback callback,
                                ErrorCallback onErrorContinueAt) override;
    void GetBrandsForAtoZLetter(const QUrl& aToZLetterFeedLink, PagedLetterBrandsCallback callback,
                                ErrorCallback onErrorContinueAt) override;

    static std::pair<BrandByLetterList, QUrl> ExtractBrands(const XmlDocument& doc);
    // The fixed letter list marked from the letters of the index feed.
    static AtoZLetterList MarkLetters(const AtoZLetterList& feedLetters, bool includeAll);
};

}  // namespace rewinda::data
