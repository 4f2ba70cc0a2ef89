/*
 * Keeps the current container and an emptiness flag behind one mutex, and forwards registration
 * and lookup to that container. Forwarding calls take their own shared reference through Current
 * and run with the lock released. Resolving a service can therefore call back into IoC without
 * deadlock, and a replaced container lives until such calls finish.
 */
#include "data/foundation/IoC.h"

#include "data/foundation/Exception.h"

#include <mutex>

namespace rewinda::data {

namespace {

// Written during start-up on the UI thread and read from any thread afterwards; the lock only keeps
// the shared pointer itself free of torn reads.
struct State {
    std::mutex mutex;
    std::shared_ptr<IoC::ContainerType> container = std::make_shared<IoC::ContainerType>();
    bool containerEmpty = true;
};

State& TheState() {
    // Never deleted, so IoC still works from destructors of other statics at exit.
    static auto* state = new State;
    return *state;
}

}  // namespace

std::shared_ptr<IoC::ContainerType> IoC::Container() {
    return Current();
}

void IoC::SetContainer(std::shared_ptr<ContainerType> container) {
    if (!container) {
        throw ArgumentNullException(QStringLiteral("value"));
    }
    auto& state = TheState();
    std::lock_guard lock(state.mutex);
    state.container = std::move(container);
    state.containerEmpty = true;
}

bool IoC::ContainerEmpty() {
    auto& state = TheState();
    std::lock_guard lock(state.mutex);
    return state.containerEmpty;
}

void IoC::Clear() {
    SetContainer(std::make_shared<ContainerType>());
}

void IoC::Register(std::type_index from, std::type_index to) {
    Translate([&] { Current()->RegisterSingleton(from, to); });
    // Reached only if the registration did not throw, so a failed one leaves the flag unchanged.
    MarkNotEmpty();
}

std::shared_ptr<void> IoC::Get(std::type_index type) {
    return Translate([&] { return Current()->Get(type); });
}

bool IoC::IsRegistered(std::type_index type) {
    return Current()->IsRegistered(type);
}

void IoC::Unregister(std::type_index interfaceType) {
    // ContainerEmpty stays false even when the last binding goes.
    Current()->Unregister(interfaceType);
}

std::shared_ptr<IoC::ContainerType> IoC::Current() {
    auto& state = TheState();
    std::lock_guard lock(state.mutex);
    return state.container;
}

void IoC::MarkNotEmpty() {
    auto& state = TheState();
    std::lock_guard lock(state.mutex);
    state.containerEmpty = false;
}

void IoC::Rethrow(const platform::di::ResolutionError& error) {
    throw InvalidOperationException(QString::fromUtf8(error.what()));
}

}  // namespace rewinda::data
