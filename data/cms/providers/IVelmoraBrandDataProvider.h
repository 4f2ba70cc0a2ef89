/*
 * Interface for a single programme, looked up by its feed link or by name; neither call takes an
 * error callback.
 */
#pragma once

#include <QString>
#include <QUrl>

#include "data/cms/parser/VelmoraAtomFeedHelper.h"

namespace rewinda::data {

class IVelmoraBrandDataProvider {
public:
    virtual ~IVelmoraBrandDataProvider() = default;

    virtual void GetBrandFromBrandLink(const QUrl& brandLink, BrandCallback callback) = 0;
    virtual void GetBrand(const QString& webSafeBrandName, BrandCallback callback) = 0;
};

}  // namespace rewinda::data
