/*
 * Builds episode, brand and A to Z letter models from the entries and headers of the catalogue's
 * Atom feeds. The document-level methods take the root element, hand it to a feed-node reader and
 * pass the result to the callback before they return. List readers run an entry reader over the
 * atom:entry children, and an entry it returns null for is left out. An entry reader indexes the
 * children once, fills the model through the shared helpers and, for episodes, finishes with
 * PopulateDerivedProperties, which needs the fields read before it. Unreadable optional fields
 * fall back to a default instead of costing the entry.
 */
#include "data/cms/parser/VelmoraAtomFeedHelper.h"

#include <QStringList>

#include "data/cms/feeds/IUriEncoder.h"
#include "data/cms/parser/FeedXml.h"
#include "data/foundation/CompositeFormat.h"
#include "data/foundation/Exception.h"
#include "data/foundation/ReadContext.h"
#include "data/foundation/ThumbnailUri.h"
#include "data/foundation/models/BrandByLetterModel.h"
#include "data/gateway/BrandHubJsonHelper.h"

namespace rewinda::data {

using namespace Qt::StringLiterals;
using namespace feed_xml;

namespace {

// Used both as the local name of atom:title and as the name of the link attribute that is compared
// with kRewinda to find a brand's episodes link.
constexpr QStringView kTitle = u"title";
constexpr QStringView kRewinda = u"Rewinda";

DateTime ServerNow() {
    return ReadContext::ServerNow();
}

QString Dc(const ChildIndex& entry, QStringView field) {
    return entry.Value(DcNs, field);
}

// Gives a non-null string in both cases, so a model field filled through it does not show whether
// the element was missing or blank.
QString TrimmedOrEmpty(const QString& value) {
    return value.isNull() ? u""_s : value.trimmed();
}

QString OrEmpty(const QString& value) {
    return value.isNull() ? u""_s : value;
}

// "12" gives 12, while "-3", "abc", a missing element and a number too large for an int all give
// 0.
int NonNegativeOrZero(const QString& value) {
    const std::optional<int> number = ToInt32(value);
    return number && *number >= 0 ? *number : 0;
}

RequestType ParseRequestType(const QString& value) {
    if (value.trimmed().compare(u"ARCHIVE", Qt::CaseInsensitive) == 0) {
        return RequestType::ARCHIVE;
    }
    // Absent, empty, "CATCHUP" and anything unknown: one odd value must not cost the viewer the feed.
    return RequestType::CATCHUP;
}

// The opposite of OrEmpty: a blank element and a missing one both end as null.
QString NullWhenEmpty(const QString& value) {
    return value.isEmpty() ? QString() : value;
}

// dcterms:available "start=...; end=...[; scheme=...]".
void ReadAvailability(const ChildIndex& entry, EpisodeModel& episode) {
    const XmlElement available = entry.First(DctermsNs, u"available");
    if (available.isNull()) {
        // The lowest TimeSpan stands for an entry that states no availability; the start and end
        // dates keep the model's initial values.
        episode.SetAvailableFor(TimeSpan::MinValue());
        return;
    }
    const QStringList parts = available.text().split(u';');
    // Parts are taken by position and the key before "=" is not looked at: the first part is the
    // start, the second the end, and a third such as the scheme is not read. A missing part, or
    // one without "=", leaves the target as it was.
    auto dateOf = [&parts](qsizetype index, DateTime& target) {
        if (index >= parts.size()) {
            return;
        }
        const qsizetype equals = parts[index].indexOf(u'=');
        if (equals >= 0) {
            DateTime parsed = target;
            // Takes everything after the first "=": in " end=2024-01-05" that sign is at index 4,
            // so the date begins at 5. The blanks around it are trimmed by TryParseUtc, which
            // leaves its output alone on failure, so an unreadable date keeps the old value.
            VelmoraAtomFeedHelper::TryParseUtc(parts[index].mid(equals + 1), parsed);
            target = parsed;
        }
    };
    DateTime start = episode.AvailableStart();
    DateTime end = episode.AvailableEnd();
    dateOf(0, start);
    dateOf(1, end);
    episode.SetAvailableStart(start);
    episode.SetAvailableEnd(end);
    // Measured against the server's clock at the moment of reading, so the value does not count
    // down by itself, and it is negative for an episode whose end has passed.
    episode.SetAvailableFor(end - ServerNow());
}

// A missing or unreadable date gives a default-constructed DateTime, so callers get no separate
// sign of failure.
DateTime ParsedUtcOrMin(const QString& text) {
    DateTime result;
    if (!text.isNull()) {
        VelmoraAtomFeedHelper::TryParseUtc(text, result);
    }
    return result;
}

void SetThumbnails(EpisodeModel& episode, const QString& url) {
    const ThumbnailUri thumbnail(url);
    // Unpadded text parses to the same address either way; only padded text needs the trimmed reading.
    episode.SetThumbnailImageUrl(url.size() == url.trimmed().size() ? thumbnail.Original()
                                                                    : ToAbsoluteUri(url));
    // The sized addresses are set only when the main one is usable; otherwise they keep the
    // model's initial values. Sized takes the height first, so 232 by 412 is 232 high and 412
    // wide.
    if (!episode.ThumbnailImageUrl().isEmpty()) {
        episode.SetThumbnailImageUrl232x412(thumbnail.Sized(232, 412));
        episode.SetThumbnailImageUrl279x496(thumbnail.Sized(279, 496));
        episode.SetThumbnailImageUrl352x625(thumbnail.Sized(352, 625));
    }
}

// The thumbnail and the player are independent: either may be missing without affecting the other,
// and a null group leaves the episode untouched.
void ReadMediaGroup(const XmlElement& group, EpisodeModel& episode) {
    if (group.isNull()) {
        return;
    }
    const QString thumbnail = Attribute(FirstChild(group, MediaNs, u"thumbnail"), u"url"_s);
    if (!thumbnail.isEmpty()) {
        SetThumbnails(episode, thumbnail);
    }
    const QString player = Attribute(FirstChild(group, MediaNs, u"player"), u"url"_s);
    if (!player.isEmpty()) {
        episode.SetAssetInfoServiceUrl(ToAbsoluteUri(player));
    }
}

// The fields the episode and recommended-episode readers share, in the order of the episode rules.
// Returns false when the entry has no usable title.
bool ReadSharedEpisodeFields(const ChildIndex& entry, EpisodeModel& episode, const IUriEncoder& uriEncoder,
                             bool rewriteSchema1Ids) {
    const QString title = TrimmedOrEmpty(entry.Value(AtomNs, kTitle));
    // A title of blanks counts as missing here, because it has been trimmed. The check comes
    // before any setter, so a refused entry leaves the model unfilled.
    if (title.isEmpty()) {
        return false;
    }
    episode.SetName(title);
    const QString id = entry.Value(AtomNs, u"id");
    QString idTag = id.isNull() ? u""_s : uriEncoder.UrlDecode(id.trimmed());
    if (rewriteSchema1Ids) {
        // ExtractWebSafeBrandNameString later splits the id at "/", so the "#" has to go first.
        // "rewinda#hollow/1" becomes "rewinda/hollow/1" and yields "hollow"; left alone it would
        // yield "rewinda#hollow".
        idTag.replace(u"rewinda#"_s, u"rewinda/"_s);
    }
    episode.SetIdTag(idTag);
    episode.SetSummary(TrimmedOrEmpty(entry.Value(AtomNs, u"summary")));
    episode.SetSeriesNumber(NonNegativeOrZero(Dc(entry, u"relation.SeriesNumber")));
    episode.SetEpisodeNumber(NonNegativeOrZero(Dc(entry, u"relation.EpisodeNumber")));
    episode.SetBrandTitle(TrimmedOrEmpty(Dc(entry, u"relation.BrandTitle")));
    episode.SetExpired(ToBoolean(Dc(entry, u"relation.Expired")).value_or(false));
    episode.SetComplianceText(OrEmpty(Dc(entry, u"relation.complianceText")));
    QString programmeId = Dc(entry, u"relation.ProgrammeId");
    // The second spelling is tried only when the first element is absent; one that is present but
    // empty is kept as the answer.
    if (programmeId.isNull()) {
        programmeId = Dc(entry, u"relation.programmeId");
    }
    episode.SetProgrammeId(programmeId);
    episode.SetWebSafeProgrammeId(
        programmeId.isEmpty() ? QString()
                              : VelmoraAtomFeedHelperExtensions::ConvertToWebSafeProgrammeId(programmeId));
    episode.SetIsPremiere(ToBoolean(Dc(entry, u"relation.Premiere")).value_or(false));
    ReadAvailability(entry, episode);
    episode.SetTransmissionDate(ParsedUtcOrMin(Dc(entry, u"date.TXDate")));
    episode.SetAgeRating(ToInt32(Dc(entry, u"relation.AgeRating")).value_or(0));
    episode.SetGuidance(NullWhenEmpty(Dc(entry, u"relation.Guidance").trimmed()));
    const QString duration = Dc(entry, u"relation.Duration");
    // Null is kept for a missing duration. PopulateDerivedProperties later treats null and empty
    // alike and gives a zero time span for both.
    episode.SetEpisodeDuration(duration.isNull() ? QString() : duration.trimmed());
    return true;
}

// Takes a link that has already been picked, unlike the three-argument function of the same name
// in feed_xml, which does the search itself. An href that is missing or relative gives an empty
// QUrl.
QUrl LinkHref(const XmlElement& link) {
    return ToAbsoluteUri(Attribute(link, u"href"_s));
}

// The first atom:link whose attribute `name` equals `value`; null when none.
XmlElement FirstLinkWith(const QList<XmlElement>& links, const QString& name, QStringView value) {
    for (const XmlElement& link : links) {
        // The null test keeps a link without the attribute from matching an empty `value`, since
        // Qt compares null and empty strings as equal.
        if (const QString attribute = link.attribute(name); !attribute.isNull() && attribute == value) {
            return link;
        }
    }
    return {};
}

// Gathers one id for each link that carries the attribute, in link order, with duplicates and
// empty values kept. Links without it are passed over.
QStringList ProgIds(const QList<XmlElement>& links) {
    QStringList ids;
    bool any = false;
    for (const XmlElement& link : links) {
        if (link.hasAttribute(u"progID"_s)) {
            any = true;
            ids.append(link.attribute(u"progID"_s));
        }
    }
    return any ? ids : QStringList();
}

void ReadBrandImage(const XmlElement& entryNode, BrandModel& brand) {
    // Searches at any depth, so the thumbnail may sit directly in the entry or inside a media
    // group; the first in document order is used. ReadMediaGroup, in contrast, looks only at the
    // group's direct children.
    XmlElement thumbnail = FirstDescendant(entryNode, MediaNs, u"thumbnail");
    if (thumbnail.isNull()) {
        return;
    }
    brand.SetImageLink(CmsExtensions::GetAttributeAsUri(thumbnail, u"url"_s));
    const ThumbnailUri url(thumbnail.attribute(u"url"));
    brand.SetImageLink232x412(url.Sized(232, 412));
    brand.SetImageLink279x496(url.Sized(279, 496));
    brand.SetImageLink352x625(url.Sized(352, 625));
}

// Steps 5 to 8 of a listed brand: favourite links, flags, counts.
void ReadBrandDetails(const ChildIndex& entry, const QList<XmlElement>& links, BrandModel& brand,
                      bool withPresentationBrand) {
    brand.SetNewEpisodesSinceFavourited(ProgIds(links));
    brand.SetExpired(ToBoolean(Dc(entry, u"relation.Expired")).value_or(false));
    brand.SetBrandWebSafeTitle(Dc(entry, u"relation.BrandWebSafeTitle"));
    brand.SetProgrammeType(BrandHubJsonHelper::ParseProgrammeType(Dc(entry, u"relation.ProgrammeType")));
    // The choice depends on the element being present, not on its value: an empty SeriesCount
    // gives 0 and does not fall back to RewindaSeriesCount. The episode count below works in the
    // same way.
    const QString seriesCount = entry.Has(DcNs, u"relation.SeriesCount")
                                    ? Dc(entry, u"relation.SeriesCount")
                                    : Dc(entry, u"relation.RewindaSeriesCount");
    brand.SetSeriesCount(ToInt32(seriesCount).value_or(0));
    const QString episodeCount = entry.Has(DcNs, u"relation.EpisodeCount")
                                     ? Dc(entry, u"relation.EpisodeCount")
                                     : Dc(entry, u"relation.RewindaProgrammeCount");
    brand.SetEpisodeCount(ToInt32(episodeCount).value_or(0));
    brand.SetSeriesEpisodeCounts(Dc(entry, u"relation.SeriesEpisodeCounts"));
    // ExtractBrandEntry asks for this field and ExtractBrandsByLetter does not, which is the only
    // difference between the two uses of this helper.
    if (withPresentationBrand) {
        brand.SetPresentationBrand(Dc(entry, u"relation.presentationBrand"));
    }
}

// The atom:title value when it is present and not empty.
QString BrandTitle(const ChildIndex& entry) {
    // The text comes back untrimmed, and null or empty when there is no title. Callers test
    // isEmpty, which covers both, and leave the entry out.
    return entry.Value(AtomNs, kTitle);
}

}  // namespace

// The callback runs once, on the calling thread, before this method returns. The root's name is
// not checked: a document whose root has no atom:entry children gives an empty list, not an error.
void VelmoraAtomFeedHelper::ExtractEpisodes(const XmlDocument& doc, const IUriEncoder& uriEncoder,
                                            const EpisodesCallback& callback, bool isSchema1) {
    callback(ExtractEpisodesFromFeedNode(doc.documentElement(), uriEncoder, isSchema1));
}

EpisodeList VelmoraAtomFeedHelper::ExtractEpisodesFromFeedNode(const XmlElement& feedNode,
                                                               const IUriEncoder& uriEncoder,
                                                               bool isSchema1) {
    // A null pointer from the entry reader makes CollectEntries skip that entry, so the list can
    // be shorter than the feed but holds no null pointers.
    return CollectEntries<EpisodeList>(
        feedNode, [&](const XmlElement& entry) { return ExtractEpisodeEntry(entry, uriEncoder, isSchema1); });
}

// Reads the shared fields first and gives up with null when there is no title. The remaining
// fields follow, and the derived ones come last. `isSchema1` switches on the id rewrite and is
// also recorded on the episode as its special-case flag.
std::shared_ptr<EpisodeModel> VelmoraAtomFeedHelper::ExtractEpisodeEntry(const XmlElement& episodeEntryNode,
                                                                         const IUriEncoder& uriEncoder,
                                                                         bool isSchema1) {
    const ChildIndex entry(episodeEntryNode);
    auto episode = std::make_shared<EpisodeModel>();
    if (!ReadSharedEpisodeFields(entry, *episode, uriEncoder, isSchema1)) {
        return nullptr;
    }
    episode->SetIsSpecialCase(isSchema1);
    episode->SetShortSummary(TrimmedOrEmpty(Dc(entry, u"relation.ShortSynopsis")));
    episode->SetProgrammeType(BrandHubJsonHelper::ParseProgrammeType(Dc(entry, u"relation.ProgrammeType")));
    // Stays an empty optional when the feed has no readable position, so "no position" differs
    // from "position 0". The recommendation reader stores 0 in both cases.
    episode->SetResumeSec(ToInt32(Dc(entry, u"relation.resumeSec")));
    const std::optional<double> resumeUpdated = ToDouble(Dc(entry, u"relation.resumeUpdated"));
    std::optional<DateTime> lastUpdated;
    if (resumeUpdated) {
        try {
            lastUpdated = DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).AddMilliseconds(*resumeUpdated);
        } catch (const Exception&) {
            // Out of the calendar's range: as unreadable.
        }
    }
    // Without a usable time the position counts as updated now by the server's clock, so this
    // field is filled for every episode this reader returns.
    episode->SetResumeSecLastUpdated(lastUpdated ? *lastUpdated : ServerNow());
    episode->SetRequestType(ParseRequestType(Dc(entry, u"relation.requestType")));
    episode->SetTransmissionChannelCode(NullWhenEmpty(Dc(entry, u"relation.TXChannel")));
    ReadMediaGroup(entry.First(MediaNs, u"group"), *episode);
    // Has to follow ReadSharedEpisodeFields, which sets the id, numbers, brand title and duration
    // it works from.
    PopulateDerivedProperties(*episode);
    return episode;
}

EpisodeList VelmoraAtomFeedHelper::ExtractEpisodeRecommendationsFromFeedNode(const XmlElement& feedNode,
                                                                             const IUriEncoder& uriEncoder) {
    return CollectEntries<EpisodeList>(feedNode, [&](const XmlElement& entry) {
        return ExtractEpisodeRecommendationEntry(entry, uriEncoder);
    });
}

// Differs from ExtractEpisodeEntry in its sources: ids are not rewritten, the channel comes from
// relation.firstTXChannel, and the media group is the one inside relation.RecommendedEpisode.
// Short synopsis, programme type and the time of the last resume update are not read here.
std::shared_ptr<EpisodeModel> VelmoraAtomFeedHelper::ExtractEpisodeRecommendationEntry(
    const XmlElement& episodeEntryNode, const IUriEncoder& uriEncoder) {
    const ChildIndex entry(episodeEntryNode);
    auto episode = std::make_shared<EpisodeModel>();
    if (!ReadSharedEpisodeFields(entry, *episode, uriEncoder, false)) {
        return nullptr;
    }
    episode->SetResumeSec(ToInt32(Dc(entry, u"relation.resumeSec")).value_or(0));
    episode->SetRequestType(ParseRequestType(Dc(entry, u"relation.requestType")));
    episode->SetTransmissionChannelCode(NullWhenEmpty(Dc(entry, u"relation.firstTXChannel")));
    const XmlElement recommended = entry.First(DcNs, u"relation.RecommendedEpisode");
    // Without this element the episode is still returned, but no thumbnail or player address is
    // read for it.
    if (!recommended.isNull()) {
        ReadMediaGroup(FirstChild(recommended, MediaNs, u"group"), *episode);
    }
    PopulateDerivedProperties(*episode);
    return episode;
}

// Computes the display titles, media asset id and duration from fields already on the episode,
// overwriting earlier values. Call it after the id, series and episode numbers, brand title and
// duration text are set; changing one of those later does not update the results.
void VelmoraAtomFeedHelper::PopulateDerivedProperties(EpisodeModel& episode) {
    // Both templates are read once, not once per entry; the localized one again only when its text
    // changes (another culture).
    static const CompiledFormat mediaAssetIdFormat(BrandHubJsonHelper::MediaAssetIdFormat);
    // Each thread keeps its own compiled template and the text it came from, so the cache can be
    // replaced without a lock.
    thread_local QString titleFormatText;
    thread_local std::optional<CompiledFormat> titleFormat;
    const QString titleText = ReadContext::Text(u"episodeandsummaryformat"_s);
    // Qt counts null and empty strings as equal, so the isNull comparison is what notices a change
    // from one to the other.
    if (!titleFormat || titleText != titleFormatText || titleText.isNull() != titleFormatText.isNull()) {
        // Compiled before the text is remembered. If the constructor throws, the optional is left
        // without a value and the next call tries again.
        titleFormat.emplace(titleText);
        titleFormatText = titleText;
    }
    // Comes first because the media asset id below is formatted from this name. In the same way,
    // BrandTitleDetail needs the TitleDetail set just before it.
    episode.SetWebSafeBrandNameString(ExtractWebSafeBrandNameString(episode.IdTag()));
    episode.SetTitleDetail(titleFormat->Format({episode.SeriesNumber(), episode.EpisodeNumber()}));
    episode.SetBrandTitleDetail(episode.BrandTitle() + u" - "_s + episode.TitleDetail());
    episode.SetMediaAssetId(mediaAssetIdFormat.Format(
        {episode.WebSafeBrandNameString(), episode.SeriesNumber(), episode.EpisodeNumber()}));
    TimeSpan duration;
    if (!episode.EpisodeDuration().isEmpty()) {
        const QStringList parts = episode.EpisodeDuration().split(u':');
        // The text is minutes and seconds: "47:30" gives 47 minutes plus 30 seconds, and "47"
        // alone gives 47 minutes. An unreadable part counts as 0 and anything after a second colon
        // is not read. Splitting gives at least one part, so the first index is valid.
        duration = TimeSpan(0, 0, ToInt32(parts[0]).value_or(0), 0);
        if (parts.size() > 1) {
            duration += TimeSpan::FromSeconds(ToInt32(parts[1]).value_or(0));
        }
    }
    episode.SetDurationTimespan(duration);
}

// Returns the segment before the last one. For "brands/hollow/007" the last "/" cuts the text to
// "brands/hollow", and what follows the remaining "/" is "hollow". With one slash, as in
// "hollow/007", the second search gives -1, so the copy starts at 0 and is again "hollow". An id
// without a slash gives an empty string.
QString VelmoraAtomFeedHelper::ExtractWebSafeBrandNameString(const QString& idTag) {
    const qsizetype last = idTag.lastIndexOf(u'/');
    if (idTag.isNull() || last < 0) {
        return u""_s;
    }
    const QString rest = idTag.left(last);
    return rest.mid(rest.lastIndexOf(u'/') + 1);
}

void VelmoraAtomFeedHelper::ExtractAtoZLetters(const XmlDocument& doc, const IUriEncoder& uriEncoder,
                                               const AtoZLettersCallback& callback) {
    callback(ExtractAtoZLetterModelsFromFeedNode(doc.documentElement(), uriEncoder));
}

AtoZLetterList VelmoraAtomFeedHelper::ExtractAtoZLetterModelsFromFeedNode(const XmlElement& feedNode,
                                                                          const IUriEncoder& uriEncoder) {
    return CollectEntries<AtoZLetterList>(
        feedNode, [&](const XmlElement& entry) { return ExtractAtoZLetterEntry(entry, uriEncoder); });
}

// The letter is the last segment of the entry's id, in upper case: an id ending in "/p" gives "P".
// The encoder is not used, so the segment is taken as written.
std::shared_ptr<AtoZLetterModel> VelmoraAtomFeedHelper::ExtractAtoZLetterEntry(const XmlElement& feedNode,
                                                                               const IUriEncoder&) {
    const ChildIndex entry(feedNode);
    const QString id = entry.Value(AtomNs, u"id");
    const QString summary = entry.Value(AtomNs, u"summary");
    // Only missing elements are refused here. ChildIndex::Value gives a non-null string for an
    // empty summary, so such a letter stays in the list.
    if (id.isNull() || summary.isNull()) {
        return nullptr;
    }
    const QString trimmed = id.trimmed();
    const QString name = trimmed.mid(trimmed.lastIndexOf(u'/') + 1);
    // An id that is blank or ends in "/" leaves nothing after the last slash, and such an entry is
    // dropped.
    if (name.isEmpty()) {
        return nullptr;
    }
    auto letter = std::make_shared<AtoZLetterModel>();
    letter->SetName(name.toUpper());
    letter->SetSummary(summary.trimmed());
    // Only the presence of the link counts; its href is not read or checked.
    letter->SetHasLink(!FirstLinkWith(entry.All(AtomNs, u"link"), kTitle.toString(), kRewinda).isNull());
    return letter;
}

void VelmoraAtomFeedHelper::ExtractBrands(const XmlDocument& doc, const BrandsCallback& callback) {
    callback(ExtractBrandsFromFeedNode(doc.documentElement()));
}

BrandList VelmoraAtomFeedHelper::ExtractBrandsFromFeedNode(const XmlElement& feedNode) {
    return CollectEntries<BrandList>(feedNode,
                                     [&](const XmlElement& entry) { return ExtractBrandEntry(entry); });
}

// Needs nothing but a title, so a brand without an episodes link is still returned with that
// address empty. The entry type is left at the model's initial value; the overload that fills a
// ContentList sets it.
std::shared_ptr<BrandModel> VelmoraAtomFeedHelper::ExtractBrandEntry(const XmlElement& entryNode) {
    const ChildIndex entry(entryNode);
    const QString title = BrandTitle(entry);
    if (title.isEmpty()) {
        return nullptr;
    }
    auto brand = std::make_shared<BrandModel>();
    brand->SetName(title);
    brand->SetSummary(entry.Value(AtomNs, u"summary"));
    brand->SetShortSummary(Dc(entry, u"relation.ShortSynopsis"));
    brand->SetSortLetter(Dc(entry, u"relation.sortLetter"));
    ReadBrandImage(entryNode, *brand);
    // Gathered once, because the two addresses and the favourite ids are all picked from the same
    // links.
    const QList<XmlElement> links = entry.All(AtomNs, u"link");
    brand->SetBrandLink(LinkHref(FirstLinkWith(links, u"rel"_s, u"self")));
    brand->SetEpisodesLink(LinkHref(FirstLinkWith(links, kTitle.toString(), kRewinda)));
    ReadBrandDetails(entry, links, *brand, true);
    brand->SetLatestTransmissionDate(ParsedUtcOrMin(Dc(entry, u"date.TXDate")));
    return brand;
}

// For lists that mix kinds of entry. Unlike ExtractBrandsFromFeedNode it leaves out a brand
// without a usable episodes link, and it appends nothing instead of reporting a skipped entry.
void VelmoraAtomFeedHelper::ExtractBrands(ContentList& brandModels, const XmlElement& entryNode) {
    auto brand = ExtractBrandEntry(entryNode);
    if (brand && !brand->EpisodesLink().isEmpty()) {
        brand->SetEntryType(EntryType::Brand);
        brandModels.append(std::move(brand));
    }
}

// Adds a BrandByLetterModel when the entry has both a title and a usable episodes link; otherwise
// the list stays as it was. It fills much the same fields as ExtractBrandEntry, but not the sort
// letter, presentation brand or latest transmission date.
void VelmoraAtomFeedHelper::ExtractBrandsByLetter(ContentList& brandByLetterModels,
                                                  const XmlElement& entryNode) {
    const ChildIndex entry(entryNode);
    const QString title = BrandTitle(entry);
    if (title.isEmpty()) {
        return;
    }
    const QList<XmlElement> links = entry.All(AtomNs, u"link");
    const QUrl episodesLink = LinkHref(FirstLinkWith(links, kTitle.toString(), kRewinda));
    // Tested before the model is made, since an href that is missing or not absolute rules the
    // entry out.
    if (episodesLink.isEmpty()) {
        return;
    }
    auto brand = std::make_shared<BrandByLetterModel>();
    brand->SetName(title);
    brand->SetSummary(entry.Value(AtomNs, u"summary"));
    brand->SetShortSummary(Dc(entry, u"relation.ShortSynopsis"));
    ReadBrandImage(entryNode, *brand);
    brand->SetBrandLink(LinkHref(FirstLinkWith(links, u"rel"_s, u"self")));
    brand->SetEpisodesLink(episodesLink);
    ReadBrandDetails(entry, links, *brand, false);
    brandByLetterModels.append(std::move(brand));
}

// Appends a brand model carrying only a title, pictures and the entry's own link. No episodes link
// is asked for, so the Freeform entry type is what tells consumers not to treat the item as a full
// brand.
void VelmoraAtomFeedHelper::ExtractFreeform(ContentList& brandModels, const XmlElement& entryNode) {
    const ChildIndex entry(entryNode);
    const QString title = BrandTitle(entry);
    if (title.isEmpty()) {
        return;
    }
    auto brand = std::make_shared<BrandModel>();
    brand->SetName(title);
    ReadBrandImage(entryNode, *brand);
    brand->SetBrandLink(LinkHref(FirstLinkWith(entry.All(AtomNs, u"link"), u"rel"_s, u"self")));
    brand->SetEntryType(EntryType::Freeform);
    brandModels.append(std::move(brand));
}

void VelmoraAtomFeedHelper::ExtractBrandFromBrandFeed(const XmlDocument& doc, const IUriEncoder&,
                                                      const BrandCallback& callback) {
    callback(ExtractBrandFromBrandFeedHeader(doc.documentElement()));
}

// Reads the brand from the feed's own children, not from an entry, so the subtitle serves as the
// summary and the logo as the picture. It returns a model even when the title is missing, so
// callers should check the name, not the pointer. The counts come from SeriesCount and
// EpisodeCount alone, without the alternative names that ReadBrandDetails tries.
std::shared_ptr<BrandModel> VelmoraAtomFeedHelper::ExtractBrandFromBrandFeedHeader(
    const XmlElement& feedNode) {
    auto brand = std::make_shared<BrandModel>();
    const ChildIndex feed(feedNode);
    brand->SetName(feed.Value(AtomNs, kTitle));
    brand->SetSummary(feed.Value(AtomNs, u"subtitle"));
    brand->SetImageLink(ToAbsoluteUri(feed.Value(AtomNs, u"logo")));
    const QList<XmlElement> links = feed.All(AtomNs, u"link");
    brand->SetBrandLink(LinkHref(FirstLinkWith(links, u"rel"_s, u"self")));
    brand->SetEpisodesLink(LinkHref(FirstLinkWith(links, kTitle.toString(), kRewinda)));
    brand->SetNewEpisodesSinceFavourited(ProgIds(links));
    brand->SetExpired(ToBoolean(Dc(feed, u"relation.Expired")).value_or(false));
    brand->SetBrandWebSafeTitle(Dc(feed, u"relation.BrandWebSafeTitle"));
    brand->SetProgrammeType(BrandHubJsonHelper::ParseProgrammeType(Dc(feed, u"relation.ProgrammeType")));
    brand->SetSeriesCount(ToInt32(Dc(feed, u"relation.SeriesCount")).value_or(0));
    brand->SetEpisodeCount(ToInt32(Dc(feed, u"relation.EpisodeCount")).value_or(0));
    brand->SetSeriesEpisodeCounts(Dc(feed, u"relation.SeriesEpisodeCounts"));
    brand->SetPresentationBrand(Dc(feed, u"relation.presentationBrand"));
    return brand;
}

void VelmoraAtomFeedHelper::ExtractBrandAndEpisodes(const XmlDocument& doc, const IUriEncoder& uriEncoder,
                                                    const BrandAndEpisodesCallback& callback) {
    const XmlElement root = doc.documentElement();
    // Both arguments are built from the same root, and C++ does not fix which comes first; neither
    // reader depends on the other's result.
    callback(ExtractBrandFromBrandEpisodesFeedHeader(root),
             ExtractEpisodesFromFeedNode(root, uriEncoder, false));
}

// This header belongs to the episodes feed, so the link roles shift: "self" is the episodes
// address and "up" leads to the brand. In ExtractBrandFromBrandFeedHeader "self" is the brand and
// the episodes link is found by its title. Counts, expiry and favourite ids are not read here.
std::shared_ptr<BrandModel> VelmoraAtomFeedHelper::ExtractBrandFromBrandEpisodesFeedHeader(
    const XmlElement& feedNode) {
    auto brand = std::make_shared<BrandModel>();
    const ChildIndex feed(feedNode);
    brand->SetName(feed.Value(AtomNs, kTitle));
    brand->SetSummary(feed.Value(AtomNs, u"subtitle"));
    brand->SetImageLink(ToAbsoluteUri(feed.Value(AtomNs, u"logo")));
    const QList<XmlElement> links = feed.All(AtomNs, u"link");
    brand->SetBrandLink(LinkHref(FirstLinkWith(links, u"rel"_s, u"up")));
    brand->SetEpisodesLink(LinkHref(FirstLinkWith(links, u"rel"_s, u"self")));
    brand->SetPresentationBrand(Dc(feed, u"relation.presentationBrand"));
    brand->SetProgrammeType(BrandHubJsonHelper::ParseProgrammeType(Dc(feed, u"relation.ProgrammeType")));
    return brand;
}

// Looks up a single child directly, so a caller can learn an entry's type without building an
// index or a model.
ProgrammeTypeEnum VelmoraAtomFeedHelper::ExtractBrandProgrammeType(const XmlElement& entryNode) {
    return BrandHubJsonHelper::ParseProgrammeType(
        FirstChild(entryNode, DcNs, u"relation.ProgrammeType").text());
}

// Writes `result` only on success. ReadAvailability and ParsedUtcOrMin depend on this, as they
// ignore the return value and use whatever the variable holds afterwards.
bool VelmoraAtomFeedHelper::TryParseUtc(const QString& s, DateTime& result) {
    const std::optional<DateTime> parsed = DateTime::TryParse(QStringView(s).trimmed());
    if (!parsed) {
        return false;
    }
    const DateTime universal = parsed->Kind() == DateTimeKind::Utc ? *parsed : parsed->ToUniversalTime();
    // Marks the value as UTC whichever branch produced it, so later code does not convert it a
    // second time.
    result = DateTime::SpecifyKind(universal, DateTimeKind::Utc);
    return true;
}

// The height comes before the width here, the same order that ThumbnailUri::Sized takes.
QUrl VelmoraAtomFeedHelper::GetThumbUri(const QString& thumbUrl, int height, int width) {
    return ThumbnailUri(thumbUrl).Sized(height, width);
}

QUrl VelmoraAtomFeedHelper::GetAttributeAsUri(const XmlElement& element, const QString& attributeName) {
    return CmsExtensions::GetAttributeAsUri(element, attributeName);
}

// Reads the attribute as an absolute address and appends each pair to its query. A missing,
// relative or malformed address comes back empty, and the pairs are then ignored.
QUrl CmsExtensions::GetAttributeAsUri(const XmlElement& parentElement, const QString& attributeName,
                                      const QStringList& queryPairs) {
    const QString value = Attribute(parentElement, attributeName);
    if (value.isEmpty()) {
        return {};
    }
    const QUrl url = ToAbsoluteUri(value);
    if (url.isEmpty() || queryPairs.isEmpty()) {
        return url;
    }
    QString text = url.toString(QUrl::FullyEncoded);
    bool hasQuery = url.hasQuery();
    for (const QString& pair : queryPairs) {
        // The first pair opens the query when there is none: "p" with "a=1" and "b=2" becomes
        // "p?a=1&b=2", while "p?x=1" becomes "p?x=1&a=1&b=2". Pairs go in as given, so the caller
        // must already have encoded them.
        text += (hasQuery ? u'&' : u'?') + pair;
        hasQuery = true;
    }
    return QUrl(text);
}

QString VelmoraAtomFeedHelperExtensions::ConvertToWebSafeProgrammeId(const QString& programmeId) {
    if (programmeId.isEmpty()) {
        return programmeId;
    }
    // QString::replace changes the string in place, so it works on a copy of the const argument.
    // "12345/001" becomes "12345-001", which fits into one path segment.
    return QString(programmeId).replace(u'/', u'-');
}

}  // namespace rewinda::data
