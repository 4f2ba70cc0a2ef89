/*
 * Defines the player and advert logging categories and cuts user info, query and fragment from
 * addresses before logging.
 */
#include "platform/media/MediaLog.h"

namespace rewinda::platform::media {

Q_LOGGING_CATEGORY(lcPlayer, "rewinda.player")
Q_LOGGING_CATEGORY(lcAds, "rewinda.ads")

QString LoggableUrl(const QUrl& url) {
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

}  // namespace rewinda::platform::media
