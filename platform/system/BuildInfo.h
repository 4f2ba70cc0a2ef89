#pragma once

#include <QString>

namespace rewinda::platform::system {

// The program's name and four-part version as the build sets them. Everything that reports a version
// (the display name, device information, analytics hits, the Qt application object) reads it here.
class BuildInfo {
public:
    static QString ApplicationName();
    // "major.minor.patch.tweak".
    static QString ApplicationVersion();
};

}  // namespace rewinda::platform::system
