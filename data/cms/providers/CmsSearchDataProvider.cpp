/*
 * Builds the search address from the given term, fetches the feed and hands over its programmes.
 * The results stay a ContentList, so the cast to BrandModel made by the genre provider is not
 * needed.
 */
#include "data/cms/providers/CmsSearchDataProvider.h"

#include "data/cms/feeds/VelmoraServiceUriHelper.h"
#include "data/cms/parser/FeedXml.h"

namespace rewinda::data {

void CmsSearchDataProvider::GetSearchResults(const QString& searchTerm, ContentCallback callback,
                                             ErrorCallback onErrorContinueAt) {
    // An encoder must be set before the first search, since it is dereferenced here.
    const QUrl url = VelmoraServiceUriHelper::GetSearchUri(UriEncoder()->UrlEncode(searchTerm));
    Fetch(url, {true, true, std::move(onErrorContinueAt)}, &ExtractSearchResults,
          [callback = std::move(callback)](const ContentList& results) { callback(results); });
}

ContentList CmsSearchDataProvider::ExtractSearchResults(const XmlDocument& doc) {
    ContentList results;
    feed_xml::ForEachEntry(feed_xml::RequireFeedRoot(doc), [&](const XmlElement& entry) {
        VelmoraAtomFeedHelper::ExtractBrands(results, entry);
    });
    return results;
}

}  // namespace rewinda::data
