/*
 * Resolves services by type id: a request looks for the one binding of its type and runs that
 * binding's producer, and the run-time form falls back on a creator from a process-wide catalog.
 * Producers run after the bindings mutex is released, because they call back into the container
 * for their own dependencies. Dependency cycles are caught in two places: per thread for
 * constructor injection, and inside Singleton, which also covers objects made by a custom factory.
 */
#include "platform/di/Container.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

namespace rewinda::platform::di {

namespace {

struct CatalogEntry {
    std::function<std::shared_ptr<void>(Container&)> creator;
    std::unordered_map<std::type_index, std::shared_ptr<void> (*)(const std::shared_ptr<void>&)> casts;
};

struct Catalog {
    std::shared_mutex mutex;
    std::unordered_map<std::type_index, CatalogEntry> entries;
};

// The catalog is never destroyed, so code that runs during program exit can still use it.
Catalog& TheCatalog() {
    static auto* catalog = new Catalog;
    return *catalog;
}

// Classes under construction on this thread, outermost first; two threads building the same class
// do not disturb each other.
thread_local std::vector<std::type_index> constructing;

}  // namespace

std::shared_ptr<void> Container::Singleton::Get(Container& container, std::type_index type) {
    std::lock_guard lock(mutex_);
    if (instance_) {
        return instance_;
    }
    // The mutex is recursive, so the creating thread gets here again when the factory asks for the
    // same object, and throws instead of blocking on itself; other threads wait for the finished
    // instance.
    if (creating_) {
        throw ResolutionError("dependency cycle while creating the single instance of " + NameOf(type));
    }
    creating_ = true;
    try {
        instance_ = create_(container);
    } catch (...) {
        // Cleared so that the next request tries again instead of reporting a cycle.
        creating_ = false;
        throw;
    }
    creating_ = false;
    if (!instance_) {
        throw ResolutionError("the factory of " + NameOf(type) + " returned no object");
    }
    return instance_;
}

Container::CycleGuard::CycleGuard(std::type_index type) {
    // The throw comes before the push: a guard whose constructor throws is not destroyed, so
    // nothing pops an entry that was not added.
    if (std::find(constructing.begin(), constructing.end(), type) != constructing.end()) {
        throw ResolutionError("dependency cycle while creating " + NameOf(type));
    }
    constructing.push_back(type);
}

Container::CycleGuard::~CycleGuard() {
    constructing.pop_back();
}

void Container::RegisterSingleton(std::type_index from, std::type_index to) {
    const auto creator = CreatorOf(to);
    if (!creator) {
        throw ResolutionError("cannot create " + NameOf(to) + ": it is not declared as creatable");
    }
    std::optional<Cast> cast;
    if (from != to) {
        // A base may sit at another address inside the object, and Get<T> casts the untyped
        // pointer straight to the requested type, so it must be converted first.
        cast = CastOf(to, from);
        if (!cast) {
            throw ResolutionError(NameOf(to) + " is not declared as usable as " + NameOf(from));
        }
    }
    // Each call makes its own Singleton: binding two services to one class in two calls gives two
    // objects.
    auto shared = std::make_shared<Singleton>(*creator);
    AddBinding(from, [shared, to, cast](Container& c) {
        auto object = shared->Get(c, to);
        return cast ? (*cast)(object) : object;
    });
}

std::shared_ptr<void> Container::Get(std::type_index type) {
    if (auto produce = SingleBinding(type)) {
        return (*produce)(*this);
    }
    if (auto creator = CreatorOf(type)) {
        return (*creator)(*this);
    }
    throw ResolutionError("no binding for " + NameOf(type));
}

bool Container::IsRegistered(std::type_index type) const {
    std::shared_lock lock(mutex_);
    const auto it = bindings_.find(type);
    return it != bindings_.end() && !it->second.empty();
}

void Container::Unregister(std::type_index type) {
    std::unique_lock lock(mutex_);
    bindings_.erase(type);
}

void Container::AddBinding(std::type_index type, Producer produce) {
    std::unique_lock lock(mutex_);
    bindings_[type].push_back(Binding{++lastId_, std::move(produce)});
}

std::optional<Container::Producer> Container::SingleBinding(std::type_index type) const {
    std::shared_lock lock(mutex_);
    const auto it = bindings_.find(type);
    if (it == bindings_.end() || it->second.empty()) {
        return std::nullopt;
    }
    if (it->second.size() > 1) {
        throw ResolutionError("more than one binding for " + NameOf(type));
    }
    // Returned as a copy, so it can run after the lock is released and outlives a concurrent
    // Unregister.
    return it->second.front().produce;
}

void Container::DeclareErased(std::type_index type, Creator creator,
                              std::vector<std::pair<std::type_index, Cast>> casts) {
    auto& catalog = TheCatalog();
    std::unique_lock lock(catalog.mutex);
    auto& entry = catalog.entries[type];
    if (creator && !entry.creator) {
        entry.creator = std::move(creator);
    }
    for (const auto& [base, cast] : casts) {
        // A cast already there is kept, so declaring again can only add bases.
        entry.casts.emplace(base, cast);
    }
}

std::optional<Container::Creator> Container::CreatorOf(std::type_index type) {
    auto& catalog = TheCatalog();
    std::shared_lock lock(catalog.mutex);
    const auto it = catalog.entries.find(type);
    if (it == catalog.entries.end() || !it->second.creator) {
        return std::nullopt;
    }
    return it->second.creator;
}

std::optional<Container::Cast> Container::CastOf(std::type_index from, std::type_index to) {
    auto& catalog = TheCatalog();
    std::shared_lock lock(catalog.mutex);
    const auto it = catalog.entries.find(from);
    if (it == catalog.entries.end()) {
        return std::nullopt;
    }
    const auto cast = it->second.casts.find(to);
    if (cast == it->second.casts.end()) {
        return std::nullopt;
    }
    return cast->second;
}

std::string Container::NameOf(std::type_index type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable != nullptr ? readable : type.name();
    // The demangler allocates its result with malloc; freeing the null it returns on failure does
    // nothing.
    std::free(readable);
    return name;
}

}  // namespace rewinda::platform::di
