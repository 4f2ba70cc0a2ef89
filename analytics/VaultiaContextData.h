/*
 * Declares the record that a personal-area report is built from, and the actions such a report can
 * name.
 */
#pragma once

#include "analytics/ContextData.h"

namespace rewinda::analytics {

// A new value needs a case in VaultiaContextDataActionToKey and in
// VaultiaTrackingService::GetGeneralInteractionType, or both give a null string for it.
enum class VaultiaContextDataAction {
    GeneralInteraction = 0,
    HistoryEdit = 1,
    HistoryDelete = 2,
    HistoryClearAll = 3,
    MyListEdit = 4,
    MyListDelete = 5,
    MyListDeleteAll = 6,
    MyListAddSignedIn = 7,
    MyListAddNotSignedIn = 8,
};

class VaultiaContextData : public ContextData {
public:
    static QString VaultiaContextDataActionToKey(VaultiaContextDataAction action);

    ContextDictionary ToDictionary() const override;

    REWINDA_CONTEXT_TEXT(GeneralInteractionType);
    REWINDA_CONTEXT_TEXT(MainAppSection);
    REWINDA_CONTEXT_TEXT(ProgrammeBrand);

public:
    // Gives the list itself, not a copy: callers add actions by appending to it.
    QList<VaultiaContextDataAction>& Actions() { return _actions; }
    const QList<VaultiaContextDataAction>& Actions() const { return _actions; }

private:
    QList<VaultiaContextDataAction> _actions;
};

}  // namespace rewinda::analytics
