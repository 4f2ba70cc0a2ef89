#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>

#include <memory>

#include "data/cms/AssetAdvertInformation.h"

namespace rewinda::data {

class IQzInStreamAdvertisingService {
public:
    virtual ~IQzInStreamAdvertisingService() = default;

    virtual QUrl GetInStreamAdsUri(const QString& deviceId,
                                   const std::shared_ptr<AssetAdvertInformation>& adInfo) = 0;
    virtual QUrl GetInStreamAdsUri(const QString& deviceId,
                                   const std::shared_ptr<AssetAdvertInformation>& adInfo,
                                   const QVariant& user) = 0;
    virtual QUrl GetInStreamAdsUri(const QString& deviceId,
                                   const std::shared_ptr<AssetAdvertInformation>& adInfo,
                                   const QString& uniqueId) = 0;
    virtual QUrl GetOnPauseAdUri(const std::shared_ptr<AssetAdvertInformation>& adInfo) = 0;
};

}  // namespace rewinda::data
