#pragma once

namespace rewinda::uikit {

// The QML module Rewinda.UiKit lives in a static library; referencing its generated type registrations links
// them, so that its types are known before any layout names them.
class UiKitModule {
public:
    static void EnsureRegistered();
};

}  // namespace rewinda::uikit
