/*
 * Flattens a sign-in record into the key and value pairs sent to analytics: the base entries
 * first, then the sign-in values and the action keys.
 */
#include "analytics/SignInContextData.h"

namespace rewinda::analytics {

// Used both for the keys inside the dictionary and for the name of the action itself, so changing
// a key here changes both. MyListPrompt has its own key, which keeps it apart from the ordinary
// prompt.
QString SignInContextData::SignInContextDataActionToKey(SignInContextDataAction action) {
    switch (action) {
        case SignInContextDataAction::SignIn:
            return QStringLiteral("tavio.action.successful_sign_in");
        case SignInContextDataAction::Logout:
            return QStringLiteral("tavio.action.logout");
        case SignInContextDataAction::Prompt:
            return QStringLiteral("tavio.action.prompt");
        case SignInContextDataAction::MyListPrompt:
            return QStringLiteral("tavio.action.my_list:prompt");
        case SignInContextDataAction::GeneralInteraction:
            return QStringLiteral("tavio.action.general_interaction");
    }
    // Only a value outside the enum gets here, as every named action returns above.
    return {};
}

ContextDictionary SignInContextData::ToDictionary() const {
    auto dictionary = ContextData::ToDictionary();
    AddIfPresent(dictionary, QStringLiteral("tavio.main_app_section"), MainAppSection());
    AddIfPresent(dictionary, QStringLiteral("tavio.key_dmf_actions"), KeyDmfActions());
    AddIfPresent(dictionary, QStringLiteral("tavio.general_interaction_type"), GeneralInteractionType());
    AddActionKeys(dictionary, _actions, &SignInContextDataActionToKey);
    return dictionary;
}

}  // namespace rewinda::analytics
