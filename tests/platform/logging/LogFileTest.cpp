#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <thread>
#include <vector>

#include "platform/logging/LogFile.h"
#include "platform/logging/SecretMasker.h"

namespace rewinda::platform::logging {
namespace {

using namespace Qt::StringLiterals;

QStringList LinesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

QString OffsetOf(const QDateTime& local) {
    const int minutes = local.offsetFromUtc() / 60;
    return QString::asprintf("%c%02d:%02d", minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                             std::abs(minutes) % 60);
}

TEST(LogFileTest, EntriesOfOneDayShareOneFileAcrossLaunches) {
    QTemporaryDir folder;
    const QDateTime morning(QDate(2026, 1, 15), QTime(9, 5, 7, 250), Qt::LocalTime);
    {
        LogFile log(folder.path());
        log.WriteAt(morning, LogLevel::Info, u"Rewinda.App"_s, u"started"_s);
        log.WriteAt(morning.addSecs(60), LogLevel::Error, u"FileLogRedirector"_s, u"Exception"_s,
                    u"WebException: 503"_s);
    }
    {
        LogFile relaunched(folder.path());
        relaunched.WriteAt(morning.addSecs(3600), LogLevel::Fatal, u"App"_s, u"two\nlines"_s);
        relaunched.WriteAt(morning.addDays(1), LogLevel::Debug, u"App"_s, u"next day"_s);
    }

    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList({u"Log - 20260115.log"_s, u"Log - 20260116.log"_s}));
    const QStringList lines = LinesOf(folder.filePath(u"Log - 20260115.log"_s));
    ASSERT_EQ(lines.size(), 3);
    const QString offset = OffsetOf(morning);
    const QRegularExpression line(u"^(\\d+)\\|([^|]+)\\|([A-Z]+)\\|(\\d+)\\|([^|]*)\\|(.*)$"_s);
    struct Expected {
        QString sequence, stamp, level, logger, message;
    };
    const std::vector<Expected> expected = {
        {u"1"_s, u"2026-01-15T09:05:07.2500000"_s + offset, u"INFO"_s, u"Rewinda.App"_s, u"started"_s},
        {u"2"_s, u"2026-01-15T09:06:07.2500000"_s + offset, u"ERROR"_s, u"FileLogRedirector"_s,
         u"Exception --> WebException: 503"_s},
        {u"1"_s, u"2026-01-15T10:05:07.2500000"_s + offset, u"FATAL"_s, u"App"_s, u"two lines"_s},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(lines[i].toStdString());
        const auto match = line.match(lines[i]);
        ASSERT_TRUE(match.hasMatch());
        EXPECT_EQ(match.captured(1), expected[size_t(i)].sequence);
        EXPECT_EQ(match.captured(2), expected[size_t(i)].stamp);
        EXPECT_EQ(match.captured(3), expected[size_t(i)].level);
        EXPECT_EQ(match.captured(5), expected[size_t(i)].logger);
        EXPECT_EQ(match.captured(6), expected[size_t(i)].message);
    }
    EXPECT_EQ(LinesOf(folder.filePath(u"Log - 20260116.log"_s)).size(), 1);
}

TEST(LogFileTest, RemovesFilesOlderThanThirtyDays) {
    QTemporaryDir folder;
    for (const QString& name : {u"Log - 20251216.log"_s, u"Log - 20251217.log"_s, u"Log - 20260114.log"_s,
                                u"notes.txt"_s, u"Log - latest.log"_s}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    LogFile log(folder.path());
    log.WriteAt(QDateTime(QDate(2026, 1, 15), QTime(8, 0), Qt::LocalTime), LogLevel::Info, u"App"_s, u"x"_s);
    log.Flush();

    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList({u"Log - 20251217.log"_s, u"Log - 20260114.log"_s, u"Log - 20260115.log"_s,
                           u"Log - latest.log"_s, u"notes.txt"_s}));
}

TEST(LogFileTest, CredentialsNeverReachTheFile) {
    const std::vector<std::pair<QString, QString>> cases = {
        {u"Authorization: Bearer eyJhbGciOi.abc-def_ghi"_s, u"Authorization: ***"_s},
        {u"header Authorization=Basic dXNlcjpwYXNz"_s, u"header Authorization=***"_s},
        {u"sent bearer abc.def.ghi to gateway"_s, u"sent bearer *** to gateway"_s},
        {u"grant_type=password&username=ann&password=s3cr%26t&client_id=x"_s,
         u"grant_type=password&username=ann&password=***&client_id=x"_s},
        {u"{\"access_token\":\"AT123\",\"refresh_token\": \"RT456\",\"expires_in\":3599}"_s,
         u"{\"access_token\":\"***\",\"refresh_token\": \"***\",\"expires_in\":3599}"_s},
        {u"refresh_token=RT789"_s, u"refresh_token=***"_s},
        {u"X-Qz-API-Key: k3y"_s, u"X-Qz-API-Key: ***"_s},
        {u"PIN: 3070"_s, u"PIN: ***"_s},
        {u"nothing secret here, 42 items"_s, u"nothing secret here, 42 items"_s},
        {u"spin: 3, mapping=2"_s, u"spin: 3, mapping=2"_s},
        // the whole value up to the separator of its form
        {u"password=pa ss&word=1"_s, u"password=***&word=1"_s},
        {u"token=RT1&token_type=refresh_token"_s, u"token=***&token_type=refresh_token"_s},
        {u"refresh_token= \"RT 1\" sent"_s, u"refresh_token= \"***\" sent"_s},
        {u"{\"password\":\"a\\\"b c\",\"user\":\"ann\"}"_s, u"{\"password\":\"***\",\"user\":\"ann\"}"_s},
        {u"{\"PinCode\": 1234, \"ageBand\": 2}"_s, u"{\"PinCode\": ***, \"ageBand\": 2}"_s},
        {u"<PinCode>pbkdf2-sha256$1$ab</PinCode><AgeBand>1</AgeBand>"_s,
         u"<PinCode>***</PinCode><AgeBand>1</AgeBand>"_s},
        {u"Authorization: Bearer x y\nAccept: json"_s, u"Authorization: ***\nAccept: json"_s},
        // every secret-bearing name, whatever its spelling
        {u"refreshToken=abc&x=1"_s, u"refreshToken=***&x=1"_s},
        {u"parentalPIN: 1234"_s, u"parentalPIN: ***"_s},
        {u"client_secret=c1&api_key=k2&apiKey=k3"_s, u"client_secret=***&api_key=***&apiKey=***"_s},
        {u"token_type=bearer&expires_in=3600"_s, u"token_type=bearer&expires_in=3600"_s},
        {u"https://host:443/path?a=1 took 12:30"_s, u"https://host:443/path?a=1 took 12:30"_s},
    };
    for (const auto& [text, masked] : cases) {
        EXPECT_EQ(SecretMasker::Mask(text), masked) << text.toStdString();
    }

    QTemporaryDir folder;
    {
        LogFile log(folder.path());
        log.Write(LogLevel::Warn, u"Auth"_s, u"token reply {\"access_token\":\"AT123\"}"_s,
                  u"failed for Authorization: Bearer RT-SECRET"_s);
    }
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QString content = LinesOf(folder.filePath(files.first())).join(u'\n');
    EXPECT_FALSE(content.contains(u"AT123"_s));
    EXPECT_FALSE(content.contains(u"RT-SECRET"_s));
    EXPECT_TRUE(content.contains(u"|WARN|"_s));
}

// Polls the file for what the log's own thread writes, without asking for a flush.
bool EventuallyContains(const QString& folder, const QString& text) {
    for (int attempt = 0; attempt < 500; ++attempt) {
        for (const QString& file : QDir(folder).entryList(QDir::Files)) {
            if (LinesOf(folder + u'/' + file).join(u'\n').contains(text)) {
                return true;
            }
        }
        QThread::msleep(20);
    }
    return false;
}

TEST(LogFileTest, EntriesReachTheDiskWithoutAFlushOrAnOrderlyExit) {
    QTemporaryDir folder;
    LogFile log(folder.path());
    // An error is flushed as soon as it is written, anything else within the flush interval: a process
    // killed afterwards leaves them on disk.
    log.Write(LogLevel::Error, u"App"_s, u"first failure"_s);
    EXPECT_TRUE(EventuallyContains(folder.path(), u"|ERROR|"_s));
    log.Write(LogLevel::Info, u"App"_s, u"routine entry"_s);
    EXPECT_TRUE(EventuallyContains(folder.path(), u"routine entry"_s));
    EXPECT_EQ(QFile::permissions(folder.filePath(QDir(folder.path()).entryList(QDir::Files).value(0))),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

TEST(LogFileTest, FlushWaitsForEverythingWrittenFromSeveralThreads) {
    QTemporaryDir folder;
    LogFile log(folder.path());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&log, t] {
            for (int i = 0; i < 250; ++i) {
                log.Write(LogLevel::Debug, u"T"_s, QStringLiteral("thread %1 entry %2").arg(t).arg(i));
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    log.Flush();
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QStringList lines = LinesOf(folder.filePath(files.first()));
    ASSERT_EQ(lines.size(), 1000);
    for (int i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i].section(u'|', 0, 0), QString::number(i + 1));  // sequence in file order
    }
}

TEST(LogFileTest, QtMessagesGoToTheFileUnderTheirCategory) {
    QTemporaryDir folder;
    auto log = std::make_shared<LogFile>(folder.path());
    LogFile::InstallQtMessageHandler(log);
    const QLoggingCategory category("rewinda.auth");
    qCWarning(category) << "token refresh failed, refresh_token=RT-LEAK";
    LogFile::InstallQtMessageHandler(nullptr);
    qCWarning(category) << "after removal";
    log->Flush();

    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QStringList lines = LinesOf(folder.filePath(files.first()));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(u"|WARN|"_s + lines[0].section(u'|', 3, 3) +
                                  u"|rewinda.auth|token refresh failed, refresh_token=***"_s))
        << lines[0].toStdString();
}

TEST(LogFileTest, AnUnwritableFolderDoesNotThrow) {
    QTemporaryDir folder;
    QFile blocker(folder.filePath(u"Logs"_s));  // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    LogFile log(blocker.fileName());
    EXPECT_NO_THROW(log.Write(LogLevel::Error, u"App"_s, u"lost"_s));
    EXPECT_NO_THROW(log.Flush());
}

}  // namespace
}  // namespace rewinda::platform::logging
