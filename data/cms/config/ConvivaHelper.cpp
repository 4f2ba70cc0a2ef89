#include "data/cms/config/ConvivaHelper.h"

#include "data/cms/AssetInformation.h"
#include "data/cms/config/EnvironmentLookup.h"
#include "data/foundation/CompositeFormat.h"
#include "data/foundation/Exception.h"
#include "data/foundation/VersionHelper.h"
#include "data/foundation/models/EpisodeModel.h"

namespace rewinda::data {

using namespace environment_lookup;

QString ConvivaHelper::GetConvivaCustomerIdForEnvironment(QzEnvironment environment) {
    if (!IsKnown(environment)) {
        Reject(QStringLiteral("No matching profile exists for requested environment"));
    }
    return Setting(environment == QzEnvironment::PROD ? QStringLiteral("videoQuality.customerId.production")
                                                      : QStringLiteral("videoQuality.customerId.test"));
}

QString ConvivaHelper::FormatAssetName(const std::shared_ptr<const EpisodeModel>& episode,
                                       const std::shared_ptr<const AssetInformation>& asset) {
    if (!episode || !asset) {
        return QStringLiteral("");
    }
    return CompositeFormat::Format(u"[{0}] {1} - {2}",
                                   {asset->WebSafeProgrammeId(), episode->BrandTitle(), episode->Name()});
}

QString ConvivaHelper::GetConvivaCdnName(const QString& cdn) {
    if (cdn == u"ak") {
        return QStringLiteral("AKAMAI");
    }
    if (cdn == u"ll") {
        return QStringLiteral("LIMELIGHT");
    }
    return QStringLiteral("INHOUSE");
}

QString ConvivaHelper::GetConvivaContentCategory(const QString& requestType) {
    if (requestType == u"ARCHIVE") {
        return QStringLiteral("Archive");
    }
    if (requestType == u"CATCHUP") {
        return QStringLiteral("Catchup");
    }
    return QStringLiteral("");
}

platform::analytics::ContextDictionary ConvivaHelper::GetConvivaCustomMetadata(
    const std::shared_ptr<const EpisodeModel>& episode,
    const std::shared_ptr<const AssetInformation>& asset) {
    if (!episode) {
        throw ArgumentNullException(QStringLiteral("episode"));
    }
    if (!asset) {
        throw ArgumentNullException(QStringLiteral("assetInformation"));
    }
    platform::analytics::ContextDictionary metadata;
    metadata.Add(QStringLiteral("Conviva.assetName"), FormatAssetName(episode, asset));
    metadata.Add(QStringLiteral("Conviva.tags.contentId"), asset->WebSafeProgrammeId());
    metadata.Add(QStringLiteral("Conviva.cdnName"), GetConvivaCdnName(asset->Cdn()));
    metadata.Add(QStringLiteral("Conviva.tags.episodeName"), episode->Name());
    metadata.Add(QStringLiteral("Conviva.tags.show"), episode->BrandTitle());
    metadata.Add(QStringLiteral("Conviva.tags.playerVersion"), VersionHelper::GetApplicationVersionNumber());
    metadata.Add(QStringLiteral("Conviva.tags.contentCategory"),
                 GetConvivaContentCategory(asset->RequestType()));
    metadata.Add(QStringLiteral("Conviva.tags.streamProtocol"), QStringLiteral("SmoothStream"));
    metadata.Add(QStringLiteral("Conviva.tags.accessType"), QStringLiteral("Free"));
    metadata.Add(QStringLiteral("Conviva.tags.viewerAgreement"), QStringLiteral("true"));
    return metadata;
}

platform::analytics::ContextDictionary ConvivaHelper::FormatConvivaEvent(const QString& errorCode,
                                                                         const QString& errorMessage,
                                                                         const QString& assetName,
                                                                         const QString& time) {
    platform::analytics::ContextDictionary event;
    event.Add(QStringLiteral("errorCode"), errorCode);
    event.Add(QStringLiteral("errorMessage"), errorMessage);
    event.Add(QStringLiteral("assetName"), assetName);
    event.Add(QStringLiteral("time"), time);
    return event;
}

}  // namespace rewinda::data
