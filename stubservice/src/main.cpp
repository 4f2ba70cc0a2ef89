#include "StubServer.h"

#include <QString>
#include <QStringList>

#include <pthread.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <thread>

using rewinda::stub::StubOptions;
using rewinda::stub::StubServer;
using namespace Qt::StringLiterals;

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: rewinda-stub --port N --fixtures DIR --media DIR --deployment FILE\n"
                 "  --port 0 picks a free port; the port is always the first line of output\n");
    return 2;
}

std::optional<StubOptions> ParseArguments(int argc, char** argv) {
    StubOptions options;
    bool havePort = false;
    if (argc % 2 == 0) {
        return std::nullopt;
    }
    for (int i = 1; i < argc; i += 2) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        if (name == u"--port") {
            bool ok = false;
            options.port = value.toInt(&ok);
            if (!ok || options.port < 0 || options.port > 65535) {
                return std::nullopt;
            }
            havePort = true;
        } else if (name == u"--fixtures") {
            options.fixturesDir = value;
        } else if (name == u"--media") {
            options.mediaDir = value;
        } else if (name == u"--deployment") {
            options.deploymentFile = value;
        } else {
            return std::nullopt;
        }
    }
    if (!havePort || options.fixturesDir.isEmpty() || options.mediaDir.isEmpty() ||
        options.deploymentFile.isEmpty()) {
        return std::nullopt;
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<StubOptions> options = ParseArguments(argc, argv);
    if (!options) {
        return Usage();
    }

    // SIGTERM and SIGINT are taken by a waiting thread (every thread inherits the blocked mask), which
    // stops the server from outside any signal handler.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    StubServer server(*options);
    QString error;
    const int port = server.Start(&error);
    if (port < 0) {
        std::fprintf(stderr, "rewinda-stub: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    std::fprintf(stdout, "%d\n", port);
    std::fprintf(stdout, "rewinda-stub: serving http://127.0.0.1:%d\n", port);
    std::fflush(stdout);

    std::atomic<bool> finished{false};
    std::thread waiter([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        // A signal that comes before the server is listening would be lost: repeat until it stopped.
        while (!finished) {
            server.Stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    server.Run();
    finished = true;
    // Run() also ends when listening fails; wake the waiter if it still waits, so it can be joined.
    pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    std::fprintf(stdout, "rewinda-stub: stopped\n");
    std::fflush(stdout);
    return 0;
}
