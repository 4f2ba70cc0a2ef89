/*
 * Turns a search record into the flat key and value pairs that are sent to analytics, starting
 * from the base class's entries and adding the search values and one group of action keys.
 */
#include "analytics/SearchContextData.h"

namespace rewinda::analytics {

QString SearchContextData::SearchContextDataActionToKey(SearchContextDataAction action) {
    switch (action) {
        case SearchContextDataAction::GeneralInteraction:
            return QStringLiteral("tavio.action.general_interaction");
        case SearchContextDataAction::SuccessfulSearchNew:
            return QStringLiteral("tavio.action.successful_search_new");
        case SearchContextDataAction::UnsuccessfulSearchNew:
            return QStringLiteral("tavio.action.unsuccessful_search_new");
    }
    // Reached only by a value outside the enum, since the switch covers every named one. Without a
    // default label, compilers can warn when a new action has no key.
    return {};
}

ContextDictionary SearchContextData::ToDictionary() const {
    auto dictionary = ContextData::ToDictionary();
    AddIfPresent(dictionary, QStringLiteral("tavio.main_app_section"), MainAppSection());
    AddIfPresent(dictionary, QStringLiteral("tavio.general_interaction_type"), GeneralInteractionType());
    AddIfPresent(dictionary, QStringLiteral("tavio.search_number_of_results"), SearchNumberOfResults());
    AddIfPresent(dictionary, QStringLiteral("tavio.search_term"), SearchTerm());
    AddIfPresent(dictionary, QStringLiteral("tavio.search_clicked_result"), SearchClickedResult());
    // The static key function is passed as a plain pointer and translates the list, so
    // UnsuccessfulSearchNew becomes tavio.action.unsuccessful_search_new.
    AddActionKeys(dictionary, _actions, &SearchContextDataActionToKey);
    return dictionary;
}

}  // namespace rewinda::analytics
