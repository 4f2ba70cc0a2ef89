#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

#include "IChannelThemes.h"
#include "data/cms/config/ThemeModel.h"

namespace rewinda::uikit {

// The channels' colour themes of the remote configuration, turned into brushes once. Ids and codes
// compare without case. Five themes the configuration names by their long ids are also filed under
// their two-letter codes; a channel with no theme gets a new brush of the default theme's colour.
// Built on first use of Current(), so callers must not ask before the configuration has been read.
class ChannelThemes final : public IChannelThemes {
public:
    // Reads ThemeSettings as it stands now.
    ChannelThemes();

    static ChannelThemes& Current();

    std::shared_ptr<const SolidColorBrush> GetCta(const QString& channelId) const override;
    std::shared_ptr<const SolidColorBrush> GetBackground1(const QString& channelId) const override;
    std::shared_ptr<const SolidColorBrush> GetBackground2(const QString& channelId) const override;

    // "#RRGGBB" or "#AARRGGBB" (the first character is not examined); a text that is too short or not
    // hexadecimal gives a transparent brush.
    static std::shared_ptr<const SolidColorBrush> FromString(const QString& text);
    static std::optional<QColor> ParseColour(const QString& text);

private:
    using Table = QHash<QString, std::shared_ptr<const SolidColorBrush>>;

    void AddTheme(const QString& id, const std::shared_ptr<const data::ThemeModel>& theme);
    void FixFudgyChannelThemes();
    std::shared_ptr<const SolidColorBrush> Lookup(const Table& table, const QString& channelId,
                                                  QString data::ThemeModel::*colour) const;

    data::ThemeModel _defaultTheme;
    Table _channelCta;
    Table _channelBackground1;
    Table _channelBackground2;
};

}  // namespace rewinda::uikit
