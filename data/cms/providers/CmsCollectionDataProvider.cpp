#include "data/cms/providers/CmsCollectionDataProvider.h"

#include "data/cms/feeds/VelmoraServiceUriHelper.h"
#include "data/cms/parser/FeedXml.h"

namespace rewinda::data {

using namespace Qt::StringLiterals;
using namespace feed_xml;

namespace {

// The resource type when it is present and not empty.
QString ResourceType(const ChildIndex& entry) {
    return entry.Value(DcNs, u"relation.resourceType");
}

struct Thumbnail {
    QUrl link;
    // Null when the thumbnail has no url attribute.
    QString url;
};

Thumbnail FirstThumbnail(const XmlElement& entry) {
    XmlElement thumbnail = FirstDescendant(entry, MediaNs, u"thumbnail");
    if (thumbnail.isNull()) {
        return {};
    }
    return {CmsExtensions::GetAttributeAsUri(thumbnail, u"url"_s), thumbnail.attribute(u"url")};
}

}  // namespace

void CmsCollectionDataProvider::GetAll(CollectionsCallback callback, ErrorCallback onErrorContinueAt) {
    Fetch(VelmoraServiceUriHelper::CollectionsUri(), {true, true, std::move(onErrorContinueAt)},
          &ExtractCollections,
          [callback = std::move(callback)](const CollectionList& collections) { callback(collections); });
}

void CmsCollectionDataProvider::GetAllFlattened(CollectionsFlattenedCallback callback) {
    Fetch(VelmoraServiceUriHelper::CollectionsFlattenedUri(), {false, true, {}}, &ExtractCollectionsFlattened,
          [callback = std::move(callback)](const CollectionFlattenedList& entries) { callback(entries); });
}

void CmsCollectionDataProvider::GetContent(const std::shared_ptr<CollectionModel>& collection,
                                           ContentCallback callback, ErrorCallback onErrorContinueAt) {
    if (!collection) {
        throw ArgumentNullException(u"collection"_s);
    }
    Fetch(
        collection->BrandsLink(), {true, true, std::move(onErrorContinueAt)},
        [encoder = UriEncoder()](const XmlDocument& doc) { return ExtractCollectionBrands(doc, *encoder); },
        [callback = std::move(callback)](const ContentList& content) { callback(content); });
}

CollectionList CmsCollectionDataProvider::ExtractCollections(const XmlDocument& doc) {
    CollectionList collections;
    ForEachEntry(RequireFeedRoot(doc), [&](const XmlElement& element) {
        const ChildIndex entry(element);
        const QString id = entry.Value(AtomNs, u"id");
        const QString title = entry.Value(AtomNs, u"title");
        if (ResourceType(entry) != u"COLLECTION" || id.isNull() || title.isNull()) {
            return;
        }
        const XmlElement link = entry.First(AtomNs, u"link");
        const QString href = Attribute(link, u"href"_s);
        const QUrl brandsLink = ToAbsoluteUri(href);
        // A collection whose feed cannot be fetched is left out rather than failing every other one.
        if (brandsLink.isEmpty()) {
            return;
        }
        auto collection = std::make_shared<CollectionModel>();
        collection->SetId(id);
        collection->SetName(title);
        collection->SetSummary(entry.Value(DcNs, u"relation.Synopsis"));
        collection->SetProgrammeCount(
            ToInt32(entry.Value(DcNs, u"relation.RewindaProgrammeCount")).value_or(0));
        const Thumbnail thumbnail = FirstThumbnail(element);
        collection->SetImageLink(thumbnail.link);
        collection->SetImageLink232x412(VelmoraAtomFeedHelper::GetThumbUri(thumbnail.url, 232, 412));
        collection->SetImageLink279x496(VelmoraAtomFeedHelper::GetThumbUri(thumbnail.url, 279, 496));
        collection->SetImageLink352x625(VelmoraAtomFeedHelper::GetThumbUri(thumbnail.url, 352, 625));
        collection->SetBrandsLink(brandsLink);
        collection->SetWebSafeName(ParseOutWebSafeName(href));
        collections.append(std::move(collection));
    });
    return collections;
}

CollectionFlattenedList CmsCollectionDataProvider::ExtractCollectionsFlattened(const XmlDocument& doc) {
    CollectionFlattenedList entries;
    ForEachEntry(RequireFeedRoot(doc), [&](const XmlElement& element) {
        const ChildIndex entry(element);
        const QString id = entry.Value(AtomNs, u"id");
        const QString title = entry.Value(AtomNs, u"title");
        if (ResourceType(entry) != u"EPISODE" || id.isNull() || title.isNull()) {
            return;
        }
        auto flattened = std::make_shared<CollectionFlattenedModel>();
        flattened->SetId(id);
        flattened->SetName(title);
        flattened->SetBrandTitle(entry.Value(DcNs, u"relation.BrandTitle"));
        const Thumbnail thumbnail = FirstThumbnail(element);
        flattened->SetImageLink(thumbnail.link);
        flattened->SetImageLink232x412(VelmoraAtomFeedHelper::GetThumbUri(thumbnail.url, 232, 412));
        flattened->SetParentCollectionId(entry.Value(DcNs, u"relation.ParentCollectionId"));
        entries.append(std::move(flattened));
    });
    return entries;
}

ContentList CmsCollectionDataProvider::ExtractCollectionBrands(const XmlDocument& doc,
                                                               const IUriEncoder& uriEncoder) {
    ContentList content;
    ForEachEntry(RequireFeedRoot(doc), [&](const XmlElement& element) {
        const QString type = FirstChild(element, DcNs, u"relation.resourceType").text();
        if (type == u"BRAND") {
            VelmoraAtomFeedHelper::ExtractBrands(content, element);
        } else if (type == u"EPISODE") {
            if (auto episode = VelmoraAtomFeedHelper::ExtractEpisodeEntry(element, uriEncoder, false)) {
                content.append(std::move(episode));
            }
        }
    });
    return content;
}

QString CmsCollectionDataProvider::ParseOutWebSafeName(const QString& brandsLinkUrl) {
    if (brandsLinkUrl.isEmpty()) {
        return {};
    }
    const QString lower = brandsLinkUrl.toLower();
    constexpr QStringView head = u"/pmlsd/collections/";
    const qsizetype start = lower.indexOf(head);
    const qsizetype end = lower.indexOf(u"/rewinda.atom");
    if (start < 0 || end < 0 || end < start + head.size()) {
        return {};
    }
    return lower.mid(start + head.size(), end - start - head.size());
}

}  // namespace rewinda::data
