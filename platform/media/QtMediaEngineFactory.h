/*
 * Builds a new Qt Multimedia engine on each Create call and hands its ownership to the caller.
 */
#pragma once

#include "platform/media/IMediaEngineFactory.h"
#include "platform/media/QtMediaEngine.h"

namespace rewinda::platform::media {

class QtMediaEngineFactory final : public IMediaEngineFactory {
public:
    std::unique_ptr<IMediaEngine> Create() override { return std::make_unique<QtMediaEngine>(); }
};

}  // namespace rewinda::platform::media
