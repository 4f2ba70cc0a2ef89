#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <chrono>
#include <memory>

namespace rewinda::platform::logging {

enum class LogLevel { Trace, Debug, Info, Warn, Error, Fatal };

// The application's log files: one file per local calendar day, "Log - yyyyMMdd.log", appended to across
// launches of that day. Each entry is one line:
//   sequence|local time stamp (round-trip, 7 fraction digits and offset)|LEVEL|thread id|logger|message
// followed by " --> " and the error text when an error accompanies it. Credentials are masked before
// anything reaches the file. Files dated 30 days or more before the day being written are removed.
// Safe to use from any thread.
//
// Writing only queues the entry: formatting, masking and the disk are the work of the log's own thread,
// so no caller ever waits on the disk. That thread flushes an ERROR or FATAL entry as soon as it has
// written it and anything else within kFlushInterval. Flush() (used before the process ends) waits until
// every entry queued before it is on disk. Files are owner read-write, the folder owner-only.
class LogFile {
public:
    static constexpr std::chrono::milliseconds kFlushInterval{1000};

    explicit LogFile(QString folder, int keepDays = 30);
    // Writes out and flushes what is queued.
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    void Write(LogLevel level, const QString& loggerName, const QString& message,
               const QString& errorText = {});
    // As Write, stamped with `localTime` instead of now (day changes and retention are driven by it).
    void WriteAt(const QDateTime& localTime, LogLevel level, const QString& loggerName,
                 const QString& message, const QString& errorText = {});
    // Returns once every entry queued before the call is written and flushed.
    void Flush();

    const QString& Folder() const { return _folder; }
    static QString FileNameFor(QDate day);

    // Sends Qt's qDebug/qInfo/qWarning/qCritical/qFatal output (category as logger name) to `file` as
    // well as to the previous handler. Pass nullptr to restore the previous handler.
    static void InstallQtMessageHandler(std::shared_ptr<LogFile> file);

private:
    class Writer;

    void Emit(std::chrono::system_clock::time_point time, LogLevel level, const QString& loggerName,
              const QString& message, const QString& errorText);

    QString _folder;
    std::unique_ptr<Writer> _writer;
};

}  // namespace rewinda::platform::logging
