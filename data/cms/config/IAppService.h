#pragma once

namespace rewinda::data {

// A service that the start-up sequence starts once and may stop.
class IAppService {
public:
    virtual ~IAppService() = default;
    virtual void StartService() = 0;
    virtual void StopService() = 0;
};

}  // namespace rewinda::data
