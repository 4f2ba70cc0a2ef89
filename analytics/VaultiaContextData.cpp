/*
 * Turns a personal-area record into the key and value pairs that are sent with a report.
 * ToDictionary starts from the base class's pairs and adds this record's texts and action keys to
 * them. The key function is also used alone by VaultiaTrackingService::TrackAction, which names
 * the report with it.
 */
#include "analytics/VaultiaContextData.h"

namespace rewinda::analytics {

// The switch has no default, so a compiler that checks enum switches can point out a new action
// without a key. A value outside the enum leaves the switch and gives a null string.
QString VaultiaContextData::VaultiaContextDataActionToKey(VaultiaContextDataAction action) {
    switch (action) {
        case VaultiaContextDataAction::GeneralInteraction:
            return QStringLiteral("tavio.action.general_interaction");
        case VaultiaContextDataAction::HistoryEdit:
            return QStringLiteral("tavio.action.history:edit");
        case VaultiaContextDataAction::HistoryDelete:
            return QStringLiteral("tavio.action.history:delete");
        case VaultiaContextDataAction::HistoryClearAll:
            return QStringLiteral("tavio.action.history:clear_all");
        case VaultiaContextDataAction::MyListEdit:
            return QStringLiteral("tavio.action.my_list:edit");
        case VaultiaContextDataAction::MyListDelete:
            return QStringLiteral("tavio.action.my_list:delete");
        case VaultiaContextDataAction::MyListDeleteAll:
            return QStringLiteral("tavio.action.my_list:delete_all");
        case VaultiaContextDataAction::MyListAddSignedIn:
            return QStringLiteral("tavio.action.my_list:add:signed_in");
        case VaultiaContextDataAction::MyListAddNotSignedIn:
            return QStringLiteral("tavio.action.my_list:add:not_signed_in");
    }
    return {};
}

ContextDictionary VaultiaContextData::ToDictionary() const {
    auto dictionary = ContextData::ToDictionary();
    AddIfPresent(dictionary, QStringLiteral("tavio.general_interaction_type"), GeneralInteractionType());
    AddIfPresent(dictionary, QStringLiteral("tavio.main_app_section"), MainAppSection());
    AddIfPresent(dictionary, QStringLiteral("tavio.programme_brand"), ProgrammeBrand());
    // Passes the key function itself, so that the list is translated by the same mapping that
    // names reports.
    AddActionKeys(dictionary, _actions, &VaultiaContextDataActionToKey);
    return dictionary;
}

}  // namespace rewinda::analytics
