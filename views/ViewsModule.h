#pragma once

namespace rewinda::views {

// The pages' QML module Rewinda.Views lives in a static library; referencing its generated type
// registrations links them, and RegisterPages tells the page registry where each layout is.
class ViewsModule {
public:
    static void EnsureRegistered();
    static void RegisterPages();
};

}  // namespace rewinda::views
