#include "platform/logging/LogFile.h"

#include <spdlog/details/file_helper.h>
#include <spdlog/details/log_msg.h>
#include <spdlog/formatter.h>
#include <spdlog/sinks/base_sink.h>

#include <QDir>
#include <QRegularExpression>

#include <chrono>
#include <mutex>

#include "platform/logging/SecretMasker.h"

namespace rewinda::platform::logging {

namespace {

using Clock = spdlog::log_clock;

QDateTime LocalTimeOf(Clock::time_point time) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
}

// "2026-01-15T12:00:00.1234567+01:00", the round-trip form with 100-ns ticks and the local offset.
std::string RoundTripStamp(Clock::time_point time) {
    const QDateTime local = LocalTimeOf(time);
    const auto ticks =
        (std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count() / 100) %
        10000000;
    const int offset = local.offsetFromUtc();
    const int offsetMinutes = std::abs(offset) / 60;
    const QString stamp = local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + u'.' +
                          QStringLiteral("%1").arg(ticks, 7, 10, QLatin1Char('0')) +
                          (offset < 0 ? u'-' : u'+') +
                          QStringLiteral("%1:%2")
                              .arg(offsetMinutes / 60, 2, 10, QLatin1Char('0'))
                              .arg(offsetMinutes % 60, 2, 10, QLatin1Char('0'));
    return stamp.toStdString();
}

const char* LevelName(spdlog::level::level_enum level) {
    switch (level) {
        case spdlog::level::trace:
            return "TRACE";
        case spdlog::level::debug:
            return "DEBUG";
        case spdlog::level::info:
            return "INFO";
        case spdlog::level::warn:
            return "WARN";
        case spdlog::level::err:
            return "ERROR";
        default:
            return "FATAL";
    }
}

spdlog::level::level_enum SpdlogLevel(LogLevel level) {
    switch (level) {
        case LogLevel::Trace:
            return spdlog::level::trace;
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warn:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        case LogLevel::Fatal:
            return spdlog::level::critical;
    }
    return spdlog::level::info;
}

// sequence|time|LEVEL|thread|logger|message; runs under the sink's lock, so the sequence is in file order.
class LineFormatter final : public spdlog::formatter {
public:
    void format(const spdlog::details::log_msg& msg, spdlog::memory_buf_t& dest) override {
        const std::string head = std::to_string(++_sequence) + '|' + RoundTripStamp(msg.time) + '|' +
                                 LevelName(msg.level) + '|' + std::to_string(msg.thread_id) + '|';
        dest.append(head.data(), head.data() + head.size());
        dest.append(msg.logger_name.data(), msg.logger_name.data() + msg.logger_name.size());
        dest.push_back('|');
        dest.append(msg.payload.data(), msg.payload.data() + msg.payload.size());
        dest.push_back('\n');
    }
    std::unique_ptr<spdlog::formatter> clone() const override {
        return std::make_unique<LineFormatter>(*this);
    }

private:
    std::uint64_t _sequence = 0;
};

// Opens the file of each entry's local day, and prunes old days whenever the day changes.
class DailySink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    DailySink(QString folder, int keepDays) : _folder(std::move(folder)), _keepDays(keepDays) {
        set_formatter_(std::make_unique<LineFormatter>());
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        const QDate day = LocalTimeOf(msg.time).date();
        if (day != _day) {
            _file.close();
            QDir().mkpath(_folder);
            _file.open((_folder + u'/' + LogFile::FileNameFor(day)).toStdString(), false);
            _day = day;
            Prune(day);
        }
        spdlog::memory_buf_t line;
        formatter_->format(msg, line);
        _file.write(line);
    }

    void flush_() override { _file.flush(); }

private:
    void Prune(QDate today) const {
        static const QRegularExpression name(QStringLiteral(R"(^Log - (\d{8})\.log$)"));
        const QDate oldestKept = today.addDays(1 - _keepDays);
        for (const QString& file : QDir(_folder).entryList({QStringLiteral("Log - *.log")}, QDir::Files)) {
            const auto match = name.match(file);
            const QDate date = QDate::fromString(match.captured(1), QStringLiteral("yyyyMMdd"));
            if (match.hasMatch() && date.isValid() && date < oldestKept) {
                QFile::remove(_folder + u'/' + file);
            }
        }
    }

    QString _folder;
    int _keepDays;
    QDate _day;
    spdlog::details::file_helper _file;
};

std::string Compose(const QString& message, const QString& errorText) {
    const QString text = errorText.isEmpty() ? message : message + QStringLiteral(" --> ") + errorText;
    // One entry is one line.
    QString masked = SecretMasker::Mask(text);
    masked.replace(u'\r', u' ').replace(u'\n', u' ');
    return masked.toStdString();
}

}  // namespace

LogFile::LogFile(QString folder, int keepDays)
    : _folder(std::move(folder)), _sink(std::make_shared<DailySink>(_folder, keepDays)) {}

LogFile::~LogFile() {
    Flush();
}

QString LogFile::FileNameFor(QDate day) {
    return QStringLiteral("Log - ") + day.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log");
}

void LogFile::Write(LogLevel level, const QString& loggerName, const QString& message,
                    const QString& errorText) {
    Emit(Clock::now(), level, loggerName, message, errorText);
}

void LogFile::WriteAt(const QDateTime& localTime, LogLevel level, const QString& loggerName,
                      const QString& message, const QString& errorText) {
    Emit(Clock::time_point(std::chrono::milliseconds(localTime.toMSecsSinceEpoch())), level, loggerName,
         message, errorText);
}

void LogFile::Emit(std::chrono::system_clock::time_point time, LogLevel level, const QString& loggerName,
                   const QString& message, const QString& errorText) {
    const std::string name = loggerName.toStdString();
    const std::string payload = Compose(message, errorText);
    try {
        _sink->log(spdlog::details::log_msg(time, {}, name, SpdlogLevel(level), payload));
    } catch (const std::exception&) {
        // A log that cannot be written (disk full, folder gone) must not take the application down.
    }
}

void LogFile::Flush() {
    try {
        _sink->flush();
    } catch (const std::exception&) {
        // as above
    }
}

namespace {

std::mutex handlerMutex;
std::shared_ptr<LogFile> handlerTarget;
QtMessageHandler previousHandler = nullptr;
bool handlerInstalled = false;

void ForwardQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    std::shared_ptr<LogFile> target;
    {
        std::lock_guard lock(handlerMutex);
        target = handlerTarget;
    }
    if (target) {
        LogLevel level = LogLevel::Debug;
        switch (type) {
            case QtDebugMsg:
                level = LogLevel::Debug;
                break;
            case QtInfoMsg:
                level = LogLevel::Info;
                break;
            case QtWarningMsg:
                level = LogLevel::Warn;
                break;
            case QtCriticalMsg:
                level = LogLevel::Error;
                break;
            case QtFatalMsg:
                level = LogLevel::Fatal;
                break;
        }
        const QString category =
            context.category != nullptr ? QString::fromUtf8(context.category) : QString();
        target->Write(level, category, message);
        if (type == QtFatalMsg) {
            target->Flush();
        }
    }
    if (previousHandler != nullptr) {
        previousHandler(type, context, SecretMasker::Mask(message));
    }
}

}  // namespace

void LogFile::InstallQtMessageHandler(std::shared_ptr<LogFile> file) {
    std::lock_guard lock(handlerMutex);
    handlerTarget = std::move(file);
    if (handlerTarget && !handlerInstalled) {
        previousHandler = qInstallMessageHandler(&ForwardQtMessage);
        handlerInstalled = true;
    } else if (!handlerTarget && handlerInstalled) {
        qInstallMessageHandler(previousHandler);
        previousHandler = nullptr;
        handlerInstalled = false;
    }
}

}  // namespace rewinda::platform::logging
