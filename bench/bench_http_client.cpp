// Throughput of HttpClient against a loopback server, each figure beside its floor in the same run: the
// same transfers driven by bare libcurl multi on the calling thread, with the same concurrency and
// connection limit (counters floor_us and vs_floor). And how long a reply takes from the server's last
// byte to the completion running on the UI thread.
// Goals: vs_floor at most 1.2 for sequential GETs, at most 1.1 for 64 in parallel.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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

// The floor: a multi handle driven on this thread, one easy handle per request, connections kept alive
// across iterations, at most as many per host as HttpClient opens.
class BareCurlMulti {
public:
    BareCurlMulti() {
        _multi = curl_multi_init();
        curl_multi_setopt(_multi, CURLMOPT_MAX_HOST_CONNECTIONS,
                          long(rewinda::platform::net::HttpClientOptions{}.maxConnectionsPerHost));
    }
    ~BareCurlMulti() { curl_multi_cleanup(_multi); }

    // Runs `count` GETs of `url` at once and returns the total size of the bodies received.
    size_t Get(const std::string& url, int count) {
        std::vector<std::pair<CURL*, std::string>> transfers(static_cast<size_t>(count));
        for (auto& [easy, body] : transfers) {
            easy = curl_easy_init();
            curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &BareCurlMulti::OnBody);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
            curl_multi_add_handle(_multi, easy);
        }
        int running = count;
        while (running > 0) {
            const int before = running;
            curl_multi_perform(_multi, &running);
            // A finished transfer hands its connection to one still waiting, which moves on only in the
            // next perform: no socket event would end the poll.
            if (running > 0 && running == before) {
                curl_multi_poll(_multi, nullptr, 0, 1000, nullptr);
            }
        }
        int left = 0;
        while (curl_multi_info_read(_multi, &left) != nullptr) {
        }
        size_t received = 0;
        for (auto& [easy, body] : transfers) {
            received += body.size();
            curl_multi_remove_handle(_multi, easy);
            curl_easy_cleanup(easy);
        }
        return received;
    }

private:
    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        static_cast<std::string*>(user)->append(data, size * count);
        return size * count;
    }

    CURLM* _multi = nullptr;
};

// Runs `batch` GETs at once through HttpClient and waits on the UI thread until every completion ran.
void ClientGets(HttpClient& client, const QUrl& url, int batch) {
    int done = 0;
    for (int i = 0; i < batch; ++i) {
        client.Send(Get(url), [&](HttpResult result) {
            benchmark::DoNotOptimize(result.response.body.size());
            ++done;
        });
    }
    PumpUntil([&] { return done == batch; });
}

// Each iteration runs the batch through HttpClient, then the same batch through the floor, against one
// server, so that both see the same load on the machine. The iteration time is HttpClient's; the
// counters give the floor's time per batch and the ratio of the two over the whole run.
void SmallGetsBesideTheFloor(benchmark::State& state, int batch) {
    SmallGetServer server;
    HttpClient client(std::make_shared<rewinda::platform::system::QtDispatcher>());
    BareCurlMulti curl;
    const QUrl url = server.Url();
    const std::string plainUrl = url.toString().toStdString();
    ClientGets(client, url, batch);  // both open their connections before timing starts
    curl.Get(plainUrl, batch);
    double clientSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        const auto start = SteadyClock::now();
        ClientGets(client, url, batch);
        const auto clientDone = SteadyClock::now();
        benchmark::DoNotOptimize(curl.Get(plainUrl, batch));
        const auto floorDone = SteadyClock::now();
        const double clientTime = std::chrono::duration<double>(clientDone - start).count();
        clientSeconds += clientTime;
        floorSeconds += std::chrono::duration<double>(floorDone - clientDone).count();
        state.SetIterationTime(clientTime);
    }
    state.SetItemsProcessed(state.iterations() * batch);
    state.counters["floor_us"] = benchmark::Counter(floorSeconds * 1e6 / double(state.iterations()));
    state.counters["vs_floor"] = benchmark::Counter(floorSeconds > 0 ? clientSeconds / floorSeconds : 0);
}

void BM_SequentialSmallGets(benchmark::State& state) {
    SmallGetsBesideTheFloor(state, 1);
}
BENCHMARK(BM_SequentialSmallGets)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ParallelSmallGets(benchmark::State& state) {
    SmallGetsBesideTheFloor(state, int(state.range(0)));
}
BENCHMARK(BM_ParallelSmallGets)->Arg(64)->UseManualTime()->Unit(benchmark::kMicrosecond);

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
    curl_global_init(CURL_GLOBAL_DEFAULT);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
