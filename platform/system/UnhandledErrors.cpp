/*
 * Keeps the single process-wide handler behind a mutex and decides what becomes of an escaped
 * exception: the handler takes it, or the process ends.
 */
#include "platform/system/UnhandledErrors.h"

#include <mutex>

namespace rewinda::platform::system {

namespace {

// Function statics are built on first use, so the handler can be set or queried during static
// initialisation too.
std::mutex& HandlerMutex() {
    static std::mutex mutex;
    return mutex;
}

UnhandledErrors::Handler& CurrentHandler() {
    static UnhandledErrors::Handler handler;
    return handler;
}

}  // namespace

void UnhandledErrors::SetHandler(Handler handler) {
    const std::lock_guard lock(HandlerMutex());
    CurrentHandler() = std::move(handler);
}

bool UnhandledErrors::HasHandler() {
    const std::lock_guard lock(HandlerMutex());
    return static_cast<bool>(CurrentHandler());
}

void UnhandledErrors::Report(const std::exception_ptr& error) {
    Handler handler;
    {
        const std::lock_guard lock(HandlerMutex());
        // The handler is copied under the lock and called outside it. The mutex is not recursive,
        // so a handler that called SetHandler or HasHandler would otherwise deadlock.
        handler = CurrentHandler();
    }
    bool handled = false;
    try {
        handled = handler && handler(error);
    } catch (...) {
        handled = false;  // a handler that fails itself cannot have handled anything
    }
    // Rethrowing a null exception_ptr is undefined, so this case ends the process directly.
    if (!handled && !error) {
        std::terminate();
    }
    if (!handled) {
        // Not inside a catch block any more; hand the original error to the terminate handler.
        try {
            std::rethrow_exception(error);
        } catch (...) {
            std::terminate();
        }
    }
}

const char* UnhandledErrors::What(const std::exception_ptr& error) noexcept {
    if (!error) {
        return "unknown error";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        // The text belongs to the exception object, so the caller must keep `error` alive while
        // using it.
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace rewinda::platform::system
