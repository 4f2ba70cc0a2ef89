/*
 * Fetches the category feed and the paged programme feeds behind it, and turns their entries into
 * models. GetAll delivers categories that each carry a link to their programmes; a caller passes
 * such a link to GetBrands, then the next-page address it gets back, until that is empty. The
 * static extractors do the parsing and keep no state between fetches.
 */
#include "data/cms/providers/CmsGenreDataProvider.h"

#include "data/cms/feeds/VelmoraServiceUriHelper.h"
#include "data/cms/parser/FeedXml.h"

namespace rewinda::data {

using namespace Qt::StringLiterals;
using namespace feed_xml;

namespace {

// The href of the first link titled exactly `title`, relative or absolute; empty when missing or invalid.
QUrl TitledLink(const ChildIndex& entry, QStringView title, const QUrl& feedUrl) {
    // The first link with the right title decides, even when its href is unusable; later links of
    // that title are not tried.
    for (const XmlElement& link : entry.All(AtomNs, u"link")) {
        if (link.hasAttribute(u"title"_s) && link.attribute(u"title"_s) == title) {
            const QUrl href = ToUri(Attribute(link, u"href"_s));
            // An empty QUrl also counts as relative, and resolving it would give the feed's own
            // address, so without the isEmpty test a missing href would look like a working link.
            return href.isRelative() && !href.isEmpty() ? feedUrl.resolved(href) : href;
        }
    }
    return {};
}

}  // namespace

void CmsGenreDataProvider::GetAll(GenresCallback callback, ErrorCallback onErrorContinueAt) {
    const QUrl url = VelmoraServiceUriHelper::GenresUri();
    Fetch(
        url, {true, true, std::move(onErrorContinueAt)},
        [url](const XmlDocument& doc) { return ExtractGenres(doc, url); },
        [callback = std::move(callback)](const GenreList& genres) { callback(genres); });
}

void CmsGenreDataProvider::GetBrands(const QUrl& brandsLink, PagedBrandsCallback callback,
                                     ErrorCallback onErrorContinueAt) {
    Fetch(brandsLink, {true, true, std::move(onErrorContinueAt)}, &ExtractBrands,
          [callback = std::move(callback)](const std::pair<BrandList, QUrl>& page) {
              callback(page.first, page.second);
          });
}

GenreList CmsGenreDataProvider::ExtractGenres(const XmlDocument& doc, const QUrl& feedUrl) {
    GenreList genres;
    ForEachEntry(RequireFeedRoot(doc), [&](const XmlElement& element) {
        const ChildIndex entry(element);
        const QString title = entry.Value(AtomNs, u"title");
        if (title.isNull()) {
            return;
        }
        const QUrl brandsLink = TitledLink(entry, u"Rewinda Programmes by TX Date", feedUrl);
        // The date link is the one a category must have; the popularity link set further down may
        // stay empty.
        if (brandsLink.isEmpty()) {
            return;
        }
        auto genre = std::make_shared<GenreModel>();
        genre->SetName(title);
        genre->SetSummary(entry.Value(AtomNs, u"summary"));
        // An unreadable order is passed on as no value, while an unreadable count becomes 0.
        genre->SetCategoryOrder(ToInt32(entry.Value(DcNs, u"relation.CategoryOrder")));
        genre->SetCount(ToInt32(entry.Value(DcNs, u"relation.RewindaProgrammeCount")).value_or(0));
        genre->SetBrandsLinkByPopularity(TitledLink(entry, u"Rewinda Programmes by Popularity", feedUrl));
        genre->SetBrandsLink(brandsLink);
        genres.append(std::move(genre));
    });
    return genres;
}

std::pair<BrandList, QUrl> CmsGenreDataProvider::ExtractBrands(const XmlDocument& doc) {
    const XmlElement root = RequireFeedRoot(doc);
    ContentList entries;
    ForEachEntry(root,
                 [&](const XmlElement& entry) { VelmoraAtomFeedHelper::ExtractBrands(entries, entry); });
    BrandList brands;
    for (const auto& entry : entries) {
        // The cast is unchecked, so it holds only while the feed helper appends nothing but
        // BrandModel objects here.
        brands.append(std::static_pointer_cast<BrandModel>(entry));
    }
    return {brands, LinkHref(root, u"rel"_s, u"next")};
}

}  // namespace rewinda::data
