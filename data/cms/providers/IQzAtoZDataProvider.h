/*
 * Interface for browsing programmes by letter: first the letters, then the pages of one letter.
 * The first page is asked for by letter and each later page by the address handed to the callback,
 * until that is empty.
 */
#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

#include "data/cms/parser/VelmoraAtomFeedHelper.h"
#include "data/foundation/models/BrandByLetterModel.h"
#include "data/foundation/net/NetworkCallbacks.h"

namespace rewinda::data {

using BrandByLetterList = QList<std::shared_ptr<BrandByLetterModel>>;
// A page of a letter's programmes and the next page's address (empty on the last page).
using PagedLetterBrandsCallback = std::function<void(const BrandByLetterList&, const QUrl& nextPage)>;

class IQzAtoZDataProvider {
public:
    virtual ~IQzAtoZDataProvider() = default;

    virtual void GetAllAtoZLetters(AtoZLettersCallback callback, bool includeAll) = 0;
    virtual void GetBrandsForAtoZLetter(const QString& aToZLetter, PagedLetterBrandsCallback callback,
                                        ErrorCallback onErrorContinueAt) = 0;
    // The argument type picks the overload: an address held in a QString would be taken as a
    // letter.
    virtual void GetBrandsForAtoZLetter(const QUrl& aToZLetterFeedLink, PagedLetterBrandsCallback callback,
                                        ErrorCallback onErrorContinueAt) = 0;
};

}  // namespace rewinda::data
