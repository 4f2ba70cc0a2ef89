/*
 * Opens web addresses through the system launcher and reports the outcome through the completion
 * instead of throwing.
 */
#include "shell/services/BrowserLauncher.h"

#include "data/foundation/Ensure.h"

namespace rewinda::shell {

BrowserLauncher::BrowserLauncher(std::shared_ptr<platform::system::Launcher> launcher)
    : _launcher(std::move(launcher)) {
    data::Ensure::NotNull(QStringLiteral("launcher"), _launcher);
}

void BrowserLauncher::LaunchUriAsync(const QUrl& uri, Completion completion) {
    data::Error error;
    // The address is checked first, so a refused one never reaches the launcher.
    if (!platform::system::DesktopLauncher::IsLaunchable(uri)) {
        error = data::MakeError<data::ArgumentException>(QStringLiteral("Only web addresses can be opened."),
                                                         QStringLiteral("uri"));
    } else if (!_launcher->LaunchUri(uri)) {
        error = data::MakeError<data::InvalidOperationException>(
            QStringLiteral("The address could not be opened."));
    }
    // Runs before LaunchUriAsync returns, with the error still null on success.
    if (completion) {
        completion(error);
    }
}

}  // namespace rewinda::shell
