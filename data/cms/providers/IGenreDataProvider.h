#pragma once

#include <QList>
#include <QUrl>

#include <functional>
#include <memory>

#include "data/cms/parser/VelmoraAtomFeedHelper.h"
#include "data/foundation/models/GenreModel.h"
#include "data/foundation/net/NetworkCallbacks.h"

namespace rewinda::data {

using GenreList = QList<std::shared_ptr<GenreModel>>;
using GenresCallback = std::function<void(const GenreList&)>;
// A page of programmes and the next page's address (empty on the last page).
using PagedBrandsCallback = std::function<void(const BrandList&, const QUrl& nextPage)>;

class IGenreDataProvider {
public:
    virtual ~IGenreDataProvider() = default;

    virtual void GetAll(GenresCallback callback, ErrorCallback onErrorContinueAt) = 0;
    virtual void GetBrands(const QUrl& brandsLink, PagedBrandsCallback callback,
                           ErrorCallback onErrorContinueAt) = 0;
};

}  // namespace rewinda::data
