/*
 * Brings up an HTTP server on the loopback address in a fixed order: limits, bind, deployment,
 * catalogue, services, routes. Binding comes before loading because the base URL given to the
 * deployment and the services contains the real port. Run must follow a successful Start, and it
 * blocks until Stop is called from another thread or listening fails.
 */
#include "StubServer.h"

#include "ServiceRegistry.h"

#include <QDir>

namespace rewinda::stub {

using namespace Qt::StringLiterals;

StubServer::StubServer(StubOptions options) : _options(std::move(options)) {}

int StubServer::Start(QString* error) {
    _server.set_payload_max_length(MaxRequestBytes);
    _server.set_read_timeout(10, 0);
    // Replies are small; without this, Nagle holds each one back for the client's delayed ACK.
    _server.set_tcp_nodelay(true);
    _server.set_write_timeout(10, 0);
    const int port = _options.port == 0
                         ? _server.bind_to_any_port("127.0.0.1")
                         : (_server.bind_to_port("127.0.0.1", _options.port) ? _options.port : -1);
    // Covers a failed automatic bind as well as the -1 from a failed fixed one.
    if (port <= 0) {
        *error = u"cannot listen on 127.0.0.1:"_s + QString::number(_options.port);
        return -1;
    }
    const QString baseUrl = u"http://127.0.0.1:"_s + QString::number(port);
    _deployment = Deployment::Load(_options.deploymentFile, baseUrl, error);
    if (!_deployment) {
        return -1;
    }
    _catalogue = Catalogue::Load(QDir(_options.fixturesDir).filePath(u"catalogue"_s), error);
    if (!_catalogue) {
        return -1;
    }
    // The context refers to members of this object, so both loads must have succeeded before it is
    // built.
    StubContext context{_router,           _state, *_deployment, *_catalogue, _options.fixturesDir,
                        _options.mediaDir, baseUrl};
    try {
        ServiceRegistry::InstallAll(context);
    } catch (const std::exception& failure) {
        *error = QString::fromUtf8(failure.what());
        return -1;
    }
    _router.Attach(_server);
    return port;
}

void StubServer::Run() {
    _server.listen_after_bind();
}

void StubServer::Stop() {
    _server.stop();
}

}  // namespace rewinda::stub
