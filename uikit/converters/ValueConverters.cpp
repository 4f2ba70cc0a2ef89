/*
 * Gives QML bindings the functions of the converters namespace as methods on an object. In most
 * methods the arguments are captured by a lambda that Guarded runs at once, turning a thrown
 * std::exception into a logged warning and an invalid QVariant. The logo and text-run methods go
 * further: one resolves a resource key to an object, the other repacks a list of structs into maps
 * that QML can read. The object has no fields of its own, so calls do not depend on one another or
 * on their order.
 */
#include "uikit/converters/ValueConverters.h"

#include <QQmlEngine>

#include <exception>

#include "uikit/converters/Converters.h"
#include "uikit/selectors/ApplicationResources.h"

namespace rewinda::uikit {

namespace c = converters;

namespace {

// A converter that fails on its input must not unwind through the QML engine: the binding gets no value.
template <typename F>
QVariant Guarded(F&& convert) {
    // The lambda runs before Guarded returns, so its by-reference captures of the caller's
    // arguments are still alive. Keeping convert for a later call would leave those references
    // dangling.
    try {
        // Whatever type the converter returns becomes a QVariant here, still inside the try.
        return convert();
    } catch (const std::exception& error) {
        // The text of what() belongs to the exception, so it is logged before the handler ends.
        // Only types derived from std::exception arrive here; a converter that rejects its input
        // has to throw one of those to end as a warning.
        qWarning("converter failed: %s", error.what());
        // QML sees an invalid QVariant as undefined. A binding such as `visible: ... ===
        // Xaml.Visibility.Visible` then evaluates to false, so the item is hidden.
        return {};
    }
}

}  // namespace

// Repeated calls return the same object, built on the first call. Neither engine argument is used,
// because the instance is not tied to the engine that asks for it.
ValueConverters* ValueConverters::create(QQmlEngine* engine, QJSEngine* scriptEngine) {
    (void)engine;
    (void)scriptEngine;
    // A function-local static is initialised once even when several threads arrive together. The
    // object is never deleted, so the pointer stays valid until the process ends.
    static ValueConverters* const instance = new ValueConverters();
    // Explicit C++ ownership keeps an engine that is handed the pointer from deleting it, which
    // would leave later callers with a dangling instance.
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

QVariant ValueConverters::booleanToVisibility(const QVariant& value, const QVariant& parameter) const {
    return Guarded([&] { return c::BooleanToVisibility(value, parameter); });
}

QVariant ValueConverters::invertVisibility(const QVariant& value) const {
    return Guarded([&] { return c::InvertVisibility(value); });
}

QVariant ValueConverters::nullToVisibility(const QVariant& value) const {
    return Guarded([&] { return c::NullToVisibility(value); });
}

QVariant ValueConverters::notNullToVisibility(const QVariant& value) const {
    return Guarded([&] { return c::NotNullToVisibility(value); });
}

QVariant ValueConverters::stringVisibility(const QVariant& value) const {
    return Guarded([&] { return c::StringVisibility(value); });
}

QVariant ValueConverters::countToVisibility(const QVariant& value, const QVariant& parameter) const {
    return Guarded([&] { return c::CountToVisibility(value, parameter); });
}

QVariant ValueConverters::indexToVisibility(const QVariant& value, const QVariant& parameter) const {
    return Guarded([&] { return c::IndexToVisibility(value, parameter); });
}

QVariant ValueConverters::episodeModelGuidanceToVisibility(const QVariant& value) const {
    return Guarded([&] { return c::EpisodeModelGuidanceToVisibility(value); });
}

QVariant ValueConverters::episodeModelToTransmissionDateVisibility(const QVariant& value) const {
    return Guarded([&] { return c::EpisodeModelToTransmissionDateVisibility(value); });
}

QVariant ValueConverters::episodeModelToTransmissionTimeVisibility(const QVariant& value) const {
    return Guarded([&] { return c::EpisodeModelToTransmissionTimeVisibility(value); });
}

// The command's CanExecute runs synchronously while the binding is evaluated, so slow work in it
// delays the layout.
QVariant ValueConverters::commandEnabledVisibility(const QVariant& value) const {
    return Guarded([&] { return c::CommandEnabledVisibility(value); });
}

// A null or empty parameter makes the converter throw rather than pick a Visibility, so a layout
// has to name a device family.
QVariant ValueConverters::deviceFamilyToVisibility(const QVariant& value, const QVariant& parameter,
                                                   const QVariant& matchForValue) const {
    return Guarded([&] { return c::DeviceFamilyToVisibility(value, parameter, matchForValue); });
}

QVariant ValueConverters::booleanToOpacity(const QVariant& value, const QVariant& parameter) const {
    return Guarded([&] { return c::BooleanToOpacity(value, parameter); });
}

QVariant ValueConverters::booleanToPasswordRevealMode(const QVariant& value) const {
    return Guarded([&] { return c::BooleanToPasswordRevealMode(value); });
}

QVariant ValueConverters::booleanFlip(const QVariant& value) const {
    return Guarded([&] { return c::BooleanFlip(value); });
}

QVariant ValueConverters::listDoesnotContainMultipleItems(const QVariant& value) const {
    return Guarded([&] { return c::ListDoesnotContainMultipleItemsBoolean(value); });
}

QVariant ValueConverters::latestEpisode(const QVariant& value, const QString& latestProgId) const {
    return Guarded([&] { return c::LatestEpisode(value, latestProgId); });
}

QVariant ValueConverters::pinStatesEquality(const QVariant& value, const QVariant& parameter) const {
    return Guarded([&] { return c::PinStatesEquality(value, parameter); });
}

QVariant ValueConverters::guidancePinValidationStateToBoolean(const QVariant& value,
                                                              const QVariant& parameter) const {
    return Guarded([&] { return c::GuidancePinValidationStateToBoolean(value, parameter); });
}

QVariant ValueConverters::stringFormat(const QVariant& value, const QVariant& parameter) const {
    return Guarded([&] { return c::StringFormat(value, parameter); });
}

QVariant ValueConverters::conditionalCountFormat(const QVariant& value) const {
    return Guarded([&] { return c::ConditionalCountFormat(value); });
}

QVariant ValueConverters::stringLengthTruncation(const QVariant& value, int maxLength) const {
    return Guarded([&] { return c::StringLengthTruncation(value, maxLength); });
}

QVariant ValueConverters::sliceItemToSecondaryTitle(const QVariant& value) const {
    return Guarded([&] { return c::SliceItemToSecondaryTitle(value); });
}

QVariant ValueConverters::contentModelToDisplayName(const QVariant& value) const {
    return Guarded([&] { return c::ContentModelToDisplayName(value); });
}

QVariant ValueConverters::episodeModelToPlayerTitleText(const QVariant& value) const {
    return Guarded([&] { return c::EpisodeModelToPlayerTitleText(value); });
}

QVariant ValueConverters::episodeModelToSeriesEpisodeNumber(const QVariant& value) const {
    return Guarded([&] { return c::EpisodeModelToSeriesEpisodeNumber(value); });
}

QVariant ValueConverters::ageRatingBadge(const QVariant& value) const {
    return Guarded([&] { return c::AgeRatingBadge(value); });
}

// Here the layout says whether it runs on the console, through isNotXbox; deviceFamilyToVisibility
// asks the platform services instead.
QVariant ValueConverters::ageRatingToSelfCertificationText(const QVariant& value, const QVariant& parameter,
                                                           bool isNotXbox) const {
    return Guarded([&] { return c::AgeRatingToSelfCertificationText(value, parameter, isNotXbox); });
}

// Both texts are plain strings, so swapping over18 and under18 would compile and silently exchange
// the messages. The order has to match the free function's.
QVariant ValueConverters::pinProtectedAgeBandToUserFriendlyMessage(const QVariant& value,
                                                                   const QString& over18,
                                                                   const QString& under18) const {
    return Guarded([&] { return c::PinProtectedAgeBandToUserFriendlyMessage(value, over18, under18); });
}

QVariant ValueConverters::channelCodeToDisplayName(const QVariant& value) const {
    return Guarded([&] { return c::ChannelCodeToDisplayName(value); });
}

QVariant ValueConverters::playerTimeFormat(const QVariant& value) const {
    return Guarded([&] { return c::PlayerTimeFormat(value); });
}

QVariant ValueConverters::playerTimeFormatMinute(const QVariant& value) const {
    return Guarded([&] { return c::PlayerTimeFormatMinute(value); });
}

QVariant ValueConverters::playerTimeFormatSeconds(const QVariant& value) const {
    return Guarded([&] { return c::PlayerTimeFormatSeconds(value); });
}

QVariant ValueConverters::catchUpDateToDisplayName(const QVariant& value, const QVariant& parameter) const {
    return Guarded([&] { return c::CatchUpDateToDisplayName(value, parameter); });
}

QVariant ValueConverters::episodeModelToTransmissionDate(const QVariant& value) const {
    return Guarded([&] { return c::EpisodeModelToTransmissionDate(value); });
}

QVariant ValueConverters::episodeModelToTransmissionTime(const QVariant& value) const {
    return Guarded([&] { return c::EpisodeModelToTransmissionTime(value); });
}

// Takes the date and the request type as separate values, not a model. A binding that reads both
// properties as arguments is evaluated again when either one changes.
QVariant ValueConverters::guidanceDialogModelToTransmissionDate(const QVariant& transmissionDate,
                                                                const QVariant& requestType) const {
    return Guarded([&] { return c::GuidanceDialogModelToTransmissionDate(transmissionDate, requestType); });
}

QVariant ValueConverters::catchupTime(const QVariant& value) const {
    return Guarded([&] { return c::CatchupTime(value); });
}

QVariant ValueConverters::episodeModelToDurationAndDaysRemaining(const QVariant& value) const {
    return Guarded([&] { return c::EpisodeModelToDurationAndDaysRemaining(value); });
}

QVariant ValueConverters::imageResize(const QVariant& value, int width, int height) const {
    return Guarded([&] { return c::ImageResize(value, width, height); });
}

QVariant ValueConverters::itemClickEventArgsToClickedItem(const QVariant& value) const {
    return Guarded([&] { return c::ItemClickEventArgsToClickedItem(value); });
}

QVariant ValueConverters::episodeModelToDurationAndTimeRemaining(const QVariant& value) const {
    return Guarded([&] { return c::EpisodeModelToDurationAndTimeRemaining(value); });
}

// Called without Guarded: the function only tests for a boolean true and hands back one of the two
// brushes, with no parsing or lookup.
QVariant ValueConverters::booleanToForegroundColour(const QVariant& value, const QVariant& trueBrush,
                                                    const QVariant& falseBrush) const {
    return c::BooleanToForegroundColour(value, trueBrush, falseBrush);
}

QVariant ValueConverters::channelThemeCta(const QVariant& value) const {
    return Guarded([&] { return c::ChannelThemeCta(value); });
}

QVariant ValueConverters::channelThemeHighlight(const QVariant& value) const {
    return Guarded([&] { return c::ChannelThemeHighlight(value); });
}

QVariant ValueConverters::channelThemeBackground(const QVariant& value) const {
    return Guarded([&] { return c::ChannelThemeBackground(value); });
}

QVariant ValueConverters::channelCodeToBrandColour(const QVariant& value, const QVariant& parameter) const {
    return Guarded([&] { return c::ChannelCodeToBrandColour(value, parameter); });
}

QVariant ValueConverters::themeIdToTheme(const QVariant& value) const {
    return Guarded([&] { return c::ThemeIdToTheme(value); });
}

// Works in two steps: the channel code becomes a resource key, then the key becomes the shared
// object. QML receives null when there is no key.
QObject* ValueConverters::channelCodeToLogoVectorControlTemplate(const QVariant& value,
                                                                 const QVariant& parameter) const {
    // The resolver is given ApplicationResources::Contains as a callback, so it can ask which keys
    // exist without depending on the resource class itself.
    const QString key = c::ChannelCodeToLogoResourceKey(value, parameter, &ApplicationResources::Contains);
    // The test is for a null string, not an empty one: only a null key skips the lookup.
    return key.isNull() ? nullptr : ApplicationResources::Find(key);
}

// Repacks each run as a map, since QML can read the entries of a QVariantMap by name but not the
// fields of a plain C++ struct.
QVariantList ValueConverters::searchResultTextRuns(const QString& brandName, const QString& queryText) const {
    QVariantList runs;
    // The converter returns an optional; without a value the loop sees an empty list and QML gets
    // an empty array. value_or returns the list by value, which keeps it alive for the whole loop.
    // Iterating over a reference into the temporary optional would dangle before C++23.
    for (const auto& run :
         c::SearchResultItemToTextRuns(brandName, queryText).value_or(QList<c::TextRun>{})) {
        // The two key strings are what delegates read. Renaming one here makes the matching
        // property undefined in the layouts, with no compile error.
        runs.append(QVariantMap{{QStringLiteral("text"), run.text},
                                {QStringLiteral("highlighted"), run.highlighted}});
    }
    return runs;
}

}  // namespace rewinda::uikit
