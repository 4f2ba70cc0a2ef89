/*
 * Accepts loopback connections on one thread and serves each on a thread of its own, logging every
 * complete request before it misbehaves as the plan says. The request log and the list of open
 * sockets are shared between threads and guarded by one mutex, while the stop flag and the byte
 * counter are atomic. Shutdown depends on order: stop accepting, wake the blocked connections,
 * join their threads, then close the listener.
 */
#include "HostileServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace rewinda::testing {

namespace {

// Loops because send may take just part of the data. MSG_NOSIGNAL turns a write to a closed
// connection into an error return instead of a SIGPIPE that would end the test process.
bool SendAll(int connection, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = send(connection, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        sent += size_t(n);
    }
    return true;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Blank text needs its own branch, since substr would throw when given npos as its start.
std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    const size_t last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

std::string StatusLine(int status) {
    return "HTTP/1.1 " + std::to_string(status) + " Hostile\r\n";
}

}  // namespace

HostileServer::HostileServer(Plan plan) : _plan(std::move(plan)) {
    _listener = socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(_listener, 16) != 0) {
        throw std::runtime_error("hostile server could not listen");
    }
    // The port was left at zero, so the system picked a free one, which is read back here before
    // the acceptor starts.
    socklen_t length = sizeof address;
    getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    _acceptor = std::thread([this] { Accept(); });
}

HostileServer::~HostileServer() {
    _stopping = true;
    _acceptor.join();
    {
        // Shutting the sockets down wakes threads blocked in recv or send. The acceptor has been
        // joined, so no new socket can join the list.
        std::lock_guard lock(_mutex);
        for (int socket : _sockets) {
            shutdown(socket, SHUT_RDWR);
        }
    }
    // The lock is released by now, because each Serve takes it on its way out and a join under it
    // would deadlock.
    for (std::thread& thread : _threads) {
        thread.join();
    }
    close(_listener);
}

QString HostileServer::BaseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(_port);
}

QUrl HostileServer::Url(const char* pathAndQuery) const {
    return QUrl(BaseUrl() + QString::fromUtf8(pathAndQuery));
}

std::vector<HostileServer::Seen> HostileServer::Requests() const {
    std::lock_guard lock(_mutex);
    return _seen;
}

int HostileServer::Count(const std::string& method) const {
    std::lock_guard lock(_mutex);
    return int(std::count_if(_seen.begin(), _seen.end(), [&](const Seen& s) { return s.method == method; }));
}

void HostileServer::Accept() {
    while (!_stopping) {
        pollfd waiting{_listener, POLLIN, 0};
        // The 20 ms timeout lets the loop notice the stop flag; a blocking accept could hold up
        // the destructor's join.
        if (poll(&waiting, 1, 20) <= 0) {
            continue;
        }
        const int connection = accept(_listener, nullptr, nullptr);
        if (connection < 0) {
            continue;
        }
        // The socket is listed before its thread starts, so Serve finds it there when it comes to
        // remove it.
        std::lock_guard lock(_mutex);
        _sockets.push_back(connection);
        _threads.emplace_back([this, connection] { Serve(connection); });
    }
}

// Reads one request and returns false when the connection ends first. One recv can bring more than
// one request needs, so the surplus stays in pending for the next call.
bool HostileServer::ReadRequest(int connection, std::string& pending, Seen& seen) {
    char buffer[16384];
    size_t headEnd = std::string::npos;
    while ((headEnd = pending.find("\r\n\r\n")) == std::string::npos) {
        const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) {
            return false;
        }
        pending.append(buffer, size_t(n));
    }
    const std::string head = pending.substr(0, headEnd);
    pending.erase(0, headEnd + 4);
    size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    const size_t space = requestLine.find(' ');
    seen.method = requestLine.substr(0, space);
    // For "POST /a HTTP/1.1" the first space is at 4 and the last at 7, so the target is the 2
    // characters from 5: "/a".
    seen.target = requestLine.substr(space + 1, requestLine.rfind(' ') - space - 1);
    while (lineEnd != std::string::npos) {
        const size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        const std::string line =
            head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
        // Splitting at the first colon keeps later ones in the value, as in a host with a port. A
        // repeated header replaces the earlier one.
        const size_t colon = line.find(':');
        if (colon != std::string::npos) {
            seen.headers[Lower(Trim(line.substr(0, colon)))] = Trim(line.substr(colon + 1));
        }
    }
    const auto length = seen.headers.find("content-length");
    const size_t bodyLength = length == seen.headers.end() ? 0 : std::stoul(length->second);
    while (pending.size() < bodyLength) {
        const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) {
            return false;
        }
        pending.append(buffer, size_t(n));
    }
    seen.body = pending.substr(0, bodyLength);
    pending.erase(0, bodyLength);
    return true;
}

void HostileServer::Serve(int connection) {
    std::string pending;
    for (int onConnection = 0; !_stopping; ++onConnection) {
        Seen seen;
        if (!ReadRequest(connection, pending, seen)) {
            break;
        }
        {
            // Logged before any answer is sent, so a client that has its reply is already counted.
            std::lock_guard lock(_mutex);
            _seen.push_back(seen);
        }
        if (_plan.behaviour == Behaviour::Redirect) {
            if (!SendAll(connection, StatusLine(_plan.status) + "Location: " + _plan.location +
                                         "\r\nContent-Length: 0\r\n\r\n")) {
                break;
            }
        } else if (_plan.behaviour == Behaviour::DropReused) {
            if (onConnection > 0) {
                break;  // read, never answered
            }
            if (!SendAll(connection, StatusLine(_plan.status) +
                                         "Content-Type: application/json\r\nContent-Length: " +
                                         std::to_string(_plan.body.size()) + "\r\n\r\n" + _plan.body)) {
                break;
            }
        } else {
            SendEndlessBody(connection);
            break;
        }
    }
    // The descriptor leaves the list before it is closed, under the same lock. Otherwise the
    // destructor could shut down a number the system had since given to another socket.
    std::lock_guard lock(_mutex);
    _sockets.erase(std::remove(_sockets.begin(), _sockets.end(), connection), _sockets.end());
    shutdown(connection, SHUT_RDWR);
    close(connection);
}

void HostileServer::SendEndlessBody(int connection) {
    const bool chunked = _plan.announcedLength == 0;
    std::string head = StatusLine(200) + "Content-Type: application/octet-stream\r\n";
    head += chunked ? std::string("Transfer-Encoding: chunked\r\n\r\n")
                    : "Content-Length: " + std::to_string(_plan.announcedLength) + "\r\n\r\n";
    if (!SendAll(connection, head)) {
        return;
    }
    const std::string block(65536, 'x');
    // Chunk sizes are hexadecimal: 10000 is 65536, the length of the block.
    const std::string frame = chunked ? "10000\r\n" + block + "\r\n" : block;
    std::int64_t sent = 0;
    // An announced 1.5 GB would take 24576 blocks, while a chunked body has no closing chunk and
    // goes on until a send fails or the server stops. The counter leaves out chunk framing and a
    // block that was cut off.
    while (!_stopping && (chunked || sent < _plan.announcedLength) && SendAll(connection, frame)) {
        sent += std::int64_t(block.size());
        _bodyBytesSent += std::int64_t(block.size());
    }
}

}  // namespace rewinda::testing
