/*
 * Reduces the feed to rows and items whose type and template names are on fixed lists.
 * FilterSlices judges a row first and its items second, and the row survives only if an item is
 * left. The row models are shared with the caller, so their item lists change there as well, while
 * the returned list is new.
 */
#include "shell/viewmodels/home/HomepageFeedFilter.h"

#include <QStringList>

namespace rewinda::shell {

namespace {

const QStringList& SupportedSliceTypes() {
    static const QStringList types{QStringLiteral("COLLECTION"), QStringLiteral("MOST_POPULAR"),
                                   QStringLiteral("CONTINUE_WATCHING"), QStringLiteral("RECOMMENDATIONS"),
                                   QStringLiteral("MYLIST")};
    return types;
}

// HomeViewModel picks its hero row by one of these names, so removing "HERO" here would leave the
// page without one.
const QStringList& SupportedSliceTemplates() {
    static const QStringList templates{QStringLiteral("HERO"), QStringLiteral("BOXSET"),
                                       QStringLiteral("LEVEL")};
    return templates;
}

const QStringList& SupportedSliceItemTypes() {
    static const QStringList types{QStringLiteral("brand"), QStringLiteral("episode")};
    return types;
}

}  // namespace

std::optional<HomepageFeedFilter::SliceList> HomepageFeedFilter::FilterSlices(
    const std::optional<SliceList>& slices) {
    if (!slices) {
        return std::nullopt;
    }
    SliceList kept;
    for (const auto& slice : *slices) {
        // The type check has to reject null rows, because the template check lets them pass and
        // the code below dereferences the row.
        if (!IsSupportedSliceType(slice.get()) || !IsSupportedSliceTemplate(slice.get())) {
            continue;
        }
        // A row with items of type "brand", "episode" and "film" keeps the first two if each has
        // its brand or episode. If only the "film" were there, the row would be dropped below.
        slice->SetSliceItems(FilterSliceItems(slice->SliceItems()).value_or(SliceItemList{}));
        if (!slice->SliceItems().isEmpty()) {
            kept.append(slice);
        }
    }
    return kept;
}

std::optional<HomepageFeedFilter::SliceItemList> HomepageFeedFilter::FilterSliceItems(
    const std::optional<SliceItemList>& items) {
    if (!items) {
        return std::nullopt;
    }
    SliceItemList kept;
    for (const auto& item : *items) {
        if (IsSupportedSliceItemType(item.get())) {
            kept.append(item);
        }
    }
    return kept;
}

bool HomepageFeedFilter::IsSupportedSliceType(const data::SliceModel* slice) {
    return slice != nullptr && !slice->Type().isNull() &&
           SupportedSliceTypes().contains(slice->Type(), Qt::CaseSensitive);
}

bool HomepageFeedFilter::IsSupportedSliceTemplate(const data::SliceModel* slice) {
    // Only a null template counts as missing; any other value must be on the list.
    if (slice == nullptr || !slice->CollectionProperties() ||
        slice->CollectionProperties()->Template().isNull()) {
        return true;
    }
    return SupportedSliceTemplates().contains(slice->CollectionProperties()->Template(), Qt::CaseSensitive);
}

bool HomepageFeedFilter::IsSupportedSliceItemType(const data::SliceItemModel* item) {
    if (item == nullptr || item->Type().isNull() || (!item->Brand() && !item->Episode())) {
        return false;
    }
    return SupportedSliceItemTypes().contains(item->Type(), Qt::CaseSensitive);
}

}  // namespace rewinda::shell
