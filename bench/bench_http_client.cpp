// Throughput of HttpClient against loopback servers, and how long a reply takes from the server's last
// byte to the completion running on the UI thread.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/net/HttpClient.h"
#include "platform/system/Dispatcher.h"

namespace {

using rewinda::platform::net::HttpClient;
using rewinda::platform::net::HttpRequest;
using rewinda::platform::net::HttpResult;
using SteadyClock = std::chrono::steady_clock;

void PumpUntil(const std::function<bool()>& done) {
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

class SmallGetServer {
public:
    SmallGetServer() {
        _server.Get("/small", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("{\"ok\":true}", "application/json");
        });
        _server.set_keep_alive_max_count(1000000);
        _server.set_tcp_nodelay(true);  // otherwise Nagle holds each reply back for a delayed ACK
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
    }
    ~SmallGetServer() {
        _server.stop();
        _thread.join();
    }
    QUrl Url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/small").arg(_port)); }

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
};

HttpRequest Get(const QUrl& url) {
    HttpRequest request;
    request.url = url;
    return request;
}

void BM_SequentialSmallGets(benchmark::State& state) {
    SmallGetServer server;
    HttpClient client(std::make_shared<rewinda::platform::system::QtDispatcher>());
    const QUrl url = server.Url();
    for (auto _ : state) {
        bool done = false;
        client.Send(Get(url), [&](HttpResult result) {
            benchmark::DoNotOptimize(result.response.body.size());
            done = true;
        });
        PumpUntil([&] { return done; });
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SequentialSmallGets)->UseRealTime();

void BM_ParallelSmallGets(benchmark::State& state) {
    SmallGetServer server;
    HttpClient client(std::make_shared<rewinda::platform::system::QtDispatcher>());
    const QUrl url = server.Url();
    const int batch = int(state.range(0));
    for (auto _ : state) {
        int done = 0;
        for (int i = 0; i < batch; ++i) {
            client.Send(Get(url), [&](HttpResult) { ++done; });
        }
        PumpUntil([&] { return done == batch; });
    }
    state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_ParallelSmallGets)->Arg(64)->UseRealTime();

// A bare keep-alive server that notes when it has handed the last byte of each reply to the kernel.
class StampingServer {
public:
    StampingServer() {
        _listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(_listener, 4);
        socklen_t length = sizeof address;
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    ~StampingServer() {
        _stopping = true;
        shutdown(_listener, SHUT_RDWR);
        if (_connection >= 0) {
            shutdown(_connection, SHUT_RDWR);
        }
        _thread.join();
        close(_listener);
    }
    QUrl Url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/stamp").arg(_port)); }
    SteadyClock::time_point LastByteSent() const {
        return SteadyClock::time_point(SteadyClock::duration(_sent.load()));
    }

private:
    void Serve() {
        _connection = accept(_listener, nullptr, nullptr);
        std::string pending;
        char buffer[4096];
        static const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\n{\"ok\":true}";
        while (!_stopping && _connection >= 0) {
            const ssize_t received = recv(_connection, buffer, sizeof buffer, 0);
            if (received <= 0) {
                break;
            }
            pending.append(buffer, size_t(received));
            while (pending.find("\r\n\r\n") != std::string::npos) {
                pending.erase(0, pending.find("\r\n\r\n") + 4);
                send(_connection, reply.data(), reply.size(), MSG_NOSIGNAL);
                _sent = SteadyClock::now().time_since_epoch().count();
            }
        }
        if (_connection >= 0) {
            close(_connection);
        }
    }

    int _listener = -1;
    std::atomic<int> _connection{-1};
    int _port = 0;
    std::atomic<bool> _stopping{false};
    std::atomic<SteadyClock::rep> _sent{0};
    std::thread _thread;
};

void BM_LastByteToUiCompletion(benchmark::State& state) {
    StampingServer server;
    HttpClient client(std::make_shared<rewinda::platform::system::QtDispatcher>());
    const QUrl url = server.Url();
    for (auto _ : state) {
        SteadyClock::time_point completed;
        bool done = false;
        client.Send(Get(url), [&](HttpResult) {
            completed = SteadyClock::now();
            done = true;
        });
        PumpUntil([&] { return done; });
        state.SetIterationTime(std::chrono::duration<double>(completed - server.LastByteSent()).count());
    }
}
BENCHMARK(BM_LastByteToUiCompletion)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
