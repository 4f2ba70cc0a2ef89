#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace rewinda::platform::system {

// Where an exception goes that escapes UI-thread work nobody else guards: a Scheduler timer, work posted
// through a Dispatcher, a messenger handler, a command or any other callback the event loop runs. A C++
// method that QML calls must guard itself (the commands do): an exception cannot unwind through the QML
// engine's frames, so it would end the process before any handler saw it. The
// application installs one handler (it logs the error as fatal and lets the process continue); without a
// handler the exception travels on as it always did (out of Guard, to the caller); a handler that
// declines ends the process (std::terminate).
class UnhandledErrors {
public:
    // Returns whether the error is handled, so the process may go on.
    using Handler = std::function<bool(const std::exception_ptr& error)>;

    // Replaces the process-wide handler (an empty one removes it). UI thread.
    static void SetHandler(Handler handler);
    static bool HasHandler();

    // Hands `error` to the handler; terminates when there is none or it declines.
    static void Report(const std::exception_ptr& error);

    // Runs `work`; what escapes it is reported, or rethrown while no handler is installed.
    template <typename Work>
    static void Guard(Work&& work) {
        try {
            std::forward<Work>(work)();
        } catch (...) {
            if (!HasHandler()) {
                throw;
            }
            Report(std::current_exception());
        }
    }

    // As Guard, for work that answers: `fallback` when the work failed and the error was reported.
    template <typename T, typename Work>
    static T Guard(T fallback, Work&& work) {
        try {
            return std::forward<Work>(work)();
        } catch (...) {
            if (!HasHandler()) {
                throw;
            }
            Report(std::current_exception());
            return fallback;
        }
    }

    // The text of an error for a log line ("unknown error" for what is not a std::exception).
    static const char* What(const std::exception_ptr& error) noexcept;
};

}  // namespace rewinda::platform::system
