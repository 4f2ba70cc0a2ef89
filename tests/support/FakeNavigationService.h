#pragma once

#include "shell/navigation/INavigationService.h"

namespace rewinda::testing {

// A navigation service whose current frame the test sets; clearing the history does nothing.
class FakeNavigationService final : public shell::INavigationService {
public:
    NavigatedEvent& Navigated() override { return navigated; }
    void ClearHistory() override {}
    platform::xaml::Frame* CurrentFrame() const override { return frame; }
    void SetCurrentFrame(platform::xaml::Frame* f) override { frame = f; }

    NavigatedEvent navigated;
    platform::xaml::Frame* frame = nullptr;
};

}  // namespace rewinda::testing
