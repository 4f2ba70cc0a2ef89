#pragma once

#include "Catalogue.h"
#include "Deployment.h"
#include "Router.h"
#include "StubState.h"

#include <httplib.h>

#include <QString>

#include <memory>

namespace rewinda::stub {

struct StubOptions {
    int port = 0;  // 0: any free port
    QString fixturesDir;
    QString mediaDir;
    QString deploymentFile;
};

// The HTTP server on 127.0.0.1 with every registered service.
class StubServer {
public:
    static constexpr size_t MaxRequestBytes = 1024 * 1024;

    explicit StubServer(StubOptions options);

    // Binds the port and loads what the services need; returns the bound port, or -1 with `error` set.
    int Start(QString* error);
    // Serves until Stop().
    void Run();
    void Stop();

private:
    StubOptions _options;
    httplib::Server _server;
    StubState _state;
    Router _router{_state};
    std::optional<Deployment> _deployment;
    std::unique_ptr<Catalogue> _catalogue;
};

}  // namespace rewinda::stub
