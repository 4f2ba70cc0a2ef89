/*
 * Forwards work meant for the UI thread to the platform dispatcher, which either runs it or posts
 * it.
 */
#pragma once

#include <memory>

#include "platform/di/Inject.h"
#include "platform/system/Dispatcher.h"
#include "shell/services/IDispatcherHelperService.h"

namespace rewinda::shell {

class DispatcherHelperService final : public IDispatcherHelperService {
public:
    using Inject = platform::di::Deps<platform::system::Dispatcher>;
    explicit DispatcherHelperService(std::shared_ptr<platform::system::Dispatcher> dispatcher)
        : _dispatcher(std::move(dispatcher)) {}

    void CheckBeginInvokeOnUI(std::function<void()> action) override {
        // An empty function is dropped here, because calling one later would throw
        // std::bad_function_call inside the dispatcher.
        if (action) {
            _dispatcher->RunOrPost(std::move(action));
        }
    }

private:
    std::shared_ptr<platform::system::Dispatcher> _dispatcher;
};

}  // namespace rewinda::shell
