/*
 * Posts the action to the UI thread's scheduler, after 10 milliseconds if no delay is given, and
 * ignores an empty action.
 */
#include "uikit/behaviours/TimerHelper.h"

#include "platform/system/Scheduler.h"
#include "platform/xaml/UiThread.h"

namespace rewinda::uikit {

void TimerHelper::Delay(std::function<void()> action, std::optional<std::chrono::milliseconds> delay) {
    if (!action) {
        return;
    }
    platform::xaml::UiThread::Scheduler().Schedule(delay.value_or(defaultDelayTime), std::move(action));
}

}  // namespace rewinda::uikit
