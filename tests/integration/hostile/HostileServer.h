#pragma once

#include <QUrl>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rewinda::testing {

// A loopback HTTP/1.1 server that misbehaves on purpose and counts what it saw. It runs on its own
// threads (one per connection), so tests simply pump the UI event loop while it works.
class HostileServer {
public:
    enum class Behaviour {
        // Every request is answered `status` with "Location: `location`" and an empty body, kept alive.
        Redirect,
        // The first request on a connection is answered `status` with `body`, kept alive; any later
        // request on that connection is read and the connection closed without a byte of answer.
        DropReused,
        // Every request is answered 200 with a body that never ends: announced as `announcedLength`
        // bytes, or sent chunked when that is 0. Sending stops when the client gives up.
        EndlessBody,
    };

    struct Plan {
        Behaviour behaviour = Behaviour::DropReused;
        int status = 200;
        std::string location;
        std::string body = "{}";
        std::int64_t announcedLength = 0;
    };

    struct Seen {
        std::string method;
        std::string target;
        std::map<std::string, std::string> headers;  // names in lower case
        std::string body;
    };

    explicit HostileServer(Plan plan);
    ~HostileServer();
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    int Port() const { return _port; }
    QString BaseUrl() const;
    QUrl Url(const char* pathAndQuery) const;

    std::vector<Seen> Requests() const;
    int Count(const std::string& method) const;
    // Body bytes the kernel accepted for sending, over every connection.
    std::int64_t BodyBytesSent() const { return _bodyBytesSent.load(); }

private:
    void Accept();
    void Serve(int connection);
    bool ReadRequest(int connection, std::string& pending, Seen& seen);
    void SendEndlessBody(int connection);

    Plan _plan;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    std::atomic<std::int64_t> _bodyBytesSent{0};
    mutable std::mutex _mutex;
    std::vector<Seen> _seen;
    std::vector<int> _sockets;
    std::vector<std::thread> _threads;
    std::thread _acceptor;
};

}  // namespace rewinda::testing
