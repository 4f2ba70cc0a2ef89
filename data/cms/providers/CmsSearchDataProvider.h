/*
 * Declares the search provider, which answers ISearchDataProvider with the fetching and the
 * encoder access of CmsDataProvider.
 */
#pragma once

#include "data/cms/providers/CmsDataProvider.h"
#include "data/cms/providers/ISearchDataProvider.h"
#include "platform/di/Inject.h"

namespace rewinda::data {

class CmsSearchDataProvider final : public CmsDataProvider, public ISearchDataProvider {
public:
    using Inject = platform::di::Deps<IVelmoraNetworkRequestMaker, IUriEncoder>;
    using CmsDataProvider::CmsDataProvider;

    // The programmes of the search feed that have an episodes link.
    void GetSearchResults(const QString& searchTerm, ContentCallback callback,
                          ErrorCallback onErrorContinueAt) override;
    // The interface declares both encoder accessors pure virtual, and members of the other base do
    // not implement them, so they are forwarded here. The qualified name makes the call reach the
    // base instead of this method again.
    std::shared_ptr<IUriEncoder> UriEncoder() const override { return CmsDataProvider::UriEncoder(); }
    void SetUriEncoder(std::shared_ptr<IUriEncoder> value) override {
        CmsDataProvider::SetUriEncoder(std::move(value));
    }

    static ContentList ExtractSearchResults(const XmlDocument& doc);
};

}  // namespace rewinda::data
