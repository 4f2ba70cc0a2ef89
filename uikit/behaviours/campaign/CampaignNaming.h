#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace rewinda::data {
class SliceModel;
}

namespace rewinda::uikit {

// The analytics text rules, which analytics owns; the application binds them in the container so that the
// kit's campaign labels follow the same rules without the kit depending on analytics.
class ICampaignTextRules {
public:
    virtual ~ICampaignTextRules() = default;
    virtual QString Apply(const QString& text) const = 0;
};

class FunctionCampaignTextRules final : public ICampaignTextRules {
public:
    explicit FunctionCampaignTextRules(std::function<QString(const QString&)> rules)
        : _rules(std::move(rules)) {}
    QString Apply(const QString& text) const override { return _rules ? _rules(text) : text; }

private:
    std::function<QString(const QString&)> _rules;
};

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
