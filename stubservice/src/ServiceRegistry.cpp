#include "ServiceRegistry.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace rewinda::stub {

namespace {

std::vector<std::pair<std::string, ServiceInstaller>>& Installers() {
    static std::vector<std::pair<std::string, ServiceInstaller>> installers;
    return installers;
}

}  // namespace

bool ServiceRegistry::Add(const char* name, ServiceInstaller installer) {
    Installers().emplace_back(name, installer);
    return true;
}

void ServiceRegistry::InstallAll(StubContext& context) {
    // Sorted by name, so the routes do not depend on the order in which files were linked.
    auto installers = Installers();
    std::sort(installers.begin(), installers.end());
    for (const auto& [name, install] : installers) {
        install(context);
    }
}

}  // namespace rewinda::stub
