#pragma once

namespace rewinda::views {

// The QML module Rewinda.Views.Base lives in a static library; referencing its generated type registrations
// links them, so that its types are known before any layout names them.
class ViewsBaseModule {
public:
    static void EnsureRegistered();
};

}  // namespace rewinda::views
