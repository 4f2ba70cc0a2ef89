/*
 * Starts the stub as a child process, learns its port from the first line of its log file and then
 * sends it JSON requests over loopback HTTP. Start() sets _process and _port, Stop() clears both,
 * and Call() sends nothing while _port is 0. The administration methods all go through Call() and
 * turn its empty result into false, nullopt or an empty array. Start(), Stop() and Call() block
 * the calling thread.
 */
#include "support/StubService.h"

#include <httplib.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QThread>

namespace rewinda::testing {

using namespace Qt::StringLiterals;

namespace {

QString FromEnvironment(const char* name, const char* fallback) {
    const QString value = qEnvironmentVariable(name);
    // A variable that is set but empty counts as unset, so the compiled-in directory is used.
    return value.isEmpty() ? QString::fromUtf8(fallback) : value;
}

QString SourceDir() {
    return FromEnvironment("REWINDA_SOURCE_DIR", REWINDA_SOURCE_DIR);
}
QString BinaryDir() {
    return FromEnvironment("REWINDA_BINARY_DIR", REWINDA_BINARY_DIR);
}

}  // namespace

StubService::StubService() : StubService(Options{}) {}

StubService::StubService(Options options) : _options(std::move(options)) {
    // Only paths left empty get a default; the process itself waits for Start().
    if (_options.fixturesDir.isEmpty()) {
        _options.fixturesDir = SourceDir() + u"/stubservice/fixtures"_s;
    }
    if (_options.mediaDir.isEmpty()) {
        _options.mediaDir = DefaultMediaDir();
    }
    if (_options.deploymentFile.isEmpty()) {
        _options.deploymentFile = SourceDir() + u"/deployment/stub.json"_s;
    }
}

StubService::~StubService() {
    Stop();
}

QString StubService::BinaryPath() {
    return BinaryDir() + u"/stubservice/rewinda-stub"_s;
}

QString StubService::DefaultMediaDir() {
    return BinaryDir() + u"/media"_s;
}

bool StubService::Start(QString* error) {
    QString ignored;
    QString& message = error ? *error : ignored;
    // _process stays set even when the stub has exited by itself, so Stop() has to come before
    // another Start().
    if (_process) {
        message = u"the stub is already running"_s;
        return false;
    }
    const QString logFile = _logDir.filePath(u"stub.log"_s);
    // A log left from an earlier run would let the loop below read the old port.
    QFile::remove(logFile);
    _process = std::make_unique<QProcess>();
    _process->setStandardOutputFile(logFile);
    // Both streams share one file; Append keeps the opening for stderr from truncating it.
    _process->setStandardErrorFile(logFile, QIODevice::Append);
    _process->start(BinaryPath(), {u"--port"_s, u"0"_s, u"--fixtures"_s, _options.fixturesDir, u"--media"_s,
                                   _options.mediaDir, u"--deployment"_s, _options.deploymentFile});
    if (!_process->waitForStarted(10000)) {
        message = u"cannot start "_s + BinaryPath() + u": "_s + _process->errorString();
        _process.reset();
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        const QString output = Output();
        // The port counts only once its newline is there, so a half-written "41" is not taken for
        // "41873".
        const qsizetype end = output.indexOf(u'\n');
        if (end > 0) {
            bool ok = false;
            _port = output.left(end).toInt(&ok);
            if (ok && _port > 0) {
                return true;
            }
            // A complete first line that is no positive number will not change, so waiting on is
            // pointless.
            break;
        }
        if (_process->state() == QProcess::NotRunning) {
            break;
        }
        QThread::msleep(10);
    }
    message = u"the stub did not report a port; its output:\n"_s + Output();
    // Clears the process and the port, so Start() can be tried again.
    Stop();
    return false;
}

bool StubService::Stop() {
    if (!_process) {
        return false;
    }
    // Stays false for a stub that had already exited and for one that has to be killed after
    // ignoring terminate() for 10 seconds.
    bool clean = false;
    if (_process->state() != QProcess::NotRunning) {
        _process->terminate();
        if (_process->waitForFinished(10000)) {
            clean = _process->exitStatus() == QProcess::NormalExit && _process->exitCode() == 0;
        } else {
            _process->kill();
            _process->waitForFinished(5000);
        }
    }
    _process.reset();
    _port = 0;
    return clean;
}

bool StubService::IsRunning() const {
    return _process && _process->state() == QProcess::Running;
}

QString StubService::BaseUrl() const {
    return u"http://127.0.0.1:"_s + QString::number(_port);
}

QUrl StubService::Url(const QString& pathAndQuery) const {
    return QUrl(BaseUrl() + pathAndQuery);
}

QString StubService::Output() const {
    // The log belongs to _logDir, so it can still be read after Stop(), until the next Start()
    // removes it.
    QFile file(_logDir.filePath(u"stub.log"_s));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

std::optional<QJsonObject> StubService::Call(const char* method, const char* path,
                                             const QJsonObject* body) const {
    if (_port == 0) {
        return std::nullopt;
    }
    httplib::Client client("127.0.0.1", _port);
    client.set_connection_timeout(5, 0);
    client.set_read_timeout(10, 0);
    const std::string payload = body ? QJsonDocument(*body).toJson(QJsonDocument::Compact).toStdString() : "";
    httplib::Result result =
        std::string(method) == "POST" ? client.Post(path, payload, "application/json") : client.Get(path);
    // No response converts to false. Integer division accepts 200 to 299: 204 / 100 is 2, 302 /
    // 100 is 3.
    if (!result || result->status / 100 != 2) {
        return std::nullopt;
    }
    // A body that is not a JSON object becomes an empty object and still counts as success, which
    // is enough for callers that check has_value().
    return QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object();
}

bool StubService::Reset() {
    return Call("POST", "/_stub/reset", nullptr).has_value();
}

std::optional<int> StubService::AddFault(const QJsonObject& fault) {
    const std::optional<QJsonObject> reply = Call("POST", "/_stub/faults", &fault);
    if (!reply) {
        return std::nullopt;
    }
    // A reply without a numeric id gives 0; nullopt is kept for a failed call.
    return reply->value(u"id"_s).toInt();
}

QJsonArray StubService::Requests(const QString& pathPattern) const {
    const std::string path =
        "/_stub/requests" +
        (pathPattern.isEmpty()
             ? std::string()
             : "?path=" + QString::fromLatin1(QUrl::toPercentEncoding(pathPattern)).toStdString());
    const std::optional<QJsonObject> reply = Call("GET", path.c_str(), nullptr);
    // A failed call and a stub with no matching requests both give an empty array.
    return reply ? reply->value(u"requests"_s).toArray() : QJsonArray();
}

bool StubService::SetClockOffset(std::chrono::seconds offset) {
    // The sign is kept: an offset of -90 seconds is sent as -90.
    const QJsonObject body{{u"offsetSeconds"_s, double(offset.count())}};
    return Call("POST", "/_stub/clock", &body).has_value();
}

bool StubService::SelectFixtureSet(const QString& name) {
    const QJsonObject body{{u"name"_s, name}};
    return Call("POST", "/_stub/fixture-set", &body).has_value();
}

}  // namespace rewinda::testing
