#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include "data/foundation/XmlDocument.h"

#include <functional>
#include <memory>

#include "data/foundation/DateTime.h"
#include "data/foundation/models/AtoZLetterModel.h"
#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/CatalogueEnums.h"
#include "data/foundation/models/ContentModel.h"
#include "data/foundation/models/EpisodeModel.h"

namespace rewinda::data {

class IUriEncoder;

using EpisodeList = QList<std::shared_ptr<EpisodeModel>>;
using BrandList = QList<std::shared_ptr<BrandModel>>;
using ContentList = QList<std::shared_ptr<ContentModel>>;
using AtoZLetterList = QList<std::shared_ptr<AtoZLetterModel>>;

using EpisodesCallback = std::function<void(const EpisodeList&)>;
using BrandsCallback = std::function<void(const BrandList&)>;
using BrandCallback = std::function<void(const std::shared_ptr<BrandModel>&)>;
using BrandAndEpisodesCallback = std::function<void(const std::shared_ptr<BrandModel>&, const EpisodeList&)>;
using AtoZLettersCallback = std::function<void(const AtoZLetterList&)>;

// Reads the catalogue's Atom feeds (Dublin Core "relation.*" fields, DCMI availability periods, Media
// RSS images and player links) into the catalogue records. Missing elements, unreadable numbers, dates
// and booleans, and relative or malformed addresses give the documented defaults and never throw.
// Callbacks run once, before the operation returns. Stateless; safe on any thread that may read the
// container (for the server clock) and the string table.
class VelmoraAtomFeedHelper {
public:
    VelmoraAtomFeedHelper() = delete;

    static void ExtractEpisodes(const XmlDocument& doc, const IUriEncoder& uriEncoder,
                                const EpisodesCallback& callback, bool isSchema1);
    // One episode per atom:entry child that gives one, in document order; empty for a null node.
    static EpisodeList ExtractEpisodesFromFeedNode(const XmlElement& feedNode, const IUriEncoder& uriEncoder,
                                                   bool isSchema1);
    static std::shared_ptr<EpisodeModel> ExtractEpisodeEntry(const XmlElement& episodeEntryNode,
                                                             const IUriEncoder& uriEncoder, bool isSchema1);
    static EpisodeList ExtractEpisodeRecommendationsFromFeedNode(const XmlElement& feedNode,
                                                                 const IUriEncoder& uriEncoder);
    static std::shared_ptr<EpisodeModel> ExtractEpisodeRecommendationEntry(const XmlElement& episodeEntryNode,
                                                                           const IUriEncoder& uriEncoder);
    static void PopulateDerivedProperties(EpisodeModel& episode);
    // The second-to-last "/"-separated segment; empty for null text or text without "/".
    static QString ExtractWebSafeBrandNameString(const QString& idTag);

    static void ExtractAtoZLetters(const XmlDocument& doc, const IUriEncoder& uriEncoder,
                                   const AtoZLettersCallback& callback);
    static AtoZLetterList ExtractAtoZLetterModelsFromFeedNode(const XmlElement& feedNode,
                                                              const IUriEncoder& uriEncoder);
    static std::shared_ptr<AtoZLetterModel> ExtractAtoZLetterEntry(const XmlElement& feedNode,
                                                                   const IUriEncoder& uriEncoder);

    static void ExtractBrands(const XmlDocument& doc, const BrandsCallback& callback);
    static BrandList ExtractBrandsFromFeedNode(const XmlElement& feedNode);
    static std::shared_ptr<BrandModel> ExtractBrandEntry(const XmlElement& entryNode);
    // Adds the entry's programme when it has an episodes link.
    static void ExtractBrands(ContentList& brandModels, const XmlElement& entryNode);
    // Adds the entry's programme, a BrandByLetterModel, when it has an episodes link.
    static void ExtractBrandsByLetter(ContentList& brandByLetterModels, const XmlElement& entryNode);
    // Adds a free-form entry that has a title.
    static void ExtractFreeform(ContentList& brandModels, const XmlElement& entryNode);

    static void ExtractBrandFromBrandFeed(const XmlDocument& doc, const IUriEncoder& uriEncoder,
                                          const BrandCallback& callback);
    static std::shared_ptr<BrandModel> ExtractBrandFromBrandFeedHeader(const XmlElement& feedNode);
    static void ExtractBrandAndEpisodes(const XmlDocument& doc, const IUriEncoder& uriEncoder,
                                        const BrandAndEpisodesCallback& callback);
    static std::shared_ptr<BrandModel> ExtractBrandFromBrandEpisodesFeedHeader(const XmlElement& feedNode);

    static ProgrammeTypeEnum ExtractBrandProgrammeType(const XmlElement& entryNode);
    // Invariant date and time, converted to UTC (a text without a zone counts as local time). On
    // failure `result` keeps what the caller put there.
    static bool TryParseUtc(const QString& s, DateTime& result);
    // The address with every digits-x-digits run replaced by "{width}x{height}"; null when the text is
    // not an absolute URI (a null text among them: an absent attribute).
    static QUrl GetThumbUri(const QString& thumbUrl, int height, int width);
    static QUrl GetAttributeAsUri(const XmlElement& element, const QString& attributeName);
};

class CmsExtensions {
public:
    CmsExtensions() = delete;
    // The attribute as an absolute URI with `queryPairs` appended; null when absent, empty or not absolute.
    static QUrl GetAttributeAsUri(const XmlElement& parentElement, const QString& attributeName,
                                  const QStringList& queryPairs = {});
};

class VelmoraAtomFeedHelperExtensions {
public:
    VelmoraAtomFeedHelperExtensions() = delete;
    // Every "/" becomes "-"; null and empty text come back unchanged.
    static QString ConvertToWebSafeProgrammeId(const QString& programmeId);
};

}  // namespace rewinda::data
