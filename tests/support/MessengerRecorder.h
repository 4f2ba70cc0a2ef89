#pragma once

#include "platform/mvvm/Messenger.h"

#include <memory>
#include <mutex>
#include <optional>
#include <typeindex>
#include <vector>

namespace rewinda::testing {

// Keeps a copy of every message of the chosen types sent on a messenger, in arrival order, so a test can
// assert on what was announced. Stops listening when destroyed.
class MessengerRecorder {
public:
    explicit MessengerRecorder(
        std::shared_ptr<platform::mvvm::Messenger> messenger = platform::mvvm::Messenger::Default());
    ~MessengerRecorder();
    MessengerRecorder(const MessengerRecorder&) = delete;
    MessengerRecorder& operator=(const MessengerRecorder&) = delete;

    // Starts recording messages of exactly `T`.
    template <typename T>
    MessengerRecorder& Record() {
        messenger_->Register<T>(static_cast<const void*>(this), [this](const T& message) {
            std::lock_guard lock(mutex_);
            log_.push_back({typeid(T), std::make_shared<const T>(message)});
        });
        return *this;
    }

    template <typename T>
    std::vector<T> Messages() const {
        std::vector<T> result;
        std::lock_guard lock(mutex_);
        for (const auto& entry : log_) {
            if (entry.type == typeid(T)) {
                result.push_back(*std::static_pointer_cast<const T>(entry.message));
            }
        }
        return result;
    }

    template <typename T>
    int Count() const {
        return static_cast<int>(Messages<T>().size());
    }

    template <typename T>
    std::optional<T> Last() const {
        auto all = Messages<T>();
        if (all.empty()) {
            return std::nullopt;
        }
        return all.back();
    }

    // The types of every recorded message, in arrival order.
    std::vector<std::type_index> Order() const;
    int Total() const;
    void Clear();

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<const void> message;
    };

    std::shared_ptr<platform::mvvm::Messenger> messenger_;
    mutable std::mutex mutex_;
    std::vector<Entry> log_;
};

}  // namespace rewinda::testing
