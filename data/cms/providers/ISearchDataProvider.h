/*
 * Interface for searching by term, with the URI encoder exposed so that it can be read and
 * replaced from outside.
 */
#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "data/cms/feeds/IUriEncoder.h"
#include "data/cms/parser/VelmoraAtomFeedHelper.h"
#include "data/foundation/net/NetworkCallbacks.h"

namespace rewinda::data {

using ContentCallback = std::function<void(const ContentList&)>;

class ISearchDataProvider {
public:
    virtual ~ISearchDataProvider() = default;

    virtual void GetSearchResults(const QString& searchTerm, ContentCallback callback,
                                  ErrorCallback onErrorContinueAt) = 0;
    // Ownership is shared, so a caller may hold the encoder longer than the provider does.
    virtual std::shared_ptr<IUriEncoder> UriEncoder() const = 0;
    virtual void SetUriEncoder(std::shared_ptr<IUriEncoder> value) = 0;
};

}  // namespace rewinda::data
