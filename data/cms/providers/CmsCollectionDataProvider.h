#pragma once

#include "data/cms/providers/CmsDataProvider.h"
#include "data/cms/providers/ICollectionDataProvider.h"
#include "platform/di/Inject.h"

namespace rewinda::data {

class CmsCollectionDataProvider final : public CmsDataProvider, public ICollectionDataProvider {
public:
    using Inject = platform::di::Deps<IVelmoraNetworkRequestMaker, IUriEncoder>;
    using CmsDataProvider::CmsDataProvider;

    void GetAll(CollectionsCallback callback, ErrorCallback onErrorContinueAt) override;
    // Nothing is announced and the caller hears nothing of a failure.
    void GetAllFlattened(CollectionsFlattenedCallback callback) override;
    // The programmes (with an episodes link) and episodes of the collection's feed, in document order.
    void GetContent(const std::shared_ptr<CollectionModel>& collection, ContentCallback callback,
                    ErrorCallback onErrorContinueAt) override;

    // Entries of another kind, without id or title, or without a usable first link are left out.
    static CollectionList ExtractCollections(const XmlDocument& doc);
    static CollectionFlattenedList ExtractCollectionsFlattened(const XmlDocument& doc);
    static ContentList ExtractCollectionBrands(const XmlDocument& doc, const IUriEncoder& uriEncoder);
    // The segment between "/pmlsd/collections/" and "/rewinda.atom" of the lower-cased address; null
    // when either is missing.
    static QString ParseOutWebSafeName(const QString& brandsLinkUrl);
};

}  // namespace rewinda::data
