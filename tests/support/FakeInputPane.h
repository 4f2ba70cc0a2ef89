#pragma once

#include "platform/xaml/InputPane.h"

namespace rewinda::testing {

// An on-screen keyboard whose shows and hides are counted and whose closing the test raises.
class FakeInputPane : public platform::xaml::InputPane {
public:
    FakeInputPane() : InputPane(nullptr) {}
    bool TryShow() override {
        ++shows;
        return true;
    }
    bool TryHide() override {
        ++hides;
        return false;
    }
    void Close() { emit hiding(); }
    int shows = 0;
    int hides = 0;
};

}  // namespace rewinda::testing
