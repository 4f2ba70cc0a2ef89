/*
 * Declares the category provider, which joins the shared fetching of CmsDataProvider to the
 * IGenreDataProvider interface. The extractors are static and take a parsed document, so they need
 * neither a provider nor a request.
 */
#pragma once

#include <utility>

#include "data/cms/providers/CmsDataProvider.h"
#include "data/cms/providers/IGenreDataProvider.h"
#include "platform/di/Inject.h"

namespace rewinda::data {

class CmsGenreDataProvider final : public CmsDataProvider, public IGenreDataProvider {
public:
    using Inject = platform::di::Deps<IVelmoraNetworkRequestMaker, IUriEncoder>;
    using CmsDataProvider::CmsDataProvider;

    void GetAll(GenresCallback callback, ErrorCallback onErrorContinueAt) override;
    void GetBrands(const QUrl& brandsLink, PagedBrandsCallback callback,
                   ErrorCallback onErrorContinueAt) override;

    // The categories that have a transmission-date link; links relative to `feedUrl` are resolved.
    static GenreList ExtractGenres(const XmlDocument& doc, const QUrl& feedUrl);
    // The second member is the address in the feed's own link marked rel "next".
    static std::pair<BrandList, QUrl> ExtractBrands(const XmlDocument& doc);
};

}  // namespace rewinda::data
