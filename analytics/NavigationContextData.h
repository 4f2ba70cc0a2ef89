#pragma once

#include "analytics/ContextData.h"

namespace rewinda::analytics {

// The pages that page tracking reports.
enum class NavigationTrackingStates {
    Homepage = 0,
    CatchUp = 1,
    Categories = 2,
    Collections = 3,
    AToZ = 4,
    Brand = 5,
    Settings = 6,
    Vaultia = 7,
    Welcome = 8,
    HelpInfo = 9,
    PinSetup = 10,
    ParentalControl = 11,
    Search = 12,
};

class NavigationContextData : public ContextData {
public:
    // The page name of a state; null for a state without one.
    static QString NavigationTrackingStatesToKey(NavigationTrackingStates state);
    // The campaign reported when a landing carries none; null for pages without one.
    static QString NavigationTrackingStatesToInternalCampaign(NavigationTrackingStates state);
    // The channel name of a catch-up channel code (already lower-cased); "unknown" for others.
    static QString ChannelCodeToChannelName(const QString& code);

    ContextDictionary ToDictionary() const override;

    REWINDA_CONTEXT_TEXT(AppSubSection);
    REWINDA_CONTEXT_TEXT(ProgrammeBrand);
    REWINDA_CONTEXT_TEXT(Segments);
};

}  // namespace rewinda::analytics
