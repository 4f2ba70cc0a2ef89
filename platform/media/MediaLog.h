#pragma once

#include <QLoggingCategory>
#include <QUrl>

namespace rewinda::platform::media {

Q_DECLARE_LOGGING_CATEGORY(lcPlayer)
Q_DECLARE_LOGGING_CATEGORY(lcAds)

// A media address as logs may show it: scheme, host and path only. The query and fragment carry the
// stream token and ad targeting, which never reach a log.
QString LoggableUrl(const QUrl& url);

}  // namespace rewinda::platform::media
