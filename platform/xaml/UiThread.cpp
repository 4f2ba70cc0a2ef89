/*
 * Resolves the dispatcher and scheduler on each call: the installed pointer if there is one, else
 * a Qt default. Installing a replacement affects later calls only; work already posted stays with
 * the earlier dispatcher.
 */
#include "platform/xaml/UiThread.h"

#include "platform/system/Dispatcher.h"
#include "platform/system/Scheduler.h"

namespace rewinda::platform::xaml {

namespace {

system::Dispatcher* g_dispatcher = nullptr;
system::Scheduler* g_scheduler = nullptr;

}  // namespace

system::Dispatcher& UiThread::Dispatcher() {
    // A function-local static is built on the first call, even when a replacement is installed.
    static system::QtDispatcher fallback;
    return g_dispatcher ? *g_dispatcher : fallback;
}

system::Scheduler& UiThread::Scheduler() {
    static system::QtScheduler fallback;
    return g_scheduler ? *g_scheduler : fallback;
}

void UiThread::SetDispatcher(system::Dispatcher* dispatcher) {
    g_dispatcher = dispatcher;
}

void UiThread::SetScheduler(system::Scheduler* scheduler) {
    g_scheduler = scheduler;
}

void UiThread::Post(std::function<void()> work) {
    Dispatcher().Post(std::move(work));
}

}  // namespace rewinda::platform::xaml
