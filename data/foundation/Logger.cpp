/*
 * Forwards messages and errors to one replaceable process-wide sink, while the two Vui calls
 * discard their input.
 */
#include "data/foundation/Logger.h"

#include <mutex>

namespace rewinda::data {

namespace {

// Log is called from any thread, so the sink pointer is swapped and copied under a lock.
std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<ILoggingRedirector>& Sink() {
    static std::shared_ptr<ILoggingRedirector> sink;
    return sink;
}

}  // namespace

std::shared_ptr<ILoggingRedirector> Logger::LoggingRedirector() {
    const std::lock_guard lock(SinkMutex());
    return Sink();
}

void Logger::SetLoggingRedirector(std::shared_ptr<ILoggingRedirector> redirector) {
    const std::lock_guard lock(SinkMutex());
    Sink() = std::move(redirector);
}

void Logger::Log(const QString& message, const QVariantList& args) {
    // The local shared_ptr keeps the sink alive through the call even if another thread replaces
    // it. The lock is already released by then, so a sink that logs again does not block on
    // SinkMutex.
    if (const auto sink = LoggingRedirector()) {
        sink->Log(Prefix.toString() + message, args);
    }
}

void Logger::Log(const Error& ex) {
    if (const auto sink = LoggingRedirector()) {
        sink->Log(ex);
    }
}

void Logger::LogVui(const QString&, const QVariantList&) {}

void Logger::LogVuiVerbose(const QString&, const QVariantList&) {}

}  // namespace rewinda::data
