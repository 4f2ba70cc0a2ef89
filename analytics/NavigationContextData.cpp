/*
 * Maps page states and channel codes to the texts that page reports carry, and builds the
 * dictionary of one page report. The three lookups are static and keep no state, so they need no
 * record. NavigationTrackingService takes the page name and the fallback campaign from them, fills
 * a record, and sends the dictionary that the record produces.
 */
#include "analytics/NavigationContextData.h"

namespace rewinda::analytics {

// The literals are the reported values, so renaming an enumerator changes nothing in the reports
// while editing a literal does: Brand goes out as "brand_page". With no default label, a compiler
// that checks enum switches can point at a state added without a case.
QString NavigationContextData::NavigationTrackingStatesToKey(NavigationTrackingStates state) {
    switch (state) {
        case NavigationTrackingStates::Homepage:
            return QStringLiteral("homepage");
        case NavigationTrackingStates::CatchUp:
            return QStringLiteral("catch_up");
        case NavigationTrackingStates::Categories:
            return QStringLiteral("categories");
        case NavigationTrackingStates::Collections:
            return QStringLiteral("collections");
        case NavigationTrackingStates::AToZ:
            return QStringLiteral("a_to_z");
        case NavigationTrackingStates::Brand:
            return QStringLiteral("brand_page");
        case NavigationTrackingStates::Settings:
            return QStringLiteral("settings");
        case NavigationTrackingStates::Vaultia:
            return QStringLiteral("vaultia");
        case NavigationTrackingStates::Welcome:
            return QStringLiteral("welcome_to_rewinda");
        case NavigationTrackingStates::HelpInfo:
            return QStringLiteral("help_info");
        case NavigationTrackingStates::PinSetup:
            return QStringLiteral("pin_setup_confirm");
        case NavigationTrackingStates::ParentalControl:
            return QStringLiteral("parental_control");
        // Search leaves the switch and reaches the null return, as would a value outside the
        // enumeration.
        case NavigationTrackingStates::Search:
            break;
    }
    return {};
}

// These texts cannot be derived from the page names: Collections gives "header_box_sets" here but
// "collections" as its page name. A new header page therefore needs an entry in both switches.
QString NavigationContextData::NavigationTrackingStatesToInternalCampaign(NavigationTrackingStates state) {
    switch (state) {
        case NavigationTrackingStates::Homepage:
            return QStringLiteral("header_homepage");
        case NavigationTrackingStates::CatchUp:
            return QStringLiteral("header_catch_up");
        case NavigationTrackingStates::Categories:
            return QStringLiteral("header_categories");
        case NavigationTrackingStates::Collections:
            return QStringLiteral("header_box_sets");
        case NavigationTrackingStates::AToZ:
            return QStringLiteral("header_az");
        case NavigationTrackingStates::Settings:
            return QStringLiteral("header_settings");
        case NavigationTrackingStates::Vaultia:
            return QStringLiteral("header_vaultia");
        case NavigationTrackingStates::HelpInfo:
            return QStringLiteral("header_help_info");
        case NavigationTrackingStates::Brand:
        case NavigationTrackingStates::Welcome:
        case NavigationTrackingStates::PinSetup:
        case NavigationTrackingStates::ParentalControl:
        case NavigationTrackingStates::Search:
            break;
    }
    return {};
}

// The comparison is exact and case-sensitive, so "SV" would end as "unknown" where "sv" gives
// "sevra". The first four codes serve as their own names.
QString NavigationContextData::ChannelCodeToChannelName(const QString& code) {
    if (code == u"qz" || code == u"ze" || code == u"pv" || code == u"cn") {
        return code;
    }
    if (code == u"sv") {
        return QStringLiteral("sevra");
    }
    if (code == u"tn") {
        return QStringLiteral("tunova");
    }
    if (code == u"all channels") {
        return QStringLiteral("all_channels");
    }
    return QStringLiteral("unknown");
}

ContextDictionary NavigationContextData::ToDictionary() const {
    // The base class entries come first, and the page's own fields are then added to the same
    // dictionary.
    auto dictionary = ContextData::ToDictionary();
    AddIfPresent(dictionary, QStringLiteral("tavio.app_sub_section"), AppSubSection());
    AddIfPresent(dictionary, QStringLiteral("tavio.programme_brand"), ProgrammeBrand());
    AddIfPresent(dictionary, QStringLiteral("tavio.segments"), Segments());
    return dictionary;
}

}  // namespace rewinda::analytics
