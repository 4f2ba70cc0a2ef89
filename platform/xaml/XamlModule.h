#pragma once

namespace rewinda::platform::xaml {

// The QML module Rewinda.Platform.Xaml lives in a static library. Its generated type registrations
// only run when their object file is linked; calling this from the layer's core types ensures that.
class XamlModule {
public:
    static void EnsureRegistered();
};

}  // namespace rewinda::platform::xaml
