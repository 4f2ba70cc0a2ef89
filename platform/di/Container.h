#pragma once

#include "platform/di/Inject.h"
#include "platform/di/ResolutionError.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace rewinda::platform::di {

// A dependency-injection container. Bindings are only ever added: a second binding for a type does not
// replace the first, and a request for that type then fails until one is unregistered. A class without a
// binding is created anew on every request when it can be (default constructible, or declaring
// `Inject`). Every operation is safe from any thread; a single instance is created exactly once.
class Container {
public:
    template <typename T>
    using Factory = std::function<std::shared_ptr<T>(Container&)>;

    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // Binds each of `Services` (or `Impl` itself when none is given) to one shared `Impl`, created on
    // the first request by constructor injection, or by `factory` when one is given.
    template <typename Impl, typename... Services>
    void RegisterSingleton() {
        Declare<Impl, Services...>();
        AddSingleton<Impl, Services...>([](Container& c) { return c.Construct<Impl>(); });
    }
    template <typename Impl, typename... Services>
    void RegisterSingleton(Factory<Impl> factory) {
        Declare<Impl, Services...>();
        AddSingleton<Impl, Services...>(std::move(factory));
    }

    // Binds each of `Services` (or `Impl` itself) to a new `Impl` per request.
    template <typename Impl, typename... Services>
    void RegisterTransient() {
        Declare<Impl, Services...>();
        AddEach<Impl, Services...>([](Container& c) { return c.Construct<Impl>(); });
    }
    template <typename Impl, typename... Services>
    void RegisterTransient(Factory<Impl> factory) {
        Declare<Impl, Services...>();
        AddEach<Impl, Services...>(std::move(factory));
    }

    // Binds `Service` to an existing object; every request returns it.
    template <typename Service>
    void RegisterInstance(std::shared_ptr<Service> instance) {
        AddBinding(typeid(Service), [instance](Container&) { return std::shared_ptr<void>(instance); });
    }

    // Run-time forms. `to` must be a class the container knows (registered or declared through
    // Declare) as creatable and usable as `from`; otherwise the call throws ResolutionError.
    void RegisterSingleton(std::type_index from, std::type_index to);
    template <typename T>
    void RegisterInstance(std::type_index from, std::shared_ptr<T> instance) {
        if (from == std::type_index(typeid(T))) {
            RegisterInstance<T>(std::move(instance));
            return;
        }
        Declare<T>();
        const auto cast = CastOf(typeid(T), from);
        if (!cast) {
            throw ResolutionError("cannot bind " + NameOf(from) + " to an object of " + NameOf(typeid(T)));
        }
        auto erased = (*cast)(std::shared_ptr<void>(std::move(instance)));
        AddBinding(from, [erased](Container&) { return erased; });
    }

    // The object bound to `T`; see the class comment for the rules. Throws ResolutionError.
    template <typename T>
    std::shared_ptr<T> Get() {
        if (auto produce = SingleBinding(typeid(T))) {
            return std::static_pointer_cast<T>((*produce)(*this));
        }
        if constexpr (SelfCreatable<T>) {
            Declare<T>();
            return Construct<T>();
        } else {
            throw ResolutionError("no binding for " + NameOf(typeid(T)));
        }
    }

    // The object bound to `type`, pointing at an object of exactly that type.
    std::shared_ptr<void> Get(std::type_index type);

    bool IsRegistered(std::type_index type) const;
    template <typename T>
    bool IsRegistered() const {
        return IsRegistered(typeid(T));
    }

    // Removes every binding of `type`.
    void Unregister(std::type_index type);
    template <typename T>
    void Unregister() {
        Unregister(typeid(T));
    }

    // Injects the container's services into the members of an existing object.
    template <typename T>
    void Buildup(T& object) {
        if constexpr (HasMemberInjection<T>) {
            object.InjectMembers(*this);
        }
    }

    // Makes `Impl` known to the run-time forms: creatable by type id (when it can be created) and
    // usable as each of `Bases`. Process-wide; declaring twice is harmless.
    template <typename Impl, typename... Bases>
    static void Declare() {
        Creator creator;
        if constexpr (SelfCreatable<Impl>) {
            creator = [](Container& c) { return std::shared_ptr<void>(c.Construct<Impl>()); };
        }
        std::vector<std::pair<std::type_index, Cast>> casts{
            {std::type_index(typeid(Bases)), &Upcast<Impl, Bases>}...};
        DeclareErased(typeid(Impl), std::move(creator), std::move(casts));
    }

    // Builds `Impl` by constructor injection, then member injection. A new object on every call.
    template <typename Impl>
    std::shared_ptr<Impl> Construct() {
        CycleGuard guard(typeid(Impl));
        std::shared_ptr<Impl> object;
        if constexpr (HasInjectDeclaration<Impl>) {
            object = ConstructWith<Impl>(typename Impl::Inject{});
        } else {
            static_assert(std::is_default_constructible_v<Impl>,
                          "declare `using Inject = di::Deps<...>;` or give a default constructor");
            object = std::make_shared<Impl>();
        }
        Buildup(*object);
        return object;
    }

private:
    using Producer = std::function<std::shared_ptr<void>(Container&)>;
    using Creator = Producer;
    using Cast = std::shared_ptr<void> (*)(const std::shared_ptr<void>&);

    struct Binding {
        std::uint64_t id;
        Producer produce;
    };

    // One shared object behind one or more bindings; created once, also under concurrent requests.
    class Singleton {
    public:
        explicit Singleton(Producer create) : create_(std::move(create)) {}
        std::shared_ptr<void> Get(Container& container, std::type_index type);

    private:
        std::recursive_mutex mutex_;
        bool creating_ = false;
        std::shared_ptr<void> instance_;
        Producer create_;
    };

    // Detects a class that needs itself, directly or through others, on the constructing thread.
    class CycleGuard {
    public:
        explicit CycleGuard(std::type_index type);
        ~CycleGuard();
        CycleGuard(const CycleGuard&) = delete;
        CycleGuard& operator=(const CycleGuard&) = delete;
    };

    template <typename Impl, typename Base>
    static std::shared_ptr<void> Upcast(const std::shared_ptr<void>& object) {
        return std::shared_ptr<void>(std::static_pointer_cast<Base>(std::static_pointer_cast<Impl>(object)));
    }

    template <typename Impl, typename... D>
    std::shared_ptr<Impl> ConstructWith(Deps<D...>) {
        // Braces fix the order in which the dependencies are resolved: left to right.
        std::tuple<std::shared_ptr<D>...> arguments{Get<D>()...};
        return std::apply([](auto&&... a) { return std::make_shared<Impl>(std::move(a)...); },
                          std::move(arguments));
    }

    template <typename Impl, typename... Services>
    void AddSingleton(Factory<Impl> factory) {
        auto shared = std::make_shared<Singleton>(
            [factory = std::move(factory)](Container& c) { return std::shared_ptr<void>(factory(c)); });
        AddEach<Impl, Services...>(
            [shared](Container& c) { return std::static_pointer_cast<Impl>(shared->Get(c, typeid(Impl))); });
    }

    // Binds each service (or Impl itself) to `make`, converting the object to the service's type.
    template <typename Impl, typename... Services>
    void AddEach(Factory<Impl> make) {
        if constexpr (sizeof...(Services) == 0) {
            AddBinding(typeid(Impl), [make](Container& c) { return std::shared_ptr<void>(make(c)); });
        } else {
            (AddBinding(
                 typeid(Services),
                 [make](Container& c) { return std::shared_ptr<void>(std::shared_ptr<Services>(make(c))); }),
             ...);
        }
    }

    void AddBinding(std::type_index type, Producer produce);
    std::optional<Producer> SingleBinding(std::type_index type) const;

    static void DeclareErased(std::type_index type, Creator creator,
                              std::vector<std::pair<std::type_index, Cast>> casts);
    static std::optional<Creator> CreatorOf(std::type_index type);
    static std::optional<Cast> CastOf(std::type_index from, std::type_index to);
    static std::string NameOf(std::type_index type);

    mutable std::shared_mutex mutex_;
    std::unordered_map<std::type_index, std::vector<Binding>> bindings_;
    std::uint64_t lastId_ = 0;
};

}  // namespace rewinda::platform::di
