#pragma once

#include "data/cms/ads/IQzInStreamAdvertisingService.h"
#include "data/foundation/net/NetworkCallbacks.h"
#include "data/gateway/ISignInService.h"
#include "platform/di/Inject.h"

namespace rewinda::data {

// The ad server request of an episode's breaks (one slot per break, numbered in order) and of its pause
// image. Builds one address at a time: the slot counters are reset at the start of every request.
class CmsQzInStreamAdvertisingService final : public IQzInStreamAdvertisingService {
public:
    using Inject = platform::di::Deps<ISignInService>;
    static constexpr QStringView preroll = u"preroll";
    static constexpr QStringView midroll = u"midroll";
    static constexpr QStringView postroll = u"postroll";

    explicit CmsQzInStreamAdvertisingService(std::shared_ptr<ISignInService> signInService);

    // Empty without breaks. The visitor id is the signed-in viewer's id, else `deviceId`.
    QUrl GetInStreamAdsUri(const QString& deviceId,
                           const std::shared_ptr<AssetAdvertInformation>& adInfo) override;
    QUrl GetInStreamAdsUri(const QString& deviceId, const std::shared_ptr<AssetAdvertInformation>& adInfo,
                           const QVariant& user) override;
    QUrl GetInStreamAdsUri(const QString& deviceId, const std::shared_ptr<AssetAdvertInformation>& adInfo,
                           const QString& uniqueId) override;
    QUrl GetOnPauseAdUri(const std::shared_ptr<AssetAdvertInformation>& adInfo) override;

    // The empty text for no break.
    QString BuildAdBreakQueryString(const AdvertBreakInformation* adBreak);
    void ResetIndices();
    QString BuildAdTargetingQueryString(const QString& deviceId, QString& vcid, const QVariant& user) const;
    static QString ExtractGenderQueryStringValue(const QString& gender);

private:
    static int VideoDuration(const AssetAdvertInformation& adInfo);

    int _adBreakIndex = 0;
    int _midrollBreakIndex = 1;
    std::shared_ptr<ISignInService> _signInService;
};

}  // namespace rewinda::data
