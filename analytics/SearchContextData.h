/*
 * Defines the record for one search report: text values plus a list of actions, which ToDictionary
 * flattens together with the base values.
 */
#pragma once

#include "analytics/ContextData.h"

namespace rewinda::analytics {

// A new action also needs a case in SearchContextDataActionToKey, or its key comes back empty.
enum class SearchContextDataAction {
    GeneralInteraction = 0,
    SuccessfulSearchNew = 1,
    UnsuccessfulSearchNew = 2
};

class SearchContextData : public ContextData {
public:
    static QString SearchContextDataActionToKey(SearchContextDataAction action);

    ContextDictionary ToDictionary() const override;

    REWINDA_CONTEXT_TEXT(MainAppSection);
    REWINDA_CONTEXT_TEXT(GeneralInteractionType);
    // Held as text, so a count of zero is "0" and differs from a value that was not set.
    REWINDA_CONTEXT_TEXT(SearchNumberOfResults);
    REWINDA_CONTEXT_TEXT(SearchTerm);
    REWINDA_CONTEXT_TEXT(SearchClickedResult);

public:
    QList<SearchContextDataAction>& Actions() { return _actions; }
    const QList<SearchContextDataAction>& Actions() const { return _actions; }

private:
    QList<SearchContextDataAction> _actions;
};

}  // namespace rewinda::analytics
