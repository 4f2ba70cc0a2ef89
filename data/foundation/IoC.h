#pragma once

#include "platform/di/Container.h"
#include "platform/mvvm/Messenger.h"

#include <memory>
#include <type_traits>
#include <typeindex>

namespace rewinda::data {

// The process-wide entry to the service container. Start-up binds every service here; components that
// the container does not build themselves ask it for services by interface. Every failure to resolve
// is an InvalidOperationException carrying the container's message.
class IoC {
public:
    IoC() = delete;

    using ContainerType = platform::di::Container;

    static std::shared_ptr<ContainerType> Container();
    // Replaces the container (which must not be null) and marks the facade empty, whatever it holds.
    static void SetContainer(std::shared_ptr<ContainerType> container);
    // True until the first registration after start, Clear or SetContainer.
    static bool ContainerEmpty();
    // Replaces the container by a new, empty one.
    static void Clear();

    // Binds `Interface` to one shared `Implementation`, created by constructor injection on first use.
    template <typename Interface, typename Implementation>
    static void Register() {
        Current()->RegisterSingleton<Implementation, Interface>();
        MarkNotEmpty();
    }
    // Binds both interfaces to one shared `Implementation`.
    template <typename Interface1, typename Interface2, typename Implementation>
    static void Register() {
        Current()->RegisterSingleton<Implementation, Interface1, Interface2>();
        MarkNotEmpty();
    }
    // Binds `T` to an existing object; every request returns it.
    template <typename T>
    static void Register(std::shared_ptr<T> instance) {
        Current()->RegisterInstance<T>(std::move(instance));
        MarkNotEmpty();
    }
    // Run-time forms: `to` must be known to the container as creatable and usable as `from`
    // (platform::di::Container::Declare, or any typed registration of it).
    static void Register(std::type_index from, std::type_index to);
    template <typename T>
    static void Register(std::type_index from, std::shared_ptr<T> instance) {
        Translate([&] { Current()->RegisterInstance(from, std::move(instance)); });
        MarkNotEmpty();
    }

    // The service bound to `T`. A concrete class without a binding is created anew; the messenger falls
    // back to the application-wide default one.
    template <typename T>
    static std::shared_ptr<T> Get() {
        if constexpr (std::is_same_v<T, platform::mvvm::Messenger>) {
            // Never a fresh messenger: with no binding, or a binding to nothing, use the default one.
            auto container = Current();
            std::shared_ptr<T> result;
            if (container->IsRegistered<T>()) {
                result = Translate([&] { return container->Get<T>(); });
            }
            return result ? result : platform::mvvm::Messenger::Default();
        } else {
            return Translate([] { return Current()->Get<T>(); });
        }
    }
    static std::shared_ptr<void> Get(std::type_index type);

    static bool IsRegistered(std::type_index type);
    template <typename T>
    static bool IsRegistered() {
        return IsRegistered(typeid(T));
    }

    // Removes every binding of the type; later requests for it fail.
    static void Unregister(std::type_index interfaceType);
    template <typename T>
    static void Unregister() {
        Unregister(typeid(T));
    }

    // Injects the container's services into the members of an existing object.
    template <typename T>
    static void Buildup(T& t) {
        Current()->Buildup(t);
    }

private:
    static std::shared_ptr<ContainerType> Current();
    static void MarkNotEmpty();
    [[noreturn]] static void Rethrow(const platform::di::ResolutionError& error);

    template <typename F>
    static auto Translate(F&& work) {
        try {
            return work();
        } catch (const platform::di::ResolutionError& error) {
            Rethrow(error);
        }
    }
};

}  // namespace rewinda::data
