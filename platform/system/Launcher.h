#pragma once

#include <QUrl>

namespace rewinda::platform::system {

// Opens web pages outside the application.
class Launcher {
public:
    virtual ~Launcher() = default;

    // Opens an absolute http or https URL in the default browser. Anything else is refused and logged,
    // as is a URL the desktop cannot open. Returns whether it was handed over.
    virtual bool LaunchUri(const QUrl& url) = 0;
};

// Launcher through QDesktopServices::openUrl.
class DesktopLauncher final : public Launcher {
public:
    bool LaunchUri(const QUrl& url) override;

    static bool IsLaunchable(const QUrl& url);
};

}  // namespace rewinda::platform::system
