#pragma once

#include <memory>

#include "data/foundation/ILoggingRedirector.h"
#include "platform/logging/LogFile.h"

namespace rewinda::shell {

// The sink behind Logger: entries go to the daily log files.
class FileLogRedirector final : public data::ILoggingRedirector {
public:
    static constexpr QStringView LoggerName = u"FileLogRedirector";

    explicit FileLogRedirector(std::shared_ptr<platform::logging::LogFile> logger);

    // An information entry with the message formatted with its arguments (a message that is not a
    // valid format is written as it is).
    void Log(const QString& message, const QVariantList& args) override;
    // An error entry "Exception" followed by the error's text.
    void Log(const data::Error& ex) override;

private:
    std::shared_ptr<platform::logging::LogFile> _logger;
};

}  // namespace rewinda::shell
