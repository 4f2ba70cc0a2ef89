#pragma once

namespace rewinda::shell {

class IDesignModeService {
public:
    virtual ~IDesignModeService() = default;
    virtual bool DesignModeEnabled() const = 0;
};

// There is no interface designer here: never in design mode.
class DesignModeService final : public IDesignModeService {
public:
    bool DesignModeEnabled() const override { return false; }
};

}  // namespace rewinda::shell
