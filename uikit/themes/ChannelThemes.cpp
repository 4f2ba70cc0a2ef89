/*
 * Builds three brush tables, keyed by lower-cased id, from the configured themes and answers
 * colour requests from them. The constructor copies the default theme, files the configured
 * themes, then adds the short codes; nothing changes the tables afterwards. A request looks in one
 * table and falls back to the same colour of the default theme. The first theme filed under a key
 * stays, so the order of these steps matters.
 */
#include "uikit/themes/ChannelThemes.h"

#include <QLoggingCategory>
#include <array>
#include <utility>

#include "data/cms/config/ThemeSettings.h"

namespace rewinda::uikit {

namespace {

Q_LOGGING_CATEGORY(lcThemes, "rewinda.ui")

constexpr std::array kAliases{
    std::pair{u"cinova", u"cn"}, std::pair{u"pravo", u"pv"},  std::pair{u"tunova", u"tn"},
    std::pair{u"sevra", u"sv"},  std::pair{u"orvane", u"wx"},
};

// The theme configured under `id`, ignoring case (the table itself is keyed exactly).
std::shared_ptr<const data::ThemeModel> ThemeIgnoringCase(const QString& id) {
    // The exact key is tried first, so it wins over ids that differ from it only in case.
    if (auto exact = data::ThemeSettings::GetTheme(id)) {
        return exact;
    }
    for (const QString& configured : data::ThemeSettings::GetThemeIds()) {
        if (configured.compare(id, Qt::CaseInsensitive) == 0) {
            return data::ThemeSettings::GetTheme(configured);
        }
    }
    return nullptr;
}

}  // namespace

ChannelThemes::ChannelThemes() {
    if (auto theme = data::ThemeSettings::DefaultTheme()) {
        _defaultTheme = *theme;
    }
    for (const QString& id : data::ThemeSettings::GetThemeIds()) {
        AddTheme(id, data::ThemeSettings::GetTheme(id));
    }
    // Runs last, so that a theme configured directly under a short code such as cn keeps its place
    // and AddTheme turns the alias away.
    FixFudgyChannelThemes();
}

ChannelThemes& ChannelThemes::Current() {
    // A function-local static is built once, even when threads race for it, and keeps what the
    // configuration held at that moment.
    static ChannelThemes current;
    return current;
}

void ChannelThemes::FixFudgyChannelThemes() {
    for (const auto& [longId, code] : kAliases) {
        AddTheme(QString::fromUtf16(code), ThemeIgnoringCase(QString::fromUtf16(longId)));
    }
}

void ChannelThemes::AddTheme(const QString& id, const std::shared_ptr<const data::ThemeModel>& theme) {
    if (!theme || id.isEmpty()) {
        return;
    }
    const QString key = id.toLower();
    // All three tables are checked because a theme with an unreadable colour is absent from some
    // of them; a hit in one is enough to call the id taken.
    if (_channelCta.contains(key) || _channelBackground1.contains(key) || _channelBackground2.contains(key)) {
        qCWarning(lcThemes) << "Rewinda => a second colour theme for" << key << "is ignored";
        return;
    }
    // A colour that does not parse is left out, so that lookups fall back to the default theme's.
    const auto add = [&key](Table& table, const QString& text) {
        if (auto colour = ParseColour(text)) {
            table.insert(key, std::make_shared<const SolidColorBrush>(SolidColorBrush{*colour}));
        } else {
            qCWarning(lcThemes) << "Rewinda => colour theme" << key << "has an unreadable colour" << text;
        }
    };
    add(_channelCta, theme->Cta);
    add(_channelBackground1, theme->Background1);
    add(_channelBackground2, theme->Background2);
}

std::shared_ptr<const SolidColorBrush> ChannelThemes::Lookup(const Table& table, const QString& channelId,
                                                             QString data::ThemeModel::*colour) const {
    // An unknown key gives a null pointer, so a channel without a theme and a colour left out by
    // AddTheme take the same fallback.
    if (auto found = table.value(channelId.toLower())) {
        return found;
    }
    return FromString(_defaultTheme.*colour);
}

std::shared_ptr<const SolidColorBrush> ChannelThemes::GetCta(const QString& channelId) const {
    return Lookup(_channelCta, channelId, &data::ThemeModel::Cta);
}

std::shared_ptr<const SolidColorBrush> ChannelThemes::GetBackground1(const QString& channelId) const {
    return Lookup(_channelBackground1, channelId, &data::ThemeModel::Background1);
}

std::shared_ptr<const SolidColorBrush> ChannelThemes::GetBackground2(const QString& channelId) const {
    return Lookup(_channelBackground2, channelId, &data::ThemeModel::Background2);
}

std::optional<QColor> ChannelThemes::ParseColour(const QString& text) {
    // The length alone picks the layout: 9 or more characters are read as alpha first, fewer as
    // opaque. Characters past the last pair are ignored, so an 8-character text is read from its
    // first 7.
    const bool withAlpha = text.size() > 8;
    if (text.size() < (withAlpha ? 9 : 7)) {
        return std::nullopt;
    }
    const auto pair = [&text](int position, bool& ok) {
        return text.mid(position, 2).trimmed().toInt(&ok, 16);
    };
    bool ok[4] = {true, true, true, true};
    // For #80FF0000 alpha is 128 from position 1 and red is 255 from position 3; for #FF0000 red
    // starts at position 1.
    const int first = withAlpha ? 3 : 1;
    const int alpha = withAlpha ? pair(1, ok[0]) : 255;
    const int red = pair(first, ok[1]);
    const int green = pair(first + 2, ok[2]);
    const int blue = pair(first + 4, ok[3]);
    if (!(ok[0] && ok[1] && ok[2] && ok[3])) {
        return std::nullopt;
    }
    return QColor(red, green, blue, alpha);
}

std::shared_ptr<const SolidColorBrush> ChannelThemes::FromString(const QString& text) {
    return std::make_shared<const SolidColorBrush>(
        SolidColorBrush{ParseColour(text).value_or(QColor(0, 0, 0, 0))});
}

}  // namespace rewinda::uikit
