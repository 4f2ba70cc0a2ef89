#include "data/cms/ads/CmsQzInStreamAdvertisingService.h"

#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/cms/feeds/VelmoraServiceUriHelper.h"
#include "data/cms/parser/FeedXml.h"
#include "data/foundation/CompositeFormat.h"
#include "data/foundation/Exception.h"

namespace rewinda::data {

using namespace Qt::StringLiterals;

CmsQzInStreamAdvertisingService::CmsQzInStreamAdvertisingService(
    std::shared_ptr<ISignInService> signInService)
    : _signInService(std::move(signInService)) {
    if (!_signInService) {
        throw ArgumentNullException(u"signInService"_s);
    }
}

QUrl CmsQzInStreamAdvertisingService::GetInStreamAdsUri(
    const QString& deviceId, const std::shared_ptr<AssetAdvertInformation>& adInfo) {
    if (!adInfo || adInfo->Breaks().isEmpty()) {
        return {};
    }
    ResetIndices();
    QString slotText;
    for (const auto& adBreak : adInfo->Breaks()) {
        slotText += BuildAdBreakQueryString(&adBreak);
    }
    QString vcid;
    const QString targeting = BuildAdTargetingQueryString(deviceId, vcid, {});
    return VelmoraServiceUriHelper::GetInStreamAdsUri(
        adInfo->FwAssetId(), VelmoraCmsSettings::FwSiteSectionId(), VideoDuration(*adInfo),
        VelmoraCmsSettings::FwProfile(), vcid, adInfo->FwNetworkId(), slotText, targeting);
}

QUrl CmsQzInStreamAdvertisingService::GetInStreamAdsUri(const QString& deviceId,
                                                        const std::shared_ptr<AssetAdvertInformation>& adInfo,
                                                        const QVariant&) {
    return GetInStreamAdsUri(deviceId, adInfo);
}

QUrl CmsQzInStreamAdvertisingService::GetInStreamAdsUri(const QString& deviceId,
                                                        const std::shared_ptr<AssetAdvertInformation>& adInfo,
                                                        const QString&) {
    return GetInStreamAdsUri(deviceId, adInfo);
}

QUrl CmsQzInStreamAdvertisingService::GetOnPauseAdUri(const std::shared_ptr<AssetAdvertInformation>& adInfo) {
    if (!adInfo) {
        return {};
    }
    return VelmoraServiceUriHelper::GetOnPauseAdUri(adInfo->FwAssetId(), adInfo->SiteSectionId(),
                                                    VideoDuration(*adInfo), adInfo->FwNetworkId());
}

QString CmsQzInStreamAdvertisingService::BuildAdBreakQueryString(const AdvertBreakInformation* adBreak) {
    if (!adBreak) {
        return u""_s;
    }
    QStringView kind;
    const QString type = adBreak->Type().toLower();
    if (type.isEmpty()) {
        kind = adBreak->BreakOffset() == 0 ? preroll : midroll;
    } else if (type == u"pre") {
        kind = preroll;
    } else if (type == u"post") {
        kind = postroll;
    } else {
        kind = midroll;
    }
    const QString slotId = kind.toString() + QString::number(_adBreakIndex++);
    QString text = CompositeFormat::Format(u";slid={0}&tpos={1}&tpcl={2}&ptgt={3}",
                                           {slotId, adBreak->BreakOffset() / 1000, kind.toString(), u"a"_s});
    if (kind == midroll) {
        text += CompositeFormat::Format(u"&cpsq={0}", {_midrollBreakIndex++});
    }
    return text;
}

void CmsQzInStreamAdvertisingService::ResetIndices() {
    _adBreakIndex = 0;
    _midrollBreakIndex = 1;
}

QString CmsQzInStreamAdvertisingService::BuildAdTargetingQueryString(const QString& deviceId, QString& vcid,
                                                                     const QVariant&) const {
    vcid = deviceId.isNull() ? u""_s : deviceId;
    if (_signInService->IsSignedIn()) {
        const auto token = _signInService->UserToken();
        vcid = token && !token->UserUuid().isNull() ? token->UserUuid() : u""_s;
    }
    return u""_s;
}

QString CmsQzInStreamAdvertisingService::ExtractGenderQueryStringValue(const QString& gender) {
    return gender.isEmpty() ? u""_s : gender.left(1).toLower();
}

int CmsQzInStreamAdvertisingService::VideoDuration(const AssetAdvertInformation& adInfo) {
    return feed_xml::ToInt32(adInfo.Duration()).value_or(0);
}

}  // namespace rewinda::data
