#pragma once

#include <QString>
#include <memory>

#include "SolidColorBrush.h"

namespace rewinda::uikit {

// The brushes of a channel's colour theme, by channel id or two-letter channel code (any case).
class IChannelThemes {
public:
    virtual ~IChannelThemes() = default;
    virtual std::shared_ptr<const SolidColorBrush> GetCta(const QString& channelId) const = 0;
    virtual std::shared_ptr<const SolidColorBrush> GetBackground1(const QString& channelId) const = 0;
    virtual std::shared_ptr<const SolidColorBrush> GetBackground2(const QString& channelId) const = 0;
};

}  // namespace rewinda::uikit
