#pragma once

#include <QObject>
#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rewinda::platform::mvvm {

// The application-wide message bus. `Send<T>` delivers at once, on the sending thread, to the handlers
// registered for exactly `T` (a handler for a base class does not see derived messages). Every operation
// is safe from any thread and from inside a handler; a handler unregistered during a send is not called
// by it if it has not run yet. A QObject recipient is dropped once it is destroyed.
class Messenger {
public:
    Messenger() = default;
    Messenger(const Messenger&) = delete;
    Messenger& operator=(const Messenger&) = delete;

    // The one instance shared by the whole application; it lives until the process ends.
    static std::shared_ptr<Messenger> Default();

    template <typename T>
    void Register(const void* recipient, std::function<void(const T&)> handler) {
        Add(typeid(T), recipient, nullptr, Erase<T>(std::move(handler)));
    }

    // The registration ends by itself when `recipient` is destroyed.
    template <typename T>
    void Register(QObject* recipient, std::function<void(const T&)> handler) {
        Add(typeid(T), recipient, recipient, Erase<T>(std::move(handler)));
    }

    template <typename T>
    void Send(const T& message) {
        Dispatch(typeid(T), &message);
    }

    // Removes every handler of `recipient` for `T`.
    template <typename T>
    void Unregister(const void* recipient) {
        Remove(&typeid(T), recipient);
    }

    // Same identity as the QObject registration, also when QObject is not the first base.
    template <typename T>
    void Unregister(QObject* recipient) {
        Remove(&typeid(T), recipient);
    }

    // Removes every handler of `recipient` for every type.
    void Unregister(const void* recipient) { Remove(nullptr, recipient); }
    void Unregister(QObject* recipient) { Remove(nullptr, recipient); }

    // Whether any live handler for `T` is registered.
    template <typename T>
    bool HasRegistrations() const {
        return Any(typeid(T));
    }

private:
    using ErasedHandler = std::function<void(const void*)>;

    struct Entry {
        const void* recipient = nullptr;
        bool guarded = false;
        QPointer<QObject> guard;
        ErasedHandler handler;
        std::atomic<bool> alive{true};

        bool Live() const { return alive && (!guarded || !guard.isNull()); }
    };

    template <typename T>
    static ErasedHandler Erase(std::function<void(const T&)> handler) {
        return
            [handler = std::move(handler)](const void* message) { handler(*static_cast<const T*>(message)); };
    }

    void Add(std::type_index type, const void* recipient, QObject* guard, ErasedHandler handler);
    void Dispatch(std::type_index type, const void* message);
    void Remove(const std::type_info* type, const void* recipient);
    bool Any(std::type_index type) const;

    mutable std::mutex mutex_;
    std::unordered_map<std::type_index, std::vector<std::shared_ptr<Entry>>> handlers_;
};

}  // namespace rewinda::platform::mvvm
