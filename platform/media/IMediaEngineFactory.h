#pragma once

#include <memory>

#include "platform/media/IMediaEngine.h"

namespace rewinda::platform::media {

// Makes the engines players play in: the application binds the Qt engine, tests the simulated one.
class IMediaEngineFactory {
public:
    virtual ~IMediaEngineFactory() = default;
    virtual std::unique_ptr<IMediaEngine> Create() = 0;
};

}  // namespace rewinda::platform::media
