#pragma once

#include <QUrl>

#include <functional>
#include <memory>

#include "data/foundation/Exception.h"
#include "platform/di/Inject.h"
#include "platform/system/Launcher.h"

namespace rewinda::shell {

class IBrowserLauncher {
public:
    using Completion = std::function<void(data::Error)>;
    virtual ~IBrowserLauncher() = default;
    // Opens the address in the system's browser; `completion` gets the failure, or null.
    virtual void LaunchUriAsync(const QUrl& uri, Completion completion = {}) = 0;
};

// Web addresses only (http and https): anything else fails and is never handed to the system.
class BrowserLauncher final : public IBrowserLauncher {
public:
    using Inject = platform::di::Deps<platform::system::Launcher>;
    explicit BrowserLauncher(std::shared_ptr<platform::system::Launcher> launcher);

    void LaunchUriAsync(const QUrl& uri, Completion completion = {}) override;

private:
    std::shared_ptr<platform::system::Launcher> _launcher;
};

}  // namespace rewinda::shell
