/*
 * Interface for collections, either as CollectionModel objects whose content is asked for one by
 * one, or as a flattened list in a single call. ContentCallback comes from the search interface,
 * which is why that header is included.
 */
#pragma once

#include <QList>

#include <functional>
#include <memory>

#include "data/cms/providers/ISearchDataProvider.h"
#include "data/foundation/models/CollectionFlattenedModel.h"
#include "data/foundation/models/CollectionModel.h"
#include "data/foundation/net/NetworkCallbacks.h"

namespace rewinda::data {

using CollectionList = QList<std::shared_ptr<CollectionModel>>;
using CollectionFlattenedList = QList<std::shared_ptr<CollectionFlattenedModel>>;
using CollectionsCallback = std::function<void(const CollectionList&)>;
using CollectionsFlattenedCallback = std::function<void(const CollectionFlattenedList&)>;

class ICollectionDataProvider {
public:
    virtual ~ICollectionDataProvider() = default;

    virtual void GetAll(CollectionsCallback callback, ErrorCallback onErrorContinueAt) = 0;
    // The flattened call has no error callback, unlike the other two.
    virtual void GetAllFlattened(CollectionsFlattenedCallback callback) = 0;
    virtual void GetContent(const std::shared_ptr<CollectionModel>& collection, ContentCallback callback,
                            ErrorCallback onErrorContinueAt) = 0;
};

}  // namespace rewinda::data
