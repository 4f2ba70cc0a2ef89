/*
 * Renders brands and episodes as Atom XML. Feed writes the document frame and calls back into a
 * body function, which adds the header and entries through the same writer. The base URL,
 * environment and time are fixed at construction, so links, expiry flags and counts within one
 * document agree with each other. The entry writers assume an open feed element and close every
 * element they open.
 */
#include "CatalogueAtom.h"

#include <QUrl>

#include <algorithm>

namespace rewinda::stub {

using namespace Qt::StringLiterals;

namespace {

// The writer matches these URIs against the prefixes declared in Feed, so the same constants must
// be used for declaring and for writing elements.
const QString kAtom = u"http://www.w3.org/2005/Atom"_s;
const QString kDc = u"http://purl.org/dc/elements/1.1/"_s;
const QString kDcterms = u"http://purl.org/dc/terms"_s;
const QString kMedia = u"http://search.yahoo.com/mrss/"_s;

// Reserved characters are escaped too: a slash becomes %2F, so an encoded id remains a single path
// segment.
QString Encoded(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// Minutes are not split into hours and seconds are padded to two digits: 3725 gives 62:05.
QString Minutes(int seconds) {
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

CatalogueAtom::CatalogueAtom(QString baseUrl, QString environment, QDateTime now)
    : _baseUrl(std::move(baseUrl)), _environment(std::move(environment)), _now(std::move(now)) {}

QString CatalogueAtom::BrandFeedUrl(const Brand& brand) const {
    return Root() + Encoded(brand.webSafeTitle) + u".atom"_s;
}

QString CatalogueAtom::EpisodesFeedUrl(const Brand& brand) const {
    return Root() + Encoded(brand.webSafeTitle) + u"/rewinda.atom"_s;
}

// Points at the route served by the AssetInfo service. The environment placed in the path decides
// which key that service uses for the stream token.
QString CatalogueAtom::AssetInfoUrl(const Episode& episode) const {
    return _baseUrl + u"/ais/"_s + _environment + u"/"_s + Encoded(episode.WebSafeProgrammeId());
}

QString CatalogueAtom::ImageUrl(const QString& image) const {
    return _baseUrl + u"/images/1920x1080/"_s + image;
}

// Converting to UTC first makes the text end in Z, for example 2016-05-01T21:00:00Z.
QString CatalogueAtom::Iso(const QDateTime& time) {
    return time.toUTC().toString(Qt::ISODate);
}

// The field name becomes part of the element name, giving dc:relation.ProgrammeId and the like, so
// it must be valid inside an XML name.
void CatalogueAtom::Relation(QXmlStreamWriter& xml, const QString& field, const QString& value) {
    xml.writeTextElement(kDc, u"relation."_s + field, value);
}

// The element stays open for attributes until the next item is written, so all attributes must be
// added here, straight after it.
void CatalogueAtom::Link(QXmlStreamWriter& xml, const QString& rel, const QString& href,
                         const QString& title) {
    xml.writeEmptyElement(kAtom, u"link"_s);
    xml.writeAttribute(u"rel"_s, rel);
    if (!title.isEmpty()) {
        xml.writeAttribute(u"title"_s, title);
    }
    xml.writeAttribute(u"href"_s, href);
}

// The body runs inside the open feed element and must leave its own elements balanced; otherwise
// the end call after it would close one of those instead of the feed.
QByteArray CatalogueAtom::Feed(const QString& title, const QString& selfUrl,
                               const std::function<void(QXmlStreamWriter&)>& body) const {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // Namespaces written before the first start element are declared on that element. Declaring
    // them later would leave the writer to invent prefixes or repeat declarations on the entries.
    xml.writeNamespace(kDc, u"dc"_s);
    xml.writeNamespace(kDcterms, u"dcterms"_s);
    xml.writeNamespace(kMedia, u"media"_s);
    xml.writeDefaultNamespace(kAtom);
    xml.writeStartElement(kAtom, u"feed"_s);
    xml.writeTextElement(kAtom, u"title"_s, title);
    xml.writeTextElement(kAtom, u"id"_s, selfUrl);
    xml.writeTextElement(kAtom, u"updated"_s, Iso(_now));
    Link(xml, u"self"_s, selfUrl);
    body(xml);
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

// The episode must have its brand set and be the very object stored in that brand, not a copy.
void CatalogueAtom::WriteEpisodeEntry(QXmlStreamWriter& xml, const Episode& episode,
                                      bool withResourceType) const {
    const Brand& brand = *episode.brand;
    int seriesNumber = 0;
    for (const Series& series : brand.series) {
        for (const Episode& one : series.episodes) {
            // Episodes do not carry their series number here, so it is found by comparing
            // addresses. If nothing matches, the number stays 0.
            if (&one == &episode) {
                seriesNumber = series.number;
            }
        }
    }
    xml.writeStartElement(kAtom, u"entry"_s);
    xml.writeTextElement(kAtom, u"title"_s, episode.title);
    // The last two segments are the programme and the episode; the client decodes the id once.
    xml.writeTextElement(
        kAtom, u"id"_s,
        u"tag:rewinda.stub,2016:programmes/"_s + brand.webSafeTitle + u"/"_s + Encoded(episode.WebSafeProgrammeId()));
    xml.writeTextElement(kAtom, u"summary"_s, episode.summary);
    if (withResourceType) {
        Relation(xml, u"resourceType"_s, u"EPISODE"_s);
    }
    Relation(xml, u"ShortSynopsis"_s, episode.shortSummary);
    Relation(xml, u"SeriesNumber"_s, QString::number(seriesNumber));
    Relation(xml, u"EpisodeNumber"_s, QString::number(episode.episodeNumber));
    Relation(xml, u"BrandTitle"_s, brand.title);
    Relation(xml, u"ProgrammeType"_s, brand.programmeType);
    // Only the flag or a passed end date counts, so an episode whose window has not opened yet
    // reports false.
    Relation(xml, u"Expired"_s,
             episode.expired || episode.AvailableUntilAt(_now) <= _now ? u"true"_s : u"false"_s);
    Relation(xml, u"ProgrammeId"_s, episode.programmeId);
    Relation(xml, u"Premiere"_s, episode.premiere ? u"true"_s : u"false"_s);
    // The window is packed into one text of the form start=...; end=...; scheme=W3C-DTF, with both
    // times in UTC.
    xml.writeTextElement(kDcterms, u"available"_s,
                         u"start="_s + Iso(episode.AvailableFromAt(_now)) + u"; end="_s +
                             Iso(episode.AvailableUntilAt(_now)) + u"; scheme=W3C-DTF"_s);
    xml.writeTextElement(kDc, u"date.TXDate"_s, Iso(episode.TransmittedAt(_now)));
    Relation(xml, u"requestType"_s, episode.requestType);
    Relation(xml, u"TXChannel"_s, episode.channel);
    // A rating of 0 or less is treated as no rating and the element is omitted.
    if (episode.ageRating > 0) {
        Relation(xml, u"AgeRating"_s, QString::number(episode.ageRating));
    }
    // Guidance is omitted only when null, whereas the compliance text below is also omitted when
    // empty.
    if (!episode.guidance.isNull()) {
        Relation(xml, u"Guidance"_s, episode.guidance);
    }
    if (!episode.complianceText.isEmpty()) {
        Relation(xml, u"complianceText"_s, episode.complianceText);
    }
    Relation(xml, u"Duration"_s, Minutes(episode.durationSeconds));
    xml.writeStartElement(kMedia, u"group"_s);
    xml.writeEmptyElement(kMedia, u"thumbnail"_s);
    xml.writeAttribute(u"url"_s, ImageUrl(episode.image));
    // The player link depends on the media link alone, not on the dates, so an expired episode can
    // still carry one; the asset information service then answers with its error report.
    if (episode.HasMediaLink()) {
        xml.writeEmptyElement(kMedia, u"player"_s);
        xml.writeAttribute(u"url"_s, AssetInfoUrl(episode));
    }
    xml.writeEndElement();
    xml.writeEndElement();
}

// The expiry flag, counts and date all come from the episodes available at the fixed time, so a
// brand with none is still listed, but as expired.
void CatalogueAtom::WriteBrandEntry(QXmlStreamWriter& xml, const Brand& brand, bool withResourceType) const {
    const auto available = brand.AvailableEpisodes(_now);
    xml.writeStartElement(kAtom, u"entry"_s);
    xml.writeTextElement(kAtom, u"title"_s, brand.title);
    xml.writeTextElement(kAtom, u"id"_s, BrandFeedUrl(brand));
    xml.writeTextElement(kAtom, u"summary"_s, brand.summary);
    if (withResourceType) {
        Relation(xml, u"resourceType"_s, u"BRAND"_s);
    }
    Relation(xml, u"ShortSynopsis"_s, brand.shortSummary);
    Relation(xml, u"sortLetter"_s, brand.sortLetter);
    xml.writeStartElement(kMedia, u"group"_s);
    xml.writeEmptyElement(kMedia, u"thumbnail"_s);
    xml.writeAttribute(u"url"_s, ImageUrl(brand.image));
    xml.writeEndElement();
    Link(xml, u"self"_s, BrandFeedUrl(brand));
    // Unlike the brand's own header, an entry links to the episode feed only when that feed would
    // have something available.
    if (!available.empty()) {
        Link(xml, u"related"_s, EpisodesFeedUrl(brand), u"Rewinda"_s);
    }
    Relation(xml, u"Expired"_s, available.empty() ? u"true"_s : u"false"_s);
    Relation(xml, u"BrandWebSafeTitle"_s, brand.webSafeTitle);
    Relation(xml, u"ProgrammeType"_s, brand.programmeType);
    QStringList counts;
    int seriesWithEpisodes = 0;
    for (const Series& series : brand.series) {
        // Counts the available episodes that belong to this series, matching by address. Six in
        // series 1, none in series 2 and two in series 3 give the text 1:6,3:2, a SeriesCount of 2
        // and an EpisodeCount of 8.
        const auto inSeries = std::count_if(available.begin(), available.end(), [&](const Episode* episode) {
            return std::any_of(series.episodes.begin(), series.episodes.end(),
                               [&](const Episode& one) { return &one == episode; });
        });
        if (inSeries > 0) {
            ++seriesWithEpisodes;
            counts.append(QStringLiteral("%1:%2").arg(series.number).arg(inSeries));
        }
    }
    Relation(xml, u"SeriesCount"_s, QString::number(seriesWithEpisodes));
    Relation(xml, u"EpisodeCount"_s, QString::number(available.size()));
    Relation(xml, u"SeriesEpisodeCounts"_s, counts.join(u','));
    Relation(xml, u"presentationBrand"_s, brand.channel);
    // Starts out invalid, which Qt orders before every valid time, so the first real transmission
    // time replaces it. With no available episodes it stays invalid and no date is written.
    QDateTime latest;
    for (const Episode* episode : available) {
        latest = std::max(latest, episode->TransmittedAt(_now));
    }
    if (latest.isValid()) {
        xml.writeTextElement(kDc, u"date.TXDate"_s, Iso(latest));
    }
    xml.writeEndElement();
}

// Must be called before any entry so that the feed's own elements come first. An episode feed
// links up to the brand, while a brand feed links to the episodes and adds the expiry flag and
// counts.
void CatalogueAtom::WriteBrandHeader(QXmlStreamWriter& xml, const Brand& brand, bool episodeFeed) const {
    xml.writeTextElement(kAtom, u"subtitle"_s, brand.summary);
    xml.writeTextElement(kAtom, u"logo"_s, ImageUrl(brand.image));
    const auto available = brand.AvailableEpisodes(_now);
    if (episodeFeed) {
        Link(xml, u"up"_s, BrandFeedUrl(brand));
    } else {
        Link(xml, u"related"_s, EpisodesFeedUrl(brand), u"Rewinda"_s);
        Relation(xml, u"Expired"_s, available.empty() ? u"true"_s : u"false"_s);
        Relation(xml, u"BrandWebSafeTitle"_s, brand.webSafeTitle);
        // Counts every series of the brand, whereas WriteBrandEntry counts only those with an
        // available episode: three series with one playable give 3 here and 1 there.
        Relation(xml, u"SeriesCount"_s, QString::number(brand.series.size()));
        Relation(xml, u"EpisodeCount"_s, QString::number(available.size()));
    }
    Relation(xml, u"ProgrammeType"_s, brand.programmeType);
    Relation(xml, u"presentationBrand"_s, brand.channel);
}

// Pages start at 1, and lower numbers are treated as 1. With 45 brands and a page size of 20, page
// 3 covers indexes 40 to 44, and page 4 would start at 60 and is empty.
std::vector<const Brand*> CatalogueAtom::Page(const std::vector<const Brand*>& brands, int page,
                                              int pageSize) {
    const std::size_t first = std::size_t(std::max(page - 1, 0)) * std::size_t(pageSize);
    // This check must come before the iterators are formed, since an offset past the end would be
    // invalid.
    if (first >= brands.size()) {
        return {};
    }
    const std::size_t last = std::min(brands.size(), first + std::size_t(pageSize));
    return {brands.begin() + std::ptrdiff_t(first), brands.begin() + std::ptrdiff_t(last)};
}

}  // namespace rewinda::stub
