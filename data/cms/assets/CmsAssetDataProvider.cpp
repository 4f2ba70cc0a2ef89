#include "data/cms/assets/CmsAssetDataProvider.h"

#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/cms/parser/FeedXml.h"
#include "data/foundation/LogCategories.h"

namespace rewinda::data {

using namespace Qt::StringLiterals;
using namespace feed_xml;

namespace {

[[noreturn]] void Unreadable(QStringView field) {
    throw FormatException(u"The asset information has an unreadable "_s + field.toString() + u"."_s);
}

// The child's text; null when the child is absent.
QString Text(const XmlElement& parent, QStringView name) {
    const XmlElement child = FirstPlainChild(parent, name);
    if (child.isNull()) {
        return {};
    }
    const QString text = child.text();
    return text.isNull() ? u""_s : text;
}

int RequiredInt(const QString& text, QStringView field, int absent = 0) {
    if (text.isNull()) {
        return absent;
    }
    const std::optional<int> value = ToInt32(text);
    if (!value) {
        Unreadable(field);
    }
    return *value;
}

std::optional<bool> RequiredBool(const QString& text, QStringView field) {
    if (text.isNull()) {
        return std::nullopt;
    }
    const std::optional<bool> value = ToBoolean(text);
    if (!value) {
        Unreadable(field);
    }
    return value;
}

// An absent or empty element gives no address; anything else must be an absolute URI.
QUrl RequiredUri(const QString& text, QStringView field) {
    if (text.trimmed().isEmpty()) {
        return {};
    }
    const QUrl url = ToAbsoluteUri(text);
    if (url.isEmpty()) {
        Unreadable(field);
    }
    return url;
}

AdvertBreakInformation ReadBreak(const XmlElement& element) {
    AdvertBreakInformation breakInfo;
    breakInfo.SetBreakOffset(
        RequiredInt(Text(element, u"breakOffset"), u"breakOffset", AdvertBreakInformation::kAbsentOffset));
    breakInfo.SetResumeOffset(
        RequiredInt(Text(element, u"resumeOffset"), u"resumeOffset", AdvertBreakInformation::kAbsentOffset));
    const QString data = Text(element, u"data");
    if (!data.isNull()) {
        CmsAssetDataProvider::ParseData(breakInfo, data);
    }
    return breakInfo;
}

std::shared_ptr<AssetAdvertInformation> ReadAdverts(const XmlElement& adverts, const XmlElement& assetInfo) {
    auto info = std::make_shared<AssetAdvertInformation>();
    if (const QString targeting = Text(adverts, u"targetingUri"); !targeting.isNull()) {
        info->SetAdServerUri(RequiredUri(targeting, u"targetingUri"));
        info->SetAdManager(CmsAssetDataProvider::AisMast.toString());
    } else if (const QString server = Text(adverts, u"fwServer"); !server.isNull()) {
        info->SetAdServerUri(RequiredUri(server, u"fwServer"));
        info->SetAdManager(CmsAssetDataProvider::AisFwMast.toString());
    }
    info->SetParameters(Text(adverts, u"parameters"));
    info->SetFwNetworkId(RequiredInt(Text(adverts, u"fwNetworkId"), u"fwNetworkId"));
    info->SetFwProfile(Text(adverts, u"fwProfile"));
    info->SetFwAdManagerLocation(RequiredUri(Text(adverts, u"fwAdManagerLocation"), u"fwAdManagerLocation"));
    if (const QString level = Text(adverts, u"fwLogLevel"); !level.isNull()) {
        if (level.trimmed().compare(u"QUIET", Qt::CaseInsensitive) == 0) {
            info->SetFwLogLevel(AdManagerLogLevel::QUIET);
        } else if (level.trimmed().compare(u"VERBOSE", Qt::CaseInsensitive) == 0) {
            info->SetFwLogLevel(AdManagerLogLevel::VERBOSE);
        } else {
            Unreadable(u"fwLogLevel");
        }
    }
    info->SetFwCacheBuster(RequiredInt(Text(adverts, u"fwCacheBuster"), u"fwCacheBuster"));
    info->SetSiteSectionId(Text(adverts, u"siteSectionId"));
    info->SetFwAssetId(Text(adverts, u"fwAssetId"));
    if (const QString duration = Text(assetInfo, u"duration"); !duration.isNull()) {
        info->SetDuration(duration);
    }
    for (const XmlElement& element : PlainChildren(FirstPlainChild(adverts, u"breaks"), u"break")) {
        try {
            info->Breaks().append(ReadBreak(element));
        } catch (const FormatException& error) {
            // One bad break costs that break, not the programme.
            qCWarning(lcAds).noquote() << "Advert break left out:" << error.Message();
        }
    }
    return info;
}

}  // namespace

CmsAssetDataProvider::CmsAssetDataProvider(std::shared_ptr<IVelmoraNetworkRequestMaker> networkRequestMaker,
                                           std::shared_ptr<IUriEncoder> uriEncoder,
                                           std::shared_ptr<IPortableDecryptor> aisDecryptionHelper)
    : CmsDataProvider(std::move(networkRequestMaker), std::move(uriEncoder)),
      _aisDecryptionHelper(std::move(aisDecryptionHelper)) {}

void CmsAssetDataProvider::GetAssetInformation(const std::shared_ptr<EpisodeModel>& episode,
                                               AssetInformationCallback callback,
                                               bool navigateToErrorPageOnWebException,
                                               ErrorCallback onErrorContinuationAt) {
    if (!episode) {
        throw ArgumentNullException(u"episode"_s);
    }
    Fetch(
        episode->AssetInfoServiceUrl(),
        {navigateToErrorPageOnWebException, false, std::move(onErrorContinuationAt)},
        // The settings are the UI thread's; the reader gets their values.
        [decryptor = _aisDecryptionHelper, iv = VelmoraCmsSettings::VelmoraAisInitialisationVector(),
         key = VelmoraCmsSettings::VelmoraAisEncryptionKey()](const XmlDocument& doc) {
            return ExtractAssetInfo(doc, *decryptor, iv, key);
        },
        [callback = std::move(callback)](const std::shared_ptr<AssetInformation>& info) { callback(info); });
}

std::shared_ptr<AssetInformation> CmsAssetDataProvider::ExtractAssetInfo(
    const XmlDocument& doc, const IPortableDecryptor& decryptor) {
    return ExtractAssetInfo(doc, decryptor, VelmoraCmsSettings::VelmoraAisInitialisationVector(),
                            VelmoraCmsSettings::VelmoraAisEncryptionKey());
}

std::shared_ptr<AssetInformation> CmsAssetDataProvider::ExtractAssetInfo(
    const XmlDocument& doc, const IPortableDecryptor& decryptor, const QByteArray& initialisationVector,
    const QByteArray& encryptionKey) {
    auto info = std::make_shared<AssetInformation>();
    info->SetSinceBroadcast(-1);
    const XmlElement root = doc.documentElement();
    if (root.isNull()) {
        return info;
    }
    info->SetStatus(Attribute(root, u"status"_s));
    const XmlElement report = FirstPlainChild(root, u"serviceReport");
    if (!report.isNull()) {
        info->ServiceReport().SetReturnCode(RequiredInt(Attribute(report, u"returnCode"_s), u"returnCode"));
        info->ServiceReport().SetDescription(Text(report, u"description"));
    }
    const XmlElement assetInfo = FirstPlainChild(root, u"assetInfo");
    if (assetInfo.isNull()) {
        return info;
    }
    info->SetContractId(Text(assetInfo, u"contractId"));
    info->SetProgrammeNumber(Text(assetInfo, u"programmeNumber"));
    info->SetAssetId(Text(assetInfo, u"assetId"));
    info->SetDuration(Text(assetInfo, u"duration"));
    const XmlElement uriData = FirstPlainChild(assetInfo, u"uriData");
    if (!uriData.isNull()) {
        info->SetStreamUri(RequiredUri(Text(uriData, u"streamUri"), u"streamUri"));
        const QString token = Text(uriData, u"token").trimmed();
        if (!token.isEmpty()) {
            QString address;
            try {
                address = decryptor.DecryptText(initialisationVector, encryptionKey, token);
            } catch (...) {
                throw FormatException(u"The stream token cannot be deciphered."_s,
                                      Exception::FromCurrentException());
            }
            const QUrl decrypted = ToAbsoluteUri(address);
            if (decrypted.isEmpty()) {
                throw FormatException(u"The stream token does not decipher to an address."_s);
            }
            info->SetDecryptedTokenUri(decrypted);
        }
        info->SetCdn(Text(uriData, u"cdn"));
    }
    if (const QString guidance = Text(assetInfo, u"guidanceText"); !guidance.isEmpty()) {
        info->SetGuidanceText(guidance);
    }
    if (const std::optional<qint64> since = ToInt64(Text(assetInfo, u"sinceBroadcast"))) {
        info->SetSinceBroadcast(*since);
    }
    info->SetRequiresSignIn(ToBoolean(Text(assetInfo, u"ia")).value_or(false));
    if (const QString programmeId = Text(assetInfo, u"programmeId"); !programmeId.isEmpty()) {
        info->SetProgrammeId(programmeId);
        info->SetWebSafeProgrammeId(QString(programmeId).replace(u'/', u'-'));
    }
    info->SetRequestType(Text(assetInfo, u"requestType"));
    if (const XmlElement adverts = FirstPlainChild(assetInfo, u"adverts"); !adverts.isNull()) {
        info->SetAdverts(ReadAdverts(adverts, assetInfo));
    }
    if (const std::optional<bool> ptc = RequiredBool(Text(assetInfo, u"ptc"), u"ptc")) {
        info->SetPtc(*ptc);
    }
    if (const XmlElement endCredits = FirstPlainChild(assetInfo, u"endCredits"); !endCredits.isNull()) {
        const std::optional<bool> squeeze = RequiredBool(Text(endCredits, u"squeeze"), u"squeeze");
        const QString squeezeIn = Text(endCredits, u"squeezeIn");
        if (squeeze.value_or(false) && !squeezeIn.isNull()) {
            const std::optional<double> milliseconds = ToDouble(squeezeIn);
            if (!milliseconds) {
                Unreadable(u"squeezeIn");
            }
            try {
                info->SetEndCreditSqueezeIn(TimeSpan::FromMilliseconds(*milliseconds));
            } catch (const Exception&) {
                Unreadable(u"squeezeIn");
            }
        }
    }
    return info;
}

void CmsAssetDataProvider::ParseData(AdvertBreakInformation& breakInfo, const QString& data) {
    const qsizetype colon = data.indexOf(u':');
    if (colon < 0) {
        throw FormatException(u"The advert break data has no type."_s);
    }
    breakInfo.SetType(data.left(colon));
    breakInfo.SetItems(data.mid(colon + 1).split(u','));
}

}  // namespace rewinda::data
