/*
 * Defines the record for one sign-in report, with its text values and the actions that happened
 * together.
 */
#pragma once

#include "analytics/ContextData.h"

namespace rewinda::analytics {

// An action added here needs its own case in SignInContextDataActionToKey.
enum class SignInContextDataAction {
    SignIn = 0,
    Logout = 1,
    Prompt = 2,
    MyListPrompt = 3,
    GeneralInteraction = 4
};

class SignInContextData : public ContextData {
public:
    static QString SignInContextDataActionToKey(SignInContextDataAction action);

    ContextDictionary ToDictionary() const override;

    REWINDA_CONTEXT_TEXT(MainAppSection);
    REWINDA_CONTEXT_TEXT(KeyDmfActions);
    REWINDA_CONTEXT_TEXT(GeneralInteractionType);

public:
    // Gives direct access to the list, so callers can append; the tracking service adds the main
    // action after those already present.
    QList<SignInContextDataAction>& Actions() { return _actions; }
    const QList<SignInContextDataAction>& Actions() const { return _actions; }

private:
    QList<SignInContextDataAction> _actions;
};

}  // namespace rewinda::analytics
