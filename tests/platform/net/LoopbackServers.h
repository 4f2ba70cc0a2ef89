#pragma once

#include <httplib.h>

#include <QByteArray>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <thread>

namespace rewinda::testing {

// A cpp-httplib server on 127.0.0.1 running on its own thread. Register handlers through `server`
// before Start().
class ThreadedServer {
public:
    ThreadedServer() : ThreadedServer(std::make_unique<httplib::Server>()) {}
    explicit ThreadedServer(std::unique_ptr<httplib::Server> server) : _server(std::move(server)) {}
    ~ThreadedServer();

    httplib::Server& server() { return *_server; }
    void Start();
    int Port() const { return _port; }
    std::string Url(const std::string& path, const std::string& scheme = "http") const;

private:
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
};

// A bare TCP listener on the UI thread that keeps the raw bytes of each request, so tests can see the
// exact header block a client sent (header order, empty values, anything added behind the caller).
class RawHttpServer : public QObject {
public:
    enum class Mode {
        Answer,        // read one request, answer with `reply`, close
        AnswerAtOnce,  // answer with `reply` as soon as any bytes arrive, close
        DropOnData,    // close the connection as soon as the request arrives
        Silent,        // accept and never answer
    };

    explicit RawHttpServer(Mode mode = Mode::Answer);

    quint16 Port() const { return _server.serverPort(); }
    QByteArray Url(const char* path, const char* scheme = "http") const;

    int Connections() const { return _connections; }
    const QList<QByteArray>& Requests() const { return _requests; }
    // Header lines of request `index` (without the request line), in the order sent.
    QList<QByteArray> HeaderLines(qsizetype index) const;
    QByteArray RequestLine(qsizetype index) const;
    QByteArray Body(qsizetype index) const;

    QByteArray reply =
        QByteArrayLiteral("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");

private:
    void OnConnection();
    void OnData(QTcpSocket* socket);

    Mode _mode;
    QTcpServer _server;
    int _connections = 0;
    QList<QByteArray> _requests;
};

// A self-signed certificate for 127.0.0.1 and its key, as PEM files in a temporary folder.
struct SelfSignedCertificate {
    std::string certificatePath;
    std::string keyPath;
    static SelfSignedCertificate Create(const std::string& folder);
};

}  // namespace rewinda::testing
