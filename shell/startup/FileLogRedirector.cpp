/*
 * Adapts the logger's two kinds of entry, formatted messages and errors, to writes on a shared log
 * file.
 */
#include "shell/startup/FileLogRedirector.h"

#include "data/foundation/CompositeFormat.h"
#include "data/foundation/Ensure.h"

namespace rewinda::shell {

FileLogRedirector::FileLogRedirector(std::shared_ptr<platform::logging::LogFile> logger)
    : _logger(std::move(logger)) {
    data::Ensure::NotNull(QStringLiteral("logger"), _logger);
}

void FileLogRedirector::Log(const QString& message, const QVariantList& args) {
    QString text = message;
    // Without arguments the formatter is bypassed, so braces in a plain message are written
    // literally.
    if (!args.isEmpty()) {
        try {
            text = data::CompositeFormat::Format(message, args);
        } catch (const data::Exception&) {
            // A log call must never fail; keep the template as it is.
        }
    }
    _logger->Write(platform::logging::LogLevel::Info, LoggerName.toString(), text);
}

void FileLogRedirector::Log(const data::Error& ex) {
    _logger->Write(platform::logging::LogLevel::Error, LoggerName.toString(), QStringLiteral("Exception"),
                   ex ? ex->ToString() : QString());
}

}  // namespace rewinda::shell
