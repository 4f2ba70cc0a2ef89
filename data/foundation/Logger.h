#pragma once

#include <QString>
#include <QVariantList>

#include <memory>

#include "data/foundation/Exception.h"
#include "data/foundation/ILoggingRedirector.h"

namespace rewinda::data {

// Process-wide logging entry point. Without a sink every call does nothing.
class Logger {
public:
    static constexpr QStringView Prefix = u"Rewinda => ";

    static std::shared_ptr<ILoggingRedirector> LoggingRedirector();
    static void SetLoggingRedirector(std::shared_ptr<ILoggingRedirector> redirector);

    static bool IsVerboseLoggingEnabled() { return false; }
    static bool IsVuiLoggingEnabled() { return false; }

    // Hands the sink Prefix + message, with args untouched.
    static void Log(const QString& message, const QVariantList& args = {});
    static void Log(const Error& ex);
    static void LogVui(const QString& format, const QVariantList& args = {});
    static void LogVuiVerbose(const QString& format, const QVariantList& args = {});
};

}  // namespace rewinda::data
