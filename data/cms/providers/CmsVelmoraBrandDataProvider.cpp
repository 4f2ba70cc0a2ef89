/*
 * Fetches one programme's feed and builds the model from the feed root, without delivering any
 * episodes.
 */
#include "data/cms/providers/CmsVelmoraBrandDataProvider.h"

#include "data/cms/parser/FeedXml.h"

namespace rewinda::data {

void CmsVelmoraBrandDataProvider::GetBrandFromBrandLink(const QUrl& brandLink, BrandCallback callback) {
    Fetch(
        brandLink, {false, true, {}},
        [](const XmlDocument& doc) {
            return VelmoraAtomFeedHelper::ExtractBrandFromBrandFeedHeader(feed_xml::RequireFeedRoot(doc));
        },
        [callback = std::move(callback)](const std::shared_ptr<BrandModel>& brand) { callback(brand); });
}

// The throw happens at the call itself, so the callback never runs.
void CmsVelmoraBrandDataProvider::GetBrand(const QString&, BrandCallback) {
    throw NotImplementedException();
}

}  // namespace rewinda::data
