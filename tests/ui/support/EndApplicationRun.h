#pragma once

#include <chrono>
#include <memory>

#include "app/App.h"
#include "app/ServiceLocator.h"
#include "shell/startup/AppOrientationStack.h"
#include "shell/startup/Initialiser.h"
#include "shell/startup/SuspensionManager.h"
#include "support/EventLoop.h"

namespace rewinda::testing {

// Ends an application run as the process would end it, so the next test starts a fresh one: replies
// already on their way still reach the services of that run, which the container keeps until they have
// arrived; then the process-wide state goes too.
inline void EndApplicationRun(std::unique_ptr<app::App>& app) {
    app.reset();
    PumpFor(std::chrono::milliseconds(300));
    app::ServiceLocator::Reset();
    shell::Initialiser::Reset();
    shell::SuspensionManager::Reset();
    shell::AppOrientationStack::Reset();
}

}  // namespace rewinda::testing
