#pragma once

#include <functional>
#include <vector>

namespace rewinda::shell {

// Display-orientation flags.
enum class DisplayOrientations : int {
    None = 0,
    Landscape = 1,
    Portrait = 2,
    LandscapeFlipped = 4,
    PortraitFlipped = 8,
};

// The application's stack of preferred display orientations; the entry on top is in force. The bottom
// entry (the device's default) is never removed.
class AppOrientationStack {
public:
    using Apply = std::function<void(DisplayOrientations)>;

    // Portrait and portrait-flipped on a phone, no preference elsewhere.
    static DisplayOrientations Default();

    // Pushes the default and applies it.
    static void Initialise();
    static void Push(DisplayOrientations orientations);
    // Pops while more than one entry remains, then applies the entry on top.
    static void Pop();
    // Applies the entry on top again (after a resume) without pushing; the default when empty.
    static void Reapply();

    static std::vector<DisplayOrientations> OrientationStack();
    static DisplayOrientations Current();

    // Where the preference goes; nothing by default (desktop windows do not rotate).
    static void SetApply(Apply apply);
    // Empties the stack.
    static void Reset();
};

}  // namespace rewinda::shell
