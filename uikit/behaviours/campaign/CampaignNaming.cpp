/*
 * Maps a slice to the label used in campaign values. SliceName tests the collection template first
 * and the slice type second, and only a collection's title passes through ApplyTextRules.
 */
#include "uikit/behaviours/campaign/CampaignNaming.h"

#include "uikit/behaviours/campaign/ICampaignTextRules.h"

#include "data/foundation/IoC.h"
#include "data/gateway/CollectionPropertiesModel.h"
#include "data/gateway/SliceModel.h"
#include "uikit/converters/ConverterInputs.h"

namespace rewinda::uikit {

std::optional<QString> CampaignNaming::SliceName(const data::SliceModel& slice, Use use) {
    const auto properties = slice.CollectionProperties();
    const QString templateName = properties ? properties->Template() : QString();
    const QString type = slice.Type();
    // The template outranks the type: a COLLECTION slice with template HERO is labelled hero, not
    // by its title.
    if (properties && templateName == u"HERO") {
        return QStringLiteral("hero");
    }
    if (properties && templateName == u"BOXSET") {
        return QStringLiteral("box_sets");
    }
    if (type == u"MOST_POPULAR") {
        return QStringLiteral("most_popular");
    }
    if (type == u"RECOMMENDATIONS") {
        return QStringLiteral("recommendations");
    }
    if (type == u"CONTINUE_WATCHING") {
        return QStringLiteral("continue_watching");
    }
    if (type == u"MYLIST") {
        if (use == Use::ItemButton) {
            return QStringLiteral("my_list");
        }
        return std::nullopt;
    }
    if (type == u"COLLECTION") {
        return QStringLiteral("collection_%1").arg(ApplyTextRules(slice.Title()));
    }
    // Types not listed above have no label, and the campaign behaviours then send nothing.
    return std::nullopt;
}

QString CampaignNaming::ApplyTextRules(const QString& text) {
    std::shared_ptr<ICampaignTextRules> rules;
    // A standard exception from the container counts as having no rules, so a click still gets a
    // label: Top Picks then becomes top picks.
    try {
        rules = data::IoC::Get<ICampaignTextRules>();
    } catch (const std::exception&) {
        rules = nullptr;
    }
    return rules ? rules->Apply(text) : text.toLower();
}

data::SliceModel* CampaignNaming::SliceOf(const QVariant& value) {
    return converters::RecordOf<data::SliceModel>(value);
}

}  // namespace rewinda::uikit
