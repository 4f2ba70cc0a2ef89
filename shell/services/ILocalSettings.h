#pragma once

namespace rewinda::shell {

// The two landing-flow values kept across launches.
class ILocalSettings {
public:
    virtual ~ILocalSettings() = default;
    virtual bool IsFirstLaunch() const = 0;
    virtual void SetIsFirstLaunch(bool value) = 0;
    virtual int LaunchCounter() const = 0;
    virtual void SetLaunchCounter(int value) = 0;
};

}  // namespace rewinda::shell
