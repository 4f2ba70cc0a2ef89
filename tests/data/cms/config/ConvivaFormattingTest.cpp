/*
 * Checks the strings and ordered key lists that ConvivaHelper builds from an episode and its asset
 * information. Two small builders supply the records and the tests call the static helpers
 * directly, so there is no fixture. Besides values, the tests pin down key order and what happens
 * when a record is missing.
 */
#include <gtest/gtest.h>

#include "data/cms/AssetInformation.h"
#include "data/cms/config/ConvivaHelper.h"
#include "data/foundation/Exception.h"
#include "data/foundation/VersionHelper.h"
#include "data/foundation/models/EpisodeModel.h"

namespace rewinda::data {
namespace {

using namespace Qt::StringLiterals;

std::shared_ptr<EpisodeModel> Episode() {
    auto episode = std::make_shared<EpisodeModel>();
    episode->SetName(u"Episode 4"_s);
    episode->SetBrandTitle(u"The Big Show"_s);
    return episode;
}

// The programme id is fixed, while the other two vary because they choose the network name and the
// content category.
std::shared_ptr<AssetInformation> Asset(QString cdn, QString requestType) {
    auto asset = std::make_shared<AssetInformation>();
    asset->SetWebSafeProgrammeId(u"53880-001"_s);
    asset->SetCdn(std::move(cdn));
    asset->SetRequestType(std::move(requestType));
    return asset;
}

TEST(ConvivaFormatting, NamesTheAssetOnlyWithBothRecords) {
    EXPECT_EQ(ConvivaHelper::FormatAssetName(Episode(), Asset(u"ak"_s, u"CATCHUP"_s)),
              u"[53880-001] The Big Show - Episode 4"_s);
    // With no asset the result is an empty string and not a null one, which isEmpty alone could
    // not tell.
    const QString missing = ConvivaHelper::FormatAssetName(Episode(), nullptr);
    EXPECT_TRUE(missing.isEmpty());
    EXPECT_FALSE(missing.isNull());
    EXPECT_TRUE(ConvivaHelper::FormatAssetName(nullptr, Asset({}, {})).isEmpty());
}

TEST(ConvivaFormatting, MapsNetworksAndCategoriesCaseSensitively) {
    // Codes match in exact case: ak gives AKAMAI, while AK falls back to INHOUSE just as a null
    // code does.
    const std::pair<QString, QString> cdns[] = {{u"ak"_s, u"AKAMAI"_s},
                                                {u"ll"_s, u"LIMELIGHT"_s},
                                                {u"AK"_s, u"INHOUSE"_s},
                                                {QString(), u"INHOUSE"_s}};
    for (const auto& [code, name] : cdns) {
        EXPECT_EQ(ConvivaHelper::GetConvivaCdnName(code), name);
    }
    // An unmatched type gives no fallback name. Qt treats null and empty strings as equal, so this
    // comparison does not settle which of the two comes back.
    const std::pair<QString, QString> categories[] = {
        {u"ARCHIVE"_s, u"Archive"_s}, {u"CATCHUP"_s, u"Catchup"_s}, {u"archive"_s, u""_s}};
    for (const auto& [type, category] : categories) {
        EXPECT_EQ(ConvivaHelper::GetConvivaContentCategory(type), category);
    }
}

TEST(ConvivaFormatting, CustomMetadataHasItsKeysInOrder) {
    const auto metadata = ConvivaHelper::GetConvivaCustomMetadata(Episode(), Asset(u"ll"_s, u"ARCHIVE"_s));
    EXPECT_EQ(
        metadata.Keys(),
        (QStringList{u"Conviva.assetName"_s, u"Conviva.tags.contentId"_s, u"Conviva.cdnName"_s,
                     u"Conviva.tags.episodeName"_s, u"Conviva.tags.show"_s, u"Conviva.tags.playerVersion"_s,
                     u"Conviva.tags.contentCategory"_s, u"Conviva.tags.streamProtocol"_s,
                     u"Conviva.tags.accessType"_s, u"Conviva.tags.viewerAgreement"_s}));
    EXPECT_EQ(metadata.Value(u"Conviva.cdnName"), u"LIMELIGHT"_s);
    EXPECT_EQ(metadata.Value(u"Conviva.tags.contentCategory"), u"Archive"_s);
    // Compared with the helper and not a literal, so a new version number needs no change here.
    EXPECT_EQ(metadata.Value(u"Conviva.tags.playerVersion"), VersionHelper::GetApplicationVersionNumber());
    EXPECT_EQ(metadata.Value(u"Conviva.tags.viewerAgreement"), u"true"_s);
    // Unlike FormatAssetName, which answers a null episode with an empty string, this helper
    // throws.
    EXPECT_THROW(ConvivaHelper::GetConvivaCustomMetadata(nullptr, Asset({}, {})), ArgumentNullException);
}

TEST(ConvivaFormatting, EventHoldsItsFourValuesInOrder) {
    const auto event = ConvivaHelper::FormatConvivaEvent(u"E1"_s, u"boom"_s, u"asset"_s, u"12:00"_s);
    EXPECT_EQ(event.Keys(), (QStringList{u"errorCode"_s, u"errorMessage"_s, u"assetName"_s, u"time"_s}));
    EXPECT_EQ(event.Value(u"time"), u"12:00"_s);
}

}  // namespace
}  // namespace rewinda::data
