#pragma once

#include <QList>
#include <QString>

#include "platform/analytics/ContextDictionary.h"

// Declares one text value of a context-data record: the getter `Name()` and the setter `SetName(v)`.
// A null text is absent and is left out of the dictionary; an empty text is present.
#define REWINDA_CONTEXT_TEXT(Name)         \
public:                                    \
    const QString& Name() const {          \
        return m_##Name;                   \
    }                                      \
    void Set##Name(const QString& value) { \
        m_##Name = value;                  \
    }                                      \
                                           \
private:                                   \
    QString m_##Name

namespace rewinda::analytics {

using platform::analytics::ContextDictionary;

// The values of one report before they become its context data. A record is made for one report,
// filled by one handler and turned into a dictionary once.
class ContextData {
public:
    virtual ~ContextData() = default;

    // The keys of this record and its base, in their fixed order, for every present value.
    virtual ContextDictionary ToDictionary() const;

    REWINDA_CONTEXT_TEXT(Platform);
    REWINDA_CONTEXT_TEXT(OsVersion);
    REWINDA_CONTEXT_TEXT(AppVersionNumber);
    REWINDA_CONTEXT_TEXT(AuthenticationStatus);
    REWINDA_CONTEXT_TEXT(ViewerGuid);
    REWINDA_CONTEXT_TEXT(AdobeAnalyticsVisitorId);
    REWINDA_CONTEXT_TEXT(AppBuildNumber);
    REWINDA_CONTEXT_TEXT(SpecificDeviceName);
    REWINDA_CONTEXT_TEXT(AccessibilitySettings);
    REWINDA_CONTEXT_TEXT(InternalCampaign);
    REWINDA_CONTEXT_TEXT(ExtraInternalCampaign);
    REWINDA_CONTEXT_TEXT(PreviousPageName);

protected:
    static void AddIfPresent(ContextDictionary& dictionary, const QString& key, const QString& value);

    // Each distinct action once, at its first position, as (key, key); actions without a key are skipped.
    template <typename Action, typename ToKey>
    static void AddActionKeys(ContextDictionary& dictionary, const QList<Action>& actions, ToKey toKey) {
        QList<Action> seen;
        for (const Action action : actions) {
            if (seen.contains(action)) {
                continue;
            }
            seen.append(action);
            const QString key = toKey(action);
            if (!key.isNull()) {
                dictionary.Add(key, key);
            }
        }
    }
};

}  // namespace rewinda::analytics
