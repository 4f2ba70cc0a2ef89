#pragma once

#include <QList>
#include <memory>
#include <optional>

#include "data/gateway/SliceItemModel.h"
#include "data/gateway/SliceModel.h"

namespace rewinda::shell {

// Drops the home rows and tiles this client cannot show. Names are compared exactly.
class HomepageFeedFilter {
public:
    using SliceList = QList<std::shared_ptr<data::SliceModel>>;
    using SliceItemList = QList<std::shared_ptr<data::SliceItemModel>>;

    // Keeps rows of a supported type and template, with their items filtered in place; rows left
    // without items are dropped. Absent stays absent.
    static std::optional<SliceList> FilterSlices(const std::optional<SliceList>& slices);
    static std::optional<SliceItemList> FilterSliceItems(const std::optional<SliceItemList>& items);

    static bool IsSupportedSliceType(const data::SliceModel* slice);
    // A row without a template passes.
    static bool IsSupportedSliceTemplate(const data::SliceModel* slice);
    // An item needs a supported type and a brand or an episode.
    static bool IsSupportedSliceItemType(const data::SliceItemModel* item);
};

}  // namespace rewinda::shell
