/*
 * Declares the object through which layouts reach the converters, with arguments and most results
 * passed as QVariant so that one signature accepts whatever a binding supplies. Q_INVOKABLE makes
 * the methods callable from QML, and they are const because they keep nothing between calls. A
 * binding tracks the properties it reads while building the arguments, not state a converter
 * consults in C++. It is therefore evaluated again when an argument changes, but not when, say, a
 * command's CanExecute would give a new answer.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariant>

// Only pointers to the engines appear below, so forward declarations are enough and includers are
// spared the QML engine headers.
class QQmlEngine;
class QJSEngine;

namespace rewinda::uikit {

// The converters as layouts call them in bindings: `visible: ValueConverters.booleanToVisibility(x, "!")
// === Xaml.Visibility.Visible`. Each forwards to its function in converters/Converters.h.
class ValueConverters : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ValueConverters(QObject* parent = nullptr) : QObject(parent) {}
    // Returns a shared instance that C++ keeps owning; callers must not delete it.
    static ValueConverters* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    // The default parameter is an invalid QVariant, so a layout may leave it out. A value that is
    // not a boolean comes back unchanged, so the result is not certain to be a Visibility;
    // comparing with === then yields false.
    Q_INVOKABLE QVariant booleanToVisibility(const QVariant& value, const QVariant& parameter = {}) const;
    // Swaps Visible and Collapsed, and passes other types through untouched.
    Q_INVOKABLE QVariant invertVisibility(const QVariant& value) const;
    // Visible when a value is present, Collapsed when it is null, invalid or an empty string.
    // notNullToVisibility gives the opposite answer for the same input.
    Q_INVOKABLE QVariant nullToVisibility(const QVariant& value) const;
    Q_INVOKABLE QVariant notNullToVisibility(const QVariant& value) const;
    Q_INVOKABLE QVariant stringVisibility(const QVariant& value) const;
    Q_INVOKABLE QVariant countToVisibility(const QVariant& value, const QVariant& parameter = {}) const;
    Q_INVOKABLE QVariant indexToVisibility(const QVariant& value, const QVariant& parameter = {}) const;
    Q_INVOKABLE QVariant episodeModelGuidanceToVisibility(const QVariant& value) const;
    Q_INVOKABLE QVariant episodeModelToTransmissionDateVisibility(const QVariant& value) const;
    Q_INVOKABLE QVariant episodeModelToTransmissionTimeVisibility(const QVariant& value) const;
    Q_INVOKABLE QVariant commandEnabledVisibility(const QVariant& value) const;
    // parameter has no default because the converter rejects an empty one. matchForValue may be
    // omitted and is then an invalid QVariant.
    Q_INVOKABLE QVariant deviceFamilyToVisibility(const QVariant& value, const QVariant& parameter,
                                                  const QVariant& matchForValue = {}) const;
    // Yields 0.0 or 1.0. Unlike a collapsed item, one with zero opacity still takes up its place
    // in a layout.
    Q_INVOKABLE QVariant booleanToOpacity(const QVariant& value, const QVariant& parameter = {}) const;
    Q_INVOKABLE QVariant booleanToPasswordRevealMode(const QVariant& value) const;
    Q_INVOKABLE QVariant booleanFlip(const QVariant& value) const;
    Q_INVOKABLE QVariant booleanToForegroundColour(const QVariant& value, const QVariant& trueBrush,
                                                   const QVariant& falseBrush) const;
    // Yields a plain boolean, so it binds directly, without a comparison with Xaml.Visibility. An
    // empty list also gives true.
    Q_INVOKABLE QVariant listDoesnotContainMultipleItems(const QVariant& value) const;
    Q_INVOKABLE QVariant latestEpisode(const QVariant& value, const QString& latestProgId) const;
    // parameter is the name of a state as text. A name the converter does not know gives false
    // rather than an error, so a misspelling in a layout goes unnoticed.
    Q_INVOKABLE QVariant pinStatesEquality(const QVariant& value, const QVariant& parameter) const;
    Q_INVOKABLE QVariant guidancePinValidationStateToBoolean(const QVariant& value,
                                                             const QVariant& parameter) const;

    Q_INVOKABLE QVariant stringFormat(const QVariant& value, const QVariant& parameter = {}) const;
    Q_INVOKABLE QVariant conditionalCountFormat(const QVariant& value) const;
    Q_INVOKABLE QVariant stringLengthTruncation(const QVariant& value, int maxLength) const;
    Q_INVOKABLE QVariant sliceItemToSecondaryTitle(const QVariant& value) const;
    Q_INVOKABLE QVariant contentModelToDisplayName(const QVariant& value) const;
    Q_INVOKABLE QVariant episodeModelToPlayerTitleText(const QVariant& value) const;
    Q_INVOKABLE QVariant episodeModelToSeriesEpisodeNumber(const QVariant& value) const;
    Q_INVOKABLE QVariant ageRatingBadge(const QVariant& value) const;
    Q_INVOKABLE QVariant ageRatingToSelfCertificationText(const QVariant& value, const QVariant& parameter,
                                                          bool isNotXbox) const;
    Q_INVOKABLE QVariant pinProtectedAgeBandToUserFriendlyMessage(const QVariant& value,
                                                                  const QString& over18,
                                                                  const QString& under18) const;
    Q_INVOKABLE QVariant channelCodeToDisplayName(const QVariant& value) const;
    Q_INVOKABLE QVariant playerTimeFormat(const QVariant& value) const;
    Q_INVOKABLE QVariant playerTimeFormatMinute(const QVariant& value) const;
    Q_INVOKABLE QVariant playerTimeFormatSeconds(const QVariant& value) const;
    // A list of {text, highlighted} runs for a brand name split around the query.
    Q_INVOKABLE QVariantList searchResultTextRuns(const QString& brandName, const QString& queryText) const;

    Q_INVOKABLE QVariant catchUpDateToDisplayName(const QVariant& value, const QVariant& parameter) const;
    Q_INVOKABLE QVariant episodeModelToTransmissionDate(const QVariant& value) const;
    Q_INVOKABLE QVariant episodeModelToTransmissionTime(const QVariant& value) const;
    // Despite the name, it takes two separate values and not a dialog model.
    Q_INVOKABLE QVariant guidanceDialogModelToTransmissionDate(const QVariant& transmissionDate,
                                                               const QVariant& requestType) const;
    Q_INVOKABLE QVariant catchupTime(const QVariant& value) const;
    Q_INVOKABLE QVariant episodeModelToDurationAndDaysRemaining(const QVariant& value) const;
    Q_INVOKABLE QVariant episodeModelToDurationAndTimeRemaining(const QVariant& value) const;

    Q_INVOKABLE QVariant channelThemeCta(const QVariant& value) const;
    Q_INVOKABLE QVariant channelThemeHighlight(const QVariant& value) const;
    Q_INVOKABLE QVariant channelThemeBackground(const QVariant& value) const;
    Q_INVOKABLE QVariant channelCodeToBrandColour(const QVariant& value,
                                                  const QVariant& parameter = {}) const;
    Q_INVOKABLE QVariant themeIdToTheme(const QVariant& value) const;
    // The logo template of a channel code from the application's shared templates, or null.
    Q_INVOKABLE QObject* channelCodeToLogoVectorControlTemplate(const QVariant& value,
                                                                const QVariant& parameter = {}) const;

    // The defaults exist only in this declaration: imageResize(x) runs as imageResize(x, 360,
    // 200), and imageResize(x, 100) keeps the height of 200.
    Q_INVOKABLE QVariant imageResize(const QVariant& value, int width = 360, int height = 200) const;
    Q_INVOKABLE QVariant itemClickEventArgsToClickedItem(const QVariant& value) const;
};

}  // namespace rewinda::uikit
