/*
 * Turns channel codes and theme ids into colours and theme maps for bindings. The colour
 * converters look up a brush in the IChannelThemes they are given and pass it through ColourOf,
 * which settles the result when there is no brush. ThemeIdToTheme reads the configured
 * ThemeSettings instead and returns texts.
 */
#include <QColor>
#include <QVariantMap>

#include "data/cms/config/ThemeSettings.h"
#include "data/foundation/Exception.h"
#include "uikit/converters/ConverterInputs.h"
#include "uikit/converters/Converters.h"
#include "uikit/themes/ChannelThemes.h"

namespace rewinda::uikit::converters {

namespace {

// A null brush gives a variant that still holds a QColor, only an invalid one, so the result type
// stays the same.
QVariant ColourOf(const std::shared_ptr<const SolidColorBrush>& brush) {
    return brush ? QVariant(brush->Color) : QVariant(QColor());
}

}  // namespace

const IChannelThemes& DefaultChannelThemes() {
    return ChannelThemes::Current();
}

QVariant ChannelThemeCta(const QVariant& value, const IChannelThemes& themes) {
    return ColourOf(themes.GetCta(TextOf(value)));
}

QVariant ChannelThemeHighlight(const QVariant& value, const IChannelThemes& themes) {
    return ColourOf(themes.GetBackground1(TextOf(value)));
}

QVariant ChannelThemeBackground(const QVariant& value, const IChannelThemes& themes) {
    return ColourOf(themes.GetBackground2(TextOf(value)));
}

QVariant ChannelCodeToBrandColour(const QVariant& value, const QVariant& parameter, bool targetIsBrush,
                                  const IChannelThemes& themes) {
    // Checked before the input is read, so a wrong target throws whatever the value is.
    if (!targetIsBrush) {
        throw data::ArgumentException(
            QStringLiteral("ChannelCodeToBrandColourConverter - only supports Brush types"));
    }
    // Only a non-string falls back to "Qz"; an empty string is looked up as it stands.
    const QString code = IsString(value) ? value.toString() : QStringLiteral("Qz");
    const QString which = TextOf(parameter);
    if (which.isEmpty()) {
        return ColourOf(themes.GetCta(code));
    }
    if (which == u"BackgroundColorPrimary") {
        return ColourOf(themes.GetBackground1(code));
    }
    if (which == u"BackgroundColorSecondary") {
        return ColourOf(themes.GetBackground2(code));
    }
    // Reached by a parameter that matches neither name exactly, case included; the channel plays
    // no part.
    return QColor(0x8a, 0x2b, 0xe2);  // BlueViolet
}

QVariant ThemeIdToTheme(const QVariant& value) {
    auto theme = data::ThemeSettings::GetTheme(TextOf(value));
    if (!theme) {
        theme = data::ThemeSettings::DefaultTheme();
    }
    // With no default theme either, the result is an invalid variant, not an empty map.
    if (!theme) {
        return {};
    }
    return QVariantMap{{QStringLiteral("background1"), theme->Background1},
                       {QStringLiteral("background2"), theme->Background2},
                       {QStringLiteral("cta"), theme->Cta}};
}

}  // namespace rewinda::uikit::converters
