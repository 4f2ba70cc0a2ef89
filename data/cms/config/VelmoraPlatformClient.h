#pragma once

#include <optional>

namespace rewinda::data {

// The platform client's version, when one is known; nothing in this system provides one.
class VelmoraPlatformClient {
public:
    const std::optional<double>& VelmoraPlatformClientVersion() const { return _version; }
    void SetVelmoraPlatformClientVersion(std::optional<double> version) { _version = version; }
    bool Initialised() const { return _version.has_value(); }

private:
    std::optional<double> _version;
};

}  // namespace rewinda::data
