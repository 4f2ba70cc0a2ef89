#pragma once

#include "data/cms/providers/IChannelDataProvider.h"

namespace rewinda::data {

// The broadcaster's channels, from the Channels enumeration; calls back at once.
class CmsChannelDataProvider final : public IChannelDataProvider {
public:
    void GetAllChannels(ChannelsCallback callback) override;
    static ChannelList GetEnumValues();
};

}  // namespace rewinda::data
