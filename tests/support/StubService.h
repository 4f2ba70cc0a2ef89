#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

namespace rewinda::testing {

// Runs the real stub service on a free loopback port for one test (or fixture) and talks to its
// administration API. The stub's output goes to a file, readable through Output().
class StubService {
public:
    struct Options {
        QString fixturesDir;     // default: the source tree's stubservice/fixtures
        QString mediaDir;        // default: the build tree's media
        QString deploymentFile;  // default: the source tree's deployment/stub.json
    };

    StubService();
    explicit StubService(Options options);
    ~StubService();
    StubService(const StubService&) = delete;
    StubService& operator=(const StubService&) = delete;

    static QString BinaryPath();
    static QString DefaultMediaDir();

    // Starts the stub and waits for it to report its port.
    bool Start(QString* error = nullptr);
    // Stops it with SIGTERM; returns whether it exited normally with status 0.
    bool Stop();
    bool IsRunning() const;

    int Port() const { return _port; }
    QString BaseUrl() const;  // "http://127.0.0.1:PORT"
    QUrl Url(const QString& pathAndQuery) const;
    QString Output() const;

    // Administration.
    bool Reset();
    std::optional<int> AddFault(const QJsonObject& fault);
    QJsonArray Requests(const QString& pathPattern = {}) const;
    bool SetClockOffset(std::chrono::seconds offset);
    bool SelectFixtureSet(const QString& name);

private:
    std::optional<QJsonObject> Call(const char* method, const char* path, const QJsonObject* body) const;

    Options _options;
    QTemporaryDir _logDir;
    std::unique_ptr<QProcess> _process;
    int _port = 0;
};

}  // namespace rewinda::testing
