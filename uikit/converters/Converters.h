#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

#include "uikit/converters/ConverterServices.h"

// The UI kit's value converters, each one function over binding values. Inputs of the wrong type give the
// fallback each one states; only the named cases throw. Converters that show words read them from the
// string table through ConverterServices.
namespace rewinda::uikit {
class IChannelThemes;
}

namespace rewinda::uikit::converters {

using Services = ConverterServices;
const IChannelThemes& DefaultChannelThemes();

// Visibility and boolean converters. Visibilities are platform::xaml::Visibility values.
QVariant BooleanToVisibility(const QVariant& value, const QVariant& parameter = {});
QVariant BooleanToVisibilityBack(const QVariant& value);
QVariant InvertVisibility(const QVariant& value);
QVariant NullToVisibility(const QVariant& value);
QVariant NotNullToVisibility(const QVariant& value);
QVariant StringVisibility(const QVariant& value);
QVariant CountToVisibility(const QVariant& value, const QVariant& parameter = {});
QVariant IndexToVisibility(const QVariant& value, const QVariant& parameter = {});
QVariant EpisodeModelGuidanceToVisibility(const QVariant& value);
QVariant EpisodeModelToTransmissionDateVisibility(const QVariant& value);
QVariant EpisodeModelToTransmissionTimeVisibility(const QVariant& value);
QVariant CommandEnabledVisibility(const QVariant& value);
// `parameter` names "AllDevice", "XBox" or "AllDeviceExceptXBox"; throws ArgumentException without one.
QVariant DeviceFamilyToVisibility(const QVariant& value, const QVariant& parameter,
                                  const QVariant& matchForValue,
                                  const Services& services = Services::Default());
QVariant BooleanToOpacity(const QVariant& value, const QVariant& parameter = {});
QVariant BooleanToOpacityBack(const QVariant& value);
// Reveal modes as text: "Visible" or "Hidden".
QVariant BooleanToPasswordRevealMode(const QVariant& value);
QVariant BooleanToPasswordRevealModeBack(const QVariant& value);
QVariant BooleanFlip(const QVariant& value);
// The true colour for true, the false colour for false and for a non-boolean; an unset colour stays unset.
QVariant BooleanToForegroundColour(const QVariant& value, const QVariant& trueBrush,
                                   const QVariant& falseBrush);
QVariant PassThrough(const QVariant& value);
QVariant ListDoesnotContainMultipleItemsBoolean(const QVariant& value);
QVariant LatestEpisode(const QVariant& value, const QString& latestProgId,
                       const Services& services = Services::Default());
// Compare the input state's name with the parameter, which must name one of the states.
QVariant PinStatesEquality(const QVariant& value, const QVariant& parameter);
QVariant GuidancePinValidationStateToBoolean(const QVariant& value, const QVariant& parameter);

// Text converters.
QVariant StringFormat(const QVariant& value, const QVariant& parameter = {});
QVariant ConditionalCountFormat(const QVariant& value);
// Throws ArgumentException "Crop length must be positive" for a MaxLength of 0 to 3 with a longer text.
QVariant StringLengthTruncation(const QVariant& value, int maxLength);
QString CropToWholeWords(const QString& value, int length);
QVariant SliceItemToSecondaryTitle(const QVariant& value);
QVariant ContentModelToDisplayName(const QVariant& value);
QVariant EpisodeModelToPlayerTitleText(const QVariant& value);
QVariant EpisodeModelToSeriesEpisodeNumber(const QVariant& value,
                                           const Services& services = Services::Default());
QVariant AgeRatingBadge(const QVariant& value, const Services& services = Services::Default());
QVariant AgeRatingToSelfCertificationText(const QVariant& value, const QVariant& parameter, bool isNotXbox,
                                          const Services& services = Services::Default());
QVariant PinProtectedAgeBandToUserFriendlyMessage(const QVariant& value, const QString& over18,
                                                  const QString& under18);
QVariant ChannelCodeToDisplayName(const QVariant& value, const Services& services = Services::Default());
QVariant PlayerTimeFormat(const QVariant& value);
QVariant PlayerTimeFormatMinute(const QVariant& value);
QVariant PlayerTimeFormatSeconds(const QVariant& value);

// One run of the search-result text: a piece of the brand name, highlighted where the query starts a word.
struct TextRun {
    QString text;
    bool highlighted = false;
    bool operator==(const TextRun&) const = default;
};
// None for a non-result; `value` is a search result, or a (brand name, query) pair of texts.
std::optional<QList<TextRun>> SearchResultItemToTextRuns(const QString& brandName, const QString& queryText);

// Date and time converters.
QVariant CatchUpDateToDisplayName(const QVariant& value, const QVariant& parameter,
                                  const Services& services = Services::Default());
QString TransmissionDateText(const QVariant& dateTime, const Services& services = Services::Default());
QString TransmissionTimeText(const QVariant& dateTime, const Services& services = Services::Default());
QVariant EpisodeModelToTransmissionDate(const QVariant& value,
                                        const Services& services = Services::Default());
QVariant EpisodeModelToTransmissionTime(const QVariant& value,
                                        const Services& services = Services::Default());
// A transmission date and request type, as the guidance dialog record carries them.
QVariant GuidanceDialogModelToTransmissionDate(const QVariant& transmissionDate, const QVariant& requestType,
                                               const Services& services = Services::Default());
QVariant CatchupTime(const QVariant& value);
// "{0} mins", then " | " and the availability text unless the episode is available until the year 3000.
QVariant EpisodeModelToDurationAndTimeRemaining(const QVariant& value,
                                                const Services& services = Services::Default());
QVariant EpisodeModelToDurationAndDaysRemaining(const QVariant& value,
                                                const Services& services = Services::Default());

// Channel and theme converters: colours of the channel themes (an invalid colour when there is none).
QVariant ChannelThemeCta(const QVariant& value, const IChannelThemes& themes = DefaultChannelThemes());
QVariant ChannelThemeHighlight(const QVariant& value, const IChannelThemes& themes = DefaultChannelThemes());
QVariant ChannelThemeBackground(const QVariant& value, const IChannelThemes& themes = DefaultChannelThemes());
// Throws ArgumentException "ChannelCodeToBrandColourConverter - only supports Brush types" unless the target
// is a brush (a colour here).
QVariant ChannelCodeToBrandColour(const QVariant& value, const QVariant& parameter, bool targetIsBrush = true,
                                  const IChannelThemes& themes = DefaultChannelThemes());
// The configured theme of the id, else the default theme: a map of background1, background2 and cta texts.
QVariant ThemeIdToTheme(const QVariant& value);

// Other converters.
QVariant ImageResize(const QVariant& value, int width = 360, int height = 200);
QVariant ItemClickEventArgsToClickedItem(const QVariant& value);
// Throws ArgumentException "Value is not ItemClickEventArgs" for anything else.
QVariant ItemClickEventArgsClickedItem(const QVariant& value);
// The logo resource key for a channel code, or null: "<CODE>TransmissionChannelIconVector<suffix>", the
// fallback key "XXTransmissionChannelIconVector" when `hasResource` does not know it.
QString ChannelCodeToLogoResourceKey(const QVariant& value, const QVariant& parameter,
                                     const std::function<bool(const QString&)>& hasResource);
extern const QStringList allowedChannelCodes;

}  // namespace rewinda::uikit::converters
