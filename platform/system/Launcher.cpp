/*
 * Passes web addresses to the desktop's URL handler after checking them, and logs each refusal or
 * failure.
 */
#include "platform/system/Launcher.h"

#include <QDesktopServices>
#include <QLoggingCategory>

namespace rewinda::platform::system {

namespace {
Q_LOGGING_CATEGORY(lcLauncher, "rewinda.app")
}

bool DesktopLauncher::IsLaunchable(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.isRelative() && !url.host().isEmpty() &&
           (scheme == u"http" || scheme == u"https");
}

bool DesktopLauncher::LaunchUri(const QUrl& url) {
    // Only the scheme and host: the query may carry identifiers.
    const QString shown =
        url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
    if (!IsLaunchable(url)) {
        qCWarning(lcLauncher).noquote() << "refusing to open" << shown;
        return false;
    }
    // Success means the desktop accepted the request, not that a page loaded.
    if (!QDesktopServices::openUrl(url)) {
        qCWarning(lcLauncher).noquote() << "the desktop could not open" << shown;
        return false;
    }
    return true;
}

}  // namespace rewinda::platform::system
