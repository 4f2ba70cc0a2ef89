#pragma once

#include "Catalogue.h"
#include "Deployment.h"
#include "Router.h"
#include "StubState.h"

#include <QString>

namespace rewinda::stub {

// What a service needs to answer: the routes it adds, the shared state, the settings, the catalogue and
// the folders. `baseUrl` is the stub's own address ("http://127.0.0.1:PORT"), known once it is bound.
struct StubContext {
    Router& router;
    StubState& state;
    const Deployment& deployment;
    const Catalogue& catalogue;
    QString fixturesDir;
    QString mediaDir;
    QString baseUrl;
};

using ServiceInstaller = void (*)(StubContext& context);

// Each service lives in its own source file and adds its routes through REWINDA_STUB_SERVICE; the server
// installs every registered service at start.
class ServiceRegistry {
public:
    static bool Add(const char* name, ServiceInstaller installer);
    static void InstallAll(StubContext& context);
};

}  // namespace rewinda::stub

// Usage, in a service's .cpp:  REWINDA_STUB_SERVICE(ServerTime) { context.router.Get(...); }
#define REWINDA_STUB_SERVICE(Name)                                    \
    static void Install##Name(::rewinda::stub::StubContext& context); \
    [[maybe_unused]] static const bool registered##Name =             \
        ::rewinda::stub::ServiceRegistry::Add(#Name, &Install##Name); \
    static void Install##Name([[maybe_unused]] ::rewinda::stub::StubContext& context)
