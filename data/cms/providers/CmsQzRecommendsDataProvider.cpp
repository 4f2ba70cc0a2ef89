/*
 * Reads two things from one recommendations feed: the recommended programmes and the client
 * version it states. Each request goes through Fetch with its own extractor, and nothing read for
 * one is kept for the other.
 */
#include "data/cms/providers/CmsQzRecommendsDataProvider.h"

#include "data/cms/feeds/VelmoraServiceUriHelper.h"
#include "data/cms/parser/FeedXml.h"

namespace rewinda::data {

using namespace Qt::StringLiterals;
using namespace feed_xml;

void CmsQzRecommendsDataProvider::GetRecommendedBrands(BrandsCallback callback) {
    Fetch(VelmoraServiceUriHelper::QzRecommendsUri(), {false, true, {}}, &ExtractBrands,
          [callback = std::move(callback)](const BrandList& brands) { callback(brands); });
}

void CmsQzRecommendsDataProvider::GetRecommendedBrandsPlatformClientVersion(VersionCallback callback) {
    // The callback is copied into both lambdas rather than moved, because either the failure path
    // or the success path may need it.
    Fetch(VelmoraServiceUriHelper::QzRecommendsUri(),
          {false, true, [callback](const Error&) { callback(std::nullopt); }}, &ExtractVersionNumber,
          [callback](std::optional<double> version) { callback(version); });
}

BrandList CmsQzRecommendsDataProvider::ExtractBrands(const XmlDocument& doc) {
    ContentList entries;
    ForEachEntry(RequireFeedRoot(doc), [&](const XmlElement& entry) {
        // The match is exact and case-sensitive, so an entry typed "brand" is left out.
        const XmlElement type = FirstChild(entry, DcNs, u"relation.resourceType");
        if (type.isNull() || type.text() == u"BRAND") {
            VelmoraAtomFeedHelper::ExtractBrands(entries, entry);
        }
    });
    BrandList brands;
    for (const auto& entry : entries) {
        brands.append(std::static_pointer_cast<BrandModel>(entry));
    }
    return brands;
}

std::optional<double> CmsQzRecommendsDataProvider::ExtractVersionNumber(const XmlDocument& doc) {
    const XmlElement root = RequireFeedRoot(doc);
    if (root.isNull()) {
        return std::nullopt;
    }
    const XmlElement element = FirstChild(root, DcNs, u"relation.platformClientVersion");
    // A feed without the element counts as version 0.1; no value is kept for a null root here and
    // for the failure path of the fetch.
    if (element.isNull()) {
        return 0.1;
    }
    const std::optional<double> version = ToDouble(element.text());
    if (!version) {
        throw FormatException(u"The platform client version is not a number."_s);
    }
    return version;
}

}  // namespace rewinda::data
