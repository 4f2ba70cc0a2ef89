/*
 * Prepares logging, services and platform configuration at startup, and records in process-wide
 * state whether the application can be used. InitPlatform requests the configuration; success
 * leads through an optional automatic sign-in to Publish, while failure is logged and published
 * directly. Publish stores the outcome and then sends it as a message. The services must be
 * registered before InitPlatform, since it and the later steps resolve them from the container.
 */
#include "shell/startup/Initialiser.h"

#include <exception>

#include "data/cms/config/IUwpApplicationConfigurationDataProvider.h"
#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/foundation/DeviceFamily.h"
#include "data/foundation/Logger.h"
#include "data/foundation/net/NetworkCallbacks.h"  // ISignInService.h uses ErrorCallback without it
#include "data/gateway/ISignInService.h"
#include "platform/logging/LogFile.h"
#include "platform/mvvm/Messenger.h"
#include "shell/messages/LifecycleMessages.h"
#include "shell/startup/FileLogRedirector.h"

namespace rewinda::shell {

namespace {

struct State {
    bool hasDeterminedApiVersion = false;
    // Empty until Publish has run, which lets callers tell "not known yet" from "no".
    std::optional<bool> applicationCanBeUsed;
    std::shared_ptr<platform::logging::LogFile> logFile;
    std::function<QString()> refreshToken;
    std::terminate_handler previousTerminate = nullptr;
};

State& Statics() {
    static State state;
    return state;
}

void WriteFatalAndTerminate() {
    auto& state = Statics();
    // Terminate can also be reached with no exception in flight, for example when a joinable
    // std::thread is destroyed; a generic fatal entry is written then.
    if (std::current_exception()) {
        Initialiser::LogUnhandledError(std::current_exception());
    } else if (state.logFile) {
        state.logFile->Write(platform::logging::LogLevel::Fatal, QStringLiteral("App"),
                             QStringLiteral("Unhandled exception"), QStringLiteral("Unhandled exception"));
        state.logFile->Flush();
    }
    // The earlier handler still gets its turn. The abort below covers the case where it returns,
    // since a terminate handler must not return.
    if (state.previousTerminate != nullptr) {
        state.previousTerminate();
    }
    std::abort();
}

}  // namespace

bool Initialiser::HasDeterminedApiVersion() {
    return Statics().hasDeterminedApiVersion;
}

std::optional<bool> Initialiser::ApplicationCanBeUsed() {
    return Statics().applicationCanBeUsed;
}

void Initialiser::InitLogging(const QString& logFolder) {
    auto& state = Statics();
    state.logFile = std::make_shared<platform::logging::LogFile>(logFolder);
    data::Logger::SetLoggingRedirector(std::make_shared<FileLogRedirector>(state.logFile));
    platform::logging::LogFile::InstallQtMessageHandler(state.logFile);
    // The handler is installed once. A second call would get this same handler back as the
    // previous one, and WriteFatalAndTerminate would then call itself without end.
    if (state.previousTerminate == nullptr) {
        state.previousTerminate = std::set_terminate(&WriteFatalAndTerminate);
    }
}

void Initialiser::LogUnhandledError(const std::exception_ptr& error) {
    const auto& logFile = Statics().logFile;
    if (!logFile) {
        return;
    }
    QString text = QStringLiteral("Unhandled exception");
    if (error) {
        // An exception_ptr cannot be inspected directly, so it is rethrown and converted inside
        // the catch block. If the conversion yields nothing, the generic text stays.
        try {
            std::rethrow_exception(error);
        } catch (...) {
            if (const auto exception = data::Exception::FromCurrentException()) {
                text = exception->ToString();
            }
        }
    }
    logFile->Write(platform::logging::LogLevel::Fatal, QStringLiteral("App"),
                   QStringLiteral("Unhandled exception"), text);
    // The process may not survive what comes next.
    logFile->Flush();
}

void Initialiser::FlushLog() {
    if (const auto& logFile = Statics().logFile) {
        logFile->Flush();
    }
}

const std::shared_ptr<platform::logging::LogFile>& Initialiser::LogFile() {
    return Statics().logFile;
}

void Initialiser::InitIoCAndInitServices(const std::function<void()>& initialiseServiceLocator) {
    if (initialiseServiceLocator) {
        initialiseServiceLocator();
    }
}

void Initialiser::InitPlatform() {
    // An already initialised platform ends the call here, without a new request and without
    // publishing another event.
    if (data::VelmoraCmsSettings::PlatformClient()->Initialised()) {
        return;
    }
    data::IoC::Get<data::IUwpApplicationConfigurationDataProvider>()->GetConfiguration(
        [] { GetConfigCallback(); }, [](const data::Error& error) { GetConfigExceptionCallback(error); });
}

void Initialiser::GetConfigCallback() {
    // The success event waits for the sign-in attempt to end, so its receivers see the final
    // sign-in state.
    TryAutoSignIn([] { Publish(true, true); });
}

void Initialiser::GetConfigExceptionCallback(const data::Error& exception) {
    if (exception) {
        data::Logger::Log(exception);
    }
    Publish(false, false);
}

void Initialiser::Publish(bool hasDeterminedApiVersion, bool applicationCanBeUsed) {
    auto& state = Statics();
    // Both statics are set before anyone hears of them.
    state.hasDeterminedApiVersion = hasDeterminedApiVersion;
    state.applicationCanBeUsed = applicationCanBeUsed;
    PlatformInitialisedEvent event;
    event.SetHasDeterminedApiVersion(state.hasDeterminedApiVersion);
    event.SetApplicationCanBeUsed(*state.applicationCanBeUsed);
    data::IoC::Get<platform::mvvm::Messenger>()->Send(event);
}

void Initialiser::TryAutoSignIn(std::function<void()> completion) {
    // Automatic sign-in is limited to Xbox; elsewhere the completion runs at once, before this
    // method returns.
    if (!data::DeviceFamily::Current()->IsXbox()) {
        completion();
        return;
    }
    const auto& reader = Statics().refreshToken;
    // The reader is optional. With no reader, or a token that is empty or all whitespace, startup
    // continues without contacting the sign-in service.
    const QString token = reader ? reader() : QString();
    if (token.trimmed().isEmpty()) {
        completion();
        return;
    }
    // Both callbacks share this one completion and the first to arrive empties it, so a second
    // reply cannot publish the platform event again.
    auto once = std::make_shared<std::function<void()>>(std::move(completion));
    auto finish = [once] {
        if (auto c = std::exchange(*once, nullptr)) {
            c();
        }
    };
    // The outcome does not change the landing: a refused token just means signed out.
    data::IoC::Get<data::ISignInService>()->SignIn(
        token, [finish](const std::shared_ptr<data::UserToken>&) { finish(); },
        [finish](const std::shared_ptr<data::AuthenticationError>&) { finish(); });
}

void Initialiser::SetRememberedRefreshToken(std::function<QString()> reader) {
    // Read when the configuration reply arrives, so it has to be set before then to take part in
    // the automatic sign-in.
    Statics().refreshToken = std::move(reader);
}

// Clears the published outcome alone; the log file, the token reader and the terminate handler
// stay in place.
void Initialiser::Reset() {
    auto& state = Statics();
    state.hasDeterminedApiVersion = false;
    state.applicationCanBeUsed.reset();
}

}  // namespace rewinda::shell
