#include "data/foundation/net/ReplyReader.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/system/Dispatcher.h"

namespace rewinda::data {

struct ReplyReader::State {
    struct Job {
        Work work;
        Outcome outcome;
    };

    std::shared_ptr<platform::system::Dispatcher> dispatcher;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    bool stopping = false;
    std::thread worker;

    // Runs until the reader is gone and the jobs handed over before that are done.
    static void Run(const std::shared_ptr<State>& state) {
        while (true) {
            Job job;
            {
                std::unique_lock lock(state->mutex);
                state->wake.wait(lock, [&] { return state->stopping || !state->jobs.empty(); });
                if (state->jobs.empty()) {
                    return;
                }
                job = std::move(state->jobs.front());
                state->jobs.pop_front();
            }
            auto result = std::make_shared<std::any>();
            Error error;
            if (job.work) {
                try {
                    *result = job.work();
                } catch (...) {
                    error = Exception::FromCurrentException();
                }
                job.work = nullptr;
            }
            state->dispatcher->Post([outcome = std::move(job.outcome), result, error]() mutable {
                outcome(*result, error);
                // Released here, on the UI thread, with everything the caller's callbacks hold.
                outcome = nullptr;
            });
        }
    }
};

ReplyReader::ReplyReader(std::shared_ptr<platform::system::Dispatcher> dispatcher)
    : _state(std::make_shared<State>()) {
    _state->dispatcher = std::move(dispatcher);
}

ReplyReader::~ReplyReader() {
    {
        const std::lock_guard lock(_state->mutex);
        _state->stopping = true;
    }
    _state->wake.notify_all();
    if (!_state->worker.joinable()) {
        return;
    }
    // The last holder of a request maker may be a job on the worker itself; it cannot wait for itself,
    // and the worker ends on its own once the jobs before are done.
    if (_state->worker.get_id() == std::this_thread::get_id()) {
        _state->worker.detach();
    } else {
        _state->worker.join();
    }
}

void ReplyReader::Read(Work work, Outcome outcome) {
    {
        const std::lock_guard lock(_state->mutex);
        _state->jobs.push_back({std::move(work), std::move(outcome)});
        if (!_state->worker.joinable()) {
            _state->worker = std::thread([state = _state] { State::Run(state); });
        }
    }
    _state->wake.notify_one();
}

}  // namespace rewinda::data
