#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <chrono>
#include <memory>

namespace spdlog::sinks {
class sink;
}

namespace rewinda::platform::logging {

enum class LogLevel { Trace, Debug, Info, Warn, Error, Fatal };

// The application's log files: one file per local calendar day, "Log - yyyyMMdd.log", appended to across
// launches of that day. Each entry is one line:
//   sequence|local time stamp (round-trip, 7 fraction digits and offset)|LEVEL|thread id|logger|message
// followed by " --> " and the error text when an error accompanies it. Credentials are masked before
// anything reaches the file. Files dated 30 days or more before the day being written are removed.
// Safe to use from any thread.
class LogFile {
public:
    explicit LogFile(QString folder, int keepDays = 30);
    ~LogFile();

    void Write(LogLevel level, const QString& loggerName, const QString& message,
               const QString& errorText = {});
    // As Write, stamped with `localTime` instead of now (day changes and retention are driven by it).
    void WriteAt(const QDateTime& localTime, LogLevel level, const QString& loggerName,
                 const QString& message, const QString& errorText = {});
    void Flush();

    const QString& Folder() const { return _folder; }
    static QString FileNameFor(QDate day);

    // Sends Qt's qDebug/qInfo/qWarning/qCritical/qFatal output (category as logger name) to `file` as
    // well as to the previous handler. Pass nullptr to restore the previous handler.
    static void InstallQtMessageHandler(std::shared_ptr<LogFile> file);

private:
    void Emit(std::chrono::system_clock::time_point time, LogLevel level, const QString& loggerName,
              const QString& message, const QString& errorText);

    QString _folder;
    std::shared_ptr<spdlog::sinks::sink> _sink;
};

}  // namespace rewinda::platform::logging
