#pragma once

#include <QString>

#include <exception>

#include <functional>
#include <memory>
#include <optional>

#include "data/cms/config/IAppService.h"
#include "data/foundation/Exception.h"
#include "data/foundation/IoC.h"

namespace rewinda::platform::logging {
class LogFile;
}

namespace rewinda::shell {

// The start-up sequence: logging, the container, the remote configuration and, on the games console,
// the automatic sign-in with the remembered refresh token. The outcome is published once as
// PlatformInitialisedEvent. UI thread only.
class Initialiser {
public:
    static bool HasDeterminedApiVersion();
    // Absent while start-up is still running.
    static std::optional<bool> ApplicationCanBeUsed();

    // Daily log files in `logFolder` behind Logger, Qt's messages and a fatal entry for an exception
    // that ends the process.
    static void InitLogging(const QString& logFolder);
    static const std::shared_ptr<platform::logging::LogFile>& LogFile();
    // The crash handler's entry: `error` as a fatal entry, flushed before this returns. Also what the
    // process-wide terminate handler writes.
    static void LogUnhandledError(const std::exception_ptr& error);
    // Waits until every entry so far is on disk (before the process ends).
    static void FlushLog();

    // Runs the service registrations, then starts the user-data repository and binds it.
    static void InitIoCAndInitServices(const std::function<void()>& initialiseServiceLocator);

    // Starts `Implementation` (an IAppService) taken from the container and binds `Interface` to that
    // very object, replacing any earlier binding.
    template <typename Interface, typename Implementation>
    static void InitService() {
        auto implementation = data::IoC::Get<Implementation>();
        std::static_pointer_cast<data::IAppService>(implementation)->StartService();
        if (data::IoC::IsRegistered<Interface>()) {
            data::IoC::Unregister<Interface>();
        }
        data::IoC::Register<Interface>(std::static_pointer_cast<Interface>(implementation));
    }

    // Fetches the remote configuration unless the platform client is already initialised.
    static void InitPlatform();
    static void GetConfigCallback();
    static void GetConfigExceptionCallback(const data::Error& exception);
    static void TryAutoSignIn(std::function<void()> completion);

    // Where the console's remembered refresh token is read from; none remembered unless set.
    static void SetRememberedRefreshToken(std::function<QString()> reader);

    // Back to the state at process start (statics absent or false).
    static void Reset();

private:
    static void Publish(bool hasDeterminedApiVersion, bool applicationCanBeUsed);
};

}  // namespace rewinda::shell
