/*
 * Writes log entries to one file per day through a background thread. Write and WriteAt only stamp
 * an entry and queue it; the Writer takes the whole queue at once, then formats, masks and writes
 * it with no lock held. Flush compares counts of queued and flushed entries to wait for everything
 * queued before it. Destroying the log first writes out what is still queued. Qt's own messages
 * can be routed into the same log through a process-wide handler.
 */
#include "platform/logging/LogFile.h"

#include <spdlog/details/os.h>

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/logging/SecretMasker.h"
#include "platform/storage/PrivatePath.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rewinda::platform::logging {

namespace {

using Clock = std::chrono::system_clock;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Trace:
            return "TRACE";
        case LogLevel::Debug:
            return "DEBUG";
        case LogLevel::Info:
            return "INFO";
        case LogLevel::Warn:
            return "WARN";
        case LogLevel::Error:
            return "ERROR";
        case LogLevel::Fatal:
            return "FATAL";
    }
    return "INFO";
}

struct Entry {
    Clock::time_point time;
    LogLevel level;
    std::size_t threadId;
    QString loggerName;
    QString message;
    QString errorText;
};

void AppendNumber(std::string& out, std::uint64_t value) {
    // The largest 64-bit value has 20 digits, so the conversion cannot run out of room and its
    // error code needs no check.
    char digits[24];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    out.append(digits, result.ptr);
}

// UTF-8 of `text` appended in place, without the temporary a conversion to QByteArray would make; the
// common log line is plain ASCII.
// With `oneLine`, line breaks become blanks on the way.
void AppendUtf8(std::string& out, QStringView text, bool oneLine = false) {
    const qsizetype size = text.size();
    const char16_t* data = text.utf16();
    qsizetype i = 0;
    while (i < size) {
        qsizetype ascii = i;
        while (ascii < size && data[ascii] < 0x80) {
            ++ascii;
        }
        if (ascii > i) {
            const std::size_t start = out.size();
            const std::size_t count = std::size_t(ascii - i);
            out.resize(start + count);
            char* __restrict to = out.data() + start;
            const char16_t* __restrict from = data + i;
            for (std::size_t k = 0; k < count; ++k) {
                const char c = char(from[k]);
                to[k] = oneLine && (c == '\n' || c == '\r') ? ' ' : c;
            }
            i = ascii;
        }
        if (i < size) {
            qsizetype end = i;
            // The whole non-ASCII run is converted at once, which keeps the two halves of a
            // surrogate pair together; both lie above 0x80.
            while (end < size && data[end] >= 0x80) {
                ++end;
            }
            out += text.sliced(i, end - i).toUtf8().toStdString();
            i = end;
        }
    }
}

// The local date and "yyyy-MM-ddTHH:mm:ss" of one second with its "+hh:mm" offset; entries come in
// bursts within one second, so the time-zone work is done once per second, not per line.
class StampCache {
public:
    QDate Day(std::int64_t second) {
        Refresh(second);
        return _day;
    }

    // "2026-01-15T12:00:00.1234567+01:00", the round-trip form with 100-ns ticks and the local offset.
    void Append(std::string& out, Clock::time_point time) {
        const auto ticksSinceEpoch =
            std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count() / 100;
        // Rounding down instead of towards zero keeps the fraction positive before 1970: tick -1
        // gives second -1 and fraction 9999999.
        const std::int64_t second = FloorDiv(ticksSinceEpoch, 10000000);
        Refresh(second);
        out += _seconds;
        out += '.';
        const auto fraction = std::uint64_t(ticksSinceEpoch - second * 10000000);
        char digits[8] = {'0', '0', '0', '0', '0', '0', '0', 0};
        char buffer[8];
        const auto result = std::to_chars(std::begin(buffer), std::end(buffer), fraction);
        const auto length = result.ptr - buffer;
        // Right-aligned over the zeros: fraction 1234 fills the last four places and gives
        // 0001234.
        std::copy(buffer, result.ptr, digits + (7 - length));
        out.append(digits, 7);
        out += _offset;
    }

    static std::int64_t SecondOf(Clock::time_point time) {
        return FloorDiv(
            std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count(), 1000);
    }

private:
    static std::int64_t FloorDiv(std::int64_t value, std::int64_t by) {
        return value >= 0 ? value / by : -((-value + by - 1) / by);
    }

    void Refresh(std::int64_t second) {
        if (_valid && second == _second) {
            return;
        }
        const QDateTime local = QDateTime::fromSecsSinceEpoch(second, Qt::LocalTime);
        const int offset = local.offsetFromUtc();
        // The sign is written separately, so the minutes come from the absolute offset: -19800
        // seconds is 330 minutes, written -05:30.
        const int minutes = std::abs(offset) / 60;
        _day = local.date();
        _seconds = local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toStdString();
        _offset = (QString(offset < 0 ? u'-' : u'+') + QStringLiteral("%1:%2")
                                                           .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                                                           .arg(minutes % 60, 2, 10, QLatin1Char('0')))
                      .toStdString();
        _second = second;
        _valid = true;
    }

    bool _valid = false;
    std::int64_t _second = 0;
    QDate _day;
    std::string _seconds;
    std::string _offset;
};

}  // namespace

// The log's own thread: takes the queued entries in batches, formats and masks them, appends them to the
// day's file in one write per batch, and flushes by the rules in the header.
class LogFile::Writer {
public:
    Writer(QString folder, int keepDays) : _folder(std::move(folder)), _keepDays(keepDays) {
        // Started in the body, once every member the thread uses has been initialised.
        _thread = std::thread([this] { Run(); });
    }

    ~Writer() {
        {
            const std::lock_guard lock(_mutex);
            // Set under the mutex so that the writer cannot miss it between testing its condition
            // and going to sleep; the join then lasts until the queue is written out.
            _stopping = true;
        }
        _wake.notify_one();
        _thread.join();
    }

    void Push(Entry entry) {
        bool wasIdle = false;
        {
            const std::lock_guard lock(_mutex);
            wasIdle = _queue.empty();
            _queue.push_back(std::move(entry));
            ++_queued;
        }
        // The writer only sleeps on an empty queue; later pushes in a burst join the batch it takes.
        if (wasIdle) {
            _wake.notify_one();
        }
    }

    void Flush() {
        std::unique_lock lock(_mutex);
        // From the writer itself (a message raised while writing) there is nothing to wait for.
        if (std::this_thread::get_id() == _thread.get_id()) {
            return;
        }
        // With 10 entries queued and 7 flushed, this call waits for 10; entries pushed later do
        // not raise its target. Concurrent callers share _flushTarget, which keeps the highest
        // count asked for.
        const std::uint64_t target = _queued;
        _flushTarget = std::max(_flushTarget, target);
        _wake.notify_one();
        _flushed.wait(lock, [&] { return _flushedUpTo >= target || _stopped; });
    }

private:
    void Run() {
        std::vector<Entry> batch;
        std::string buffer;
        bool dirty = false;
        auto lastFlush = std::chrono::steady_clock::now();
        std::unique_lock lock(_mutex);
        for (;;) {
            const auto due = [&] { return !_queue.empty() || _stopping || _flushTarget > _flushedUpTo; };
            // Unflushed lines limit the sleep, so they are flushed once the interval ends even if
            // no further entry arrives; with nothing unflushed the thread sleeps until woken for
            // work.
            if (dirty) {
                _wake.wait_until(lock, lastFlush + kFlushInterval, due);
            } else {
                _wake.wait(lock, due);
            }
            // The batch is empty here, so the swap leaves an empty queue that reuses its memory.
            // The counters are read under the same lock, so upTo covers exactly the entries taken
            // so far.
            batch.swap(_queue);
            const std::uint64_t upTo = _queued;
            const bool stopping = _stopping;
            const bool flushAsked = _flushTarget > _flushedUpTo;
            // Formatting and file access run unlocked: callers can go on queuing, and a message
            // raised on this thread while it writes can itself take the mutex in Push.
            lock.unlock();

            bool urgent = false;
            for (const Entry& entry : batch) {
                // Format has to stand first: with urgent on the left, || would skip every entry
                // after the first urgent one.
                urgent = Format(entry, buffer) || urgent;
            }
            batch.clear();
            WriteOut(buffer);
            dirty = dirty || !buffer.empty();
            buffer.clear();
            const auto now = std::chrono::steady_clock::now();
            // After a quiet time longer than the interval the first batch is flushed at once;
            // batches that follow closely stay buffered until the interval ends, unless one of the
            // other conditions holds.
            if (dirty && (urgent || flushAsked || stopping || now - lastFlush >= kFlushInterval)) {
                FlushFile();
                dirty = false;
                lastFlush = now;
            } else if (!dirty) {
                lastFlush = now;
            }

            lock.lock();
            // While lines are unflushed the count stays behind and Flush callers keep waiting. It
            // advances even when no file is open, so a log that cannot be opened does not block
            // them.
            if (!dirty) {
                _flushedUpTo = upTo;
            }
            _flushed.notify_all();
            // Entries pushed during the last write are not lost: the loop goes round again until
            // the queue is empty.
            if (stopping && _queue.empty()) {
                Close();
                _stopped = true;
                _flushed.notify_all();
                return;
            }
        }
    }

    // Appends one line to `buffer`; true for an entry that must reach the disk at once.
    bool Format(const Entry& entry, std::string& buffer) {
        const QDate day = _stamps.Day(StampCache::SecondOf(entry.time));
        // The day follows the entry's own time, so an entry stamped yesterday reopens yesterday's
        // file and the next one of today switches back. Lines gathered so far belong to the file
        // still open and must be written before OpenDay closes it.
        if (day != _day) {
            WriteOut(buffer);
            buffer.clear();
            OpenDay(day);
        }
        AppendNumber(buffer, ++_sequence);
        buffer += '|';
        _stamps.Append(buffer, entry.time);
        buffer += '|';
        buffer += LevelName(entry.level);
        buffer += '|';
        AppendNumber(buffer, entry.threadId);
        buffer += '|';
        AppendUtf8(buffer, entry.loggerName);
        buffer += '|';
        const QString text = SecretMasker::Mask(
            entry.errorText.isEmpty() ? entry.message
                                      : entry.message + QStringLiteral(" --> ") + entry.errorText);
        // One entry is one line.
        AppendUtf8(buffer, text, true);
        buffer += '\n';
        return entry.level >= LogLevel::Error;
    }

    // A log that cannot be written (disk full, folder gone) must not take the application down: its
    // entries are dropped until the next day's file can be opened.
    void OpenDay(QDate day) {
        _day = day;
        Close();
        storage::PrivatePath::MakeFolder(_folder);
        const QString path = _folder + u'/' + LogFile::FileNameFor(day);
        // O_APPEND puts every write at the end, so reopening a day adds to its file; O_CLOEXEC
        // keeps the descriptor out of programs this process starts.
        const int descriptor =
            ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (descriptor >= 0) {
            ::fchmod(descriptor, 0600);  // a file an earlier version made readable by others
            _file = ::fdopen(descriptor, "a");
            // A stream takes over the descriptor and fclose closes it; only when no stream was
            // made must it be closed here.
            if (_file == nullptr) {
                ::close(descriptor);
            }
        }
        Prune(day);
    }

    void WriteOut(const std::string& buffer) {
        if (!buffer.empty() && _file != nullptr) {
            std::fwrite(buffer.data(), 1, buffer.size(), _file);
        }
    }

    // fwrite may leave lines in the stream's own buffer, where a crash would lose them; this
    // passes them to the operating system.
    void FlushFile() {
        if (_file != nullptr) {
            std::fflush(_file);
        }
    }

    void Close() {
        if (_file != nullptr) {
            std::fclose(_file);
            _file = nullptr;
        }
    }

    void Prune(QDate today) const {
        static const QRegularExpression name(QStringLiteral(R"(^Log - (\d{8})\.log$)"));
        // Today counts as one of the kept days: with 7 days and today 2026-01-15, the oldest kept
        // file is that of 2026-01-09.
        const QDate oldestKept = today.addDays(1 - _keepDays);
        for (const QString& file : QDir(_folder).entryList({QStringLiteral("Log - *.log")}, QDir::Files)) {
            const auto match = name.match(file);
            const QDate date = QDate::fromString(match.captured(1), QStringLiteral("yyyyMMdd"));
            // The wildcard also lets other names through; only eight digits that form a real date
            // qualify, so a file named Log - 20261399.log stays.
            if (match.hasMatch() && date.isValid() && date < oldestKept) {
                QFile::remove(_folder + u'/' + file);
            }
        }
    }

    // Used by the writer thread only.
    const QString _folder;
    const int _keepDays;
    QDate _day;
    std::FILE* _file = nullptr;
    std::uint64_t _sequence = 0;
    StampCache _stamps;

    // Shared, under _mutex.
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _flushed;
    std::vector<Entry> _queue;
    // These three counts only grow: entries ever queued, how many of them are flushed, and the
    // highest count a Flush has asked for.
    std::uint64_t _queued = 0;
    std::uint64_t _flushedUpTo = 0;
    std::uint64_t _flushTarget = 0;
    bool _stopping = false;
    bool _stopped = false;

    std::thread _thread;
};

LogFile::LogFile(QString folder, int keepDays)
    : _folder(std::move(folder)), _writer(std::make_unique<Writer>(_folder, keepDays)) {}

// Defined here because destroying the unique_ptr needs the complete Writer, whose destructor
// drains the queue and joins the thread.
LogFile::~LogFile() = default;

QString LogFile::FileNameFor(QDate day) {
    return QStringLiteral("Log - ") + day.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log");
}

void LogFile::Write(LogLevel level, const QString& loggerName, const QString& message,
                    const QString& errorText) {
    Emit(Clock::now(), level, loggerName, message, errorText);
}

void LogFile::WriteAt(const QDateTime& localTime, LogLevel level, const QString& loggerName,
                      const QString& message, const QString& errorText) {
    // Milliseconds are the finest step here, so the last four of the seven fraction digits are
    // zeros.
    Emit(Clock::time_point(std::chrono::milliseconds(localTime.toMSecsSinceEpoch())), level, loggerName,
         message, errorText);
}

void LogFile::Emit(std::chrono::system_clock::time_point time, LogLevel level, const QString& loggerName,
                   const QString& message, const QString& errorText) {
    // The thread id is read here, on the caller's thread; the writer would find its own.
    _writer->Push(Entry{time, level, spdlog::details::os::thread_id(), loggerName, message, errorText});
}

void LogFile::Flush() {
    _writer->Flush();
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
        // The copy keeps the log alive while the message is queued, even if another thread
        // installs a different one meanwhile.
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
            target->Flush();  // the process ends right after this handler
        }
    }
    // The handler that was in place before still gets the message; it lies outside the log's own
    // masking, so the text is masked here.
    if (previousHandler != nullptr) {
        previousHandler(type, context, SecretMasker::Mask(message));
    }
}

}  // namespace

void LogFile::InstallQtMessageHandler(std::shared_ptr<LogFile> file) {
    std::lock_guard lock(handlerMutex);
    handlerTarget = std::move(file);
    // Installing a second time would make ForwardQtMessage its own previous handler and recurse
    // without end, so once installed, a new file only replaces the target. A null file puts the
    // earlier handler back.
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
