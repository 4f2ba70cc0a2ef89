/*
 * Interface that delivers the channel list through a callback; the signature gives a caller no way
 * to pass a failure handler.
 */
#pragma once

#include <QList>

#include <functional>
#include <memory>

#include "data/foundation/models/ChannelModel.h"

namespace rewinda::data {

using ChannelList = QList<std::shared_ptr<ChannelModel>>;
using ChannelsCallback = std::function<void(const ChannelList&)>;

class IChannelDataProvider {
public:
    virtual ~IChannelDataProvider() = default;

    virtual void GetAllChannels(ChannelsCallback callback) = 0;
};

}  // namespace rewinda::data
