/*
 * Defines the category objects declared in the header, each bound to a dotted name that Qt filter
 * rules can match, as in "rewinda.net.debug=false".
 */
#include "data/foundation/LogCategories.h"

namespace rewinda::data {

Q_LOGGING_CATEGORY(lcApp, "rewinda.app")
Q_LOGGING_CATEGORY(lcNet, "rewinda.net")
Q_LOGGING_CATEGORY(lcAuth, "rewinda.auth")
Q_LOGGING_CATEGORY(lcConfig, "rewinda.config")
Q_LOGGING_CATEGORY(lcStorage, "rewinda.storage")
Q_LOGGING_CATEGORY(lcNavigation, "rewinda.navigation")
Q_LOGGING_CATEGORY(lcPlayer, "rewinda.player")
Q_LOGGING_CATEGORY(lcAds, "rewinda.ads")
Q_LOGGING_CATEGORY(lcAnalytics, "rewinda.analytics")
Q_LOGGING_CATEGORY(lcUi, "rewinda.ui")

}  // namespace rewinda::data
