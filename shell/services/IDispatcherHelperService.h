#pragma once

#include <functional>

namespace rewinda::shell {

class IDispatcherHelperService {
public:
    virtual ~IDispatcherHelperService() = default;
    // On the UI thread runs `action` before returning; elsewhere queues it to the UI thread.
    virtual void CheckBeginInvokeOnUI(std::function<void()> action) = 0;
};

}  // namespace rewinda::shell
