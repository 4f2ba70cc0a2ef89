#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace rewinda::data {
class SliceModel;
}

namespace rewinda::uikit {

// Campaign labels of home-page slices.
class CampaignNaming {
public:
    enum class Use { ItemButton, SeeAll };

    // The slice's label ("hero", "box_sets", "most_popular", ..., "collection_<title>"), or none when the
    // slice has no label for this use (the see-all list gives the viewer's list none).
    static std::optional<QString> SliceName(const data::SliceModel& slice, Use use);
    // The container's text rules; lower-case text when none are bound.
    static QString ApplyTextRules(const QString& text);

    // The slice record behind a view-model property value (an object pointer or a shared pointer).
    static data::SliceModel* SliceOf(const QVariant& value);
};

}  // namespace rewinda::uikit
