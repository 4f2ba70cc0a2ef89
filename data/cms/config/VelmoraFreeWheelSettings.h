#pragma once

#include <QString>

#include "data/cms/config/QzEnvironment.h"

namespace rewinda::data {

// The ad server's account values per environment: production has its own account, every other
// environment shares the non-production one.
class VelmoraFreeWheelSettings {
public:
    static int GetFwNetworkIdForEnvironment(QzEnvironment environment);
    // The network id in decimal, a colon, then the player profile name.
    static QString GetFwProfileForEnvironment(QzEnvironment environment);
    static QString GetFwSiteSectionIdForEnvironment(QzEnvironment environment);
    static QString GetFwRootSiteSectionIdForEnvironment(QzEnvironment environment);
    static QString GetFwImageProfileForEnvironment(QzEnvironment environment);
};

}  // namespace rewinda::data
