#pragma once

#include <QString>

#include <memory>

#include "data/cms/config/QzEnvironment.h"
#include "platform/analytics/ContextDictionary.h"

namespace rewinda::data {

class AssetInformation;
class EpisodeModel;

// The video-quality analytics customer id: production has its own, every other environment the test one.
class ConvivaHelper {
public:
    static QString GetConvivaCustomerIdForEnvironment(QzEnvironment environment);

    // The texts a video-quality session of an episode would carry. Nothing starts such a session.
    // "[web-safe programme id] brand title - episode name"; empty when either record is missing.
    static QString FormatAssetName(const std::shared_ptr<const EpisodeModel>& episode,
                                   const std::shared_ptr<const AssetInformation>& asset);
    // "ak" and "ll" name their networks (case-sensitive); anything else is "INHOUSE".
    static QString GetConvivaCdnName(const QString& cdn);
    // "Archive", "Catchup" or the empty text.
    static QString GetConvivaContentCategory(const QString& requestType);
    // Fails with ArgumentNullException when either record is missing.
    static platform::analytics::ContextDictionary GetConvivaCustomMetadata(
        const std::shared_ptr<const EpisodeModel>& episode,
        const std::shared_ptr<const AssetInformation>& asset);
    static platform::analytics::ContextDictionary FormatConvivaEvent(const QString& errorCode,
                                                                     const QString& errorMessage,
                                                                     const QString& assetName,
                                                                     const QString& time);
};

}  // namespace rewinda::data
