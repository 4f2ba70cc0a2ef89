#pragma once

#include <any>
#include <functional>
#include <memory>

#include "data/foundation/Exception.h"

namespace rewinda::platform::system {
class Dispatcher;
}

namespace rewinda::data {

// Decodes, parses and reads replies on a worker thread of its own, so that a long feed never holds up
// the UI thread, and hands each outcome back to the UI thread through the dispatcher (which must accept
// posts from any thread). Work runs one item at a time in the order it was handed over, and outcomes
// arrive in that same order, so callbacks keep the order of the replies.
//
// The worker part must touch nothing the UI thread owns; what it captures is released on the worker.
// The UI part, and everything it captures, is run and released on the UI thread.
class ReplyReader {
public:
    // Runs off the UI thread; returns what the UI part receives, or throws.
    using Work = std::function<std::any()>;
    // Runs on the UI thread with the result of the work, or with the error it threw (the result is
    // then empty).
    using Outcome = std::function<void(std::any& result, const Error& error)>;

    explicit ReplyReader(std::shared_ptr<platform::system::Dispatcher> dispatcher);
    ~ReplyReader();

    ReplyReader(const ReplyReader&) = delete;
    ReplyReader& operator=(const ReplyReader&) = delete;

    // An empty `work` only keeps the outcome in line behind the replies before it.
    void Read(Work work, Outcome outcome);

private:
    struct State;
    std::shared_ptr<State> _state;
};

}  // namespace rewinda::data
