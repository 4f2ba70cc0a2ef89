#include "data/gateway/SliceJsonHelper.h"

#include <QJsonArray>

#include "data/foundation/Exception.h"
#include "data/foundation/JsonPath.h"
#include "data/gateway/BrandHubJsonHelper.h"
#include "data/gateway/HelperTools.h"
#include "data/gateway/ImageJsonHelper.h"

namespace rewinda::data {

using H = HelperTools;

std::optional<QList<std::shared_ptr<SliceModel>>> SliceJsonHelper::ExtractSlices(const QJsonObject& json) {
    static const JsonPath firstGroup(u"$..sliceGroups[0]");
    const std::optional<QJsonValue> group = firstGroup.EvaluateFirst(QJsonValue(json));
    if (!group) {
        return std::nullopt;
    }
    const QJsonObject groupObject = H::RequireObject(*group, u"slice group");
    QList<std::shared_ptr<SliceModel>> slices;
    for (const QJsonValue& element : H::RequireArray(H::Key(groupObject, u"slices"), u"slices")) {
        const QJsonObject sliceJson = H::RequireObject(element, u"slice");
        auto slice = std::make_shared<SliceModel>();
        slice->SetTitle(H::ToString(H::Key(sliceJson, u"title")));
        slice->SetSummary(H::ToString(H::Key(sliceJson, u"summary")));
        slice->SetType(H::ToString(H::Key(sliceJson, u"type")));
        slice->SetSliceItems(ExtractSliceItems(sliceJson));
        if (const std::optional<QJsonObject> properties =
                H::ToObject(H::Key(sliceJson, u"collectionProperties"))) {
            auto model = std::make_shared<CollectionPropertiesModel>();
            model->SetTemplate(H::ToString(H::Key(*properties, u"template")));
            const H::Token segment = H::Key(*properties, u"segmentId");
            if (segment && !segment->isNull()) {
                model->SetSegmentId(H::ToInt32(segment));
            }
            slice->SetCollectionProperties(model);
        }
        slices << slice;
    }
    return slices;
}

QList<std::shared_ptr<SliceItemModel>> SliceJsonHelper::ExtractSliceItems(const QJsonObject& sliceJson) {
    QList<std::shared_ptr<SliceItemModel>> items;
    for (const QJsonValue& element : H::RequireArray(H::Key(sliceJson, u"sliceItems"), u"sliceItems")) {
        const QJsonObject itemJson = H::RequireObject(element, u"slice item");
        auto item = std::make_shared<SliceItemModel>();
        item->SetTitle(H::ToString(H::Key(itemJson, u"title")));
        item->SetSecondaryTitle(H::ToString(H::Key(itemJson, u"secondaryTitle")));
        item->SetSummary(H::ToString(H::Key(itemJson, u"summary")));
        item->SetType(H::ToString(H::Key(itemJson, u"type")));
        item->SetTheme(H::ToString(H::Key(itemJson, u"theme")));
        item->SetLabel(H::ToString(H::Key(itemJson, u"label")));
        item->SetCaption(H::ToString(H::Key(itemJson, u"caption")));
        item->SetBrand(BrandHubJsonHelper::ExtractBrandFromBrandJson(H::Key(itemJson, u"brand")));
        item->SetEpisode(BrandHubJsonHelper::ExtractEpisode(H::Key(itemJson, u"episode")));
        item->SetImage(ImageJsonHelper::ExtractImage(H::Key(itemJson, u"image")));
        item->SetNewSeriesAvailable(H::ToBoolean(H::Key(itemJson, u"newSeriesAvailable")));
        if (item->Episode() && item->Brand()) {
            BrandHubJsonHelper::CopyBrandDataToEpisode(item->Episode(), item->Brand()->Title(),
                                                       item->Brand()->BrandWebSafeTitle(),
                                                       item->Brand()->ProgrammeType());
        }
        items << item;
    }
    return items;
}

}  // namespace rewinda::data
