/*
 * Holds a process-wide stack of orientation preferences and passes the top entry to an installed
 * function after each push, pop or reapply. Nothing here takes a lock, so calls must not overlap
 * across threads.
 */
#include "shell/startup/AppOrientationStack.h"

#include "data/foundation/DeviceFamily.h"

namespace rewinda::shell {

namespace {

struct State {
    std::vector<DisplayOrientations> stack;
    AppOrientationStack::Apply apply;
};

State& Instance() {
    static State state;
    return state;
}

void ApplyTop() {
    auto& state = Instance();
    // Without an installed function the stack still changes; SetApply does not apply the current
    // entry itself, so a later call such as Reapply has to deliver it.
    if (state.apply) {
        state.apply(AppOrientationStack::Current());
    }
}

}  // namespace

DisplayOrientations AppOrientationStack::Default() {
    return data::DeviceFamily::Current()->IsMobile()
               ? DisplayOrientations(int(DisplayOrientations::Portrait) |
                                     int(DisplayOrientations::PortraitFlipped))
               : DisplayOrientations::None;
}

void AppOrientationStack::Initialise() {
    Instance().stack.push_back(Default());
    ApplyTop();
}

void AppOrientationStack::Push(DisplayOrientations orientations) {
    Instance().stack.push_back(orientations);
    ApplyTop();
}

void AppOrientationStack::Pop() {
    auto& stack = Instance().stack;
    // With one entry left nothing is removed, but that entry is applied again.
    if (stack.size() > 1) {
        stack.pop_back();
    }
    ApplyTop();
}

void AppOrientationStack::Reapply() {
    if (Instance().stack.empty()) {
        Instance().stack.push_back(Default());
    }
    ApplyTop();
}

std::vector<DisplayOrientations> AppOrientationStack::OrientationStack() {
    return Instance().stack;
}

DisplayOrientations AppOrientationStack::Current() {
    const auto& stack = Instance().stack;
    return stack.empty() ? Default() : stack.back();
}

void AppOrientationStack::SetApply(Apply apply) {
    Instance().apply = std::move(apply);
}

void AppOrientationStack::Reset() {
    // The installed function stays, and it is not called for the now empty stack.
    Instance().stack.clear();
}

}  // namespace rewinda::shell
