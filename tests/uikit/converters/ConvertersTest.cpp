/*
 * Checks the converter functions in the c namespace by passing them QVariant inputs and comparing
 * the results with fixed expected values. Most cases sit in tables whose rows call the converter
 * while the array is being built; a loop then compares each row and prints its name on failure.
 * Converters that need texts, a clock, a device kind or a locale receive a ConverterServices
 * filled with small fakes, so results don't depend on the machine or the current date. Model
 * objects live on the test's stack and are passed as plain QObject pointers, so they must outlive
 * the variants. Theme settings are process-wide state, so the test that changes them resets them
 * before and after.
 */
#include <gtest/gtest.h>

#include <QStringListModel>

#include <functional>
#include <memory>

#include "data/cms/config/ThemeSettings.h"
#include "data/cms/storage/AgeBand.h"
#include "data/foundation/Exception.h"
#include "data/foundation/IDateTimeService.h"
#include "data/foundation/IDeviceFamily.h"
#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/CatchUpDayModel.h"
#include "data/foundation/models/CollectionModel.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/gateway/SliceItemModel.h"
#include "platform/mvvm/RelayCommand.h"
#include "platform/xaml/ListViewBase.h"
#include "shell/services/CopyTextProviderService.h"
#include "uikit/converters/Converters.h"
#include "uikit/themes/IChannelThemes.h"

namespace c = rewinda::uikit::converters;
using rewinda::data::DateTime;
using rewinda::data::DateTimeKind;
using rewinda::data::EpisodeModel;
using rewinda::data::TimeSpan;
using rewinda::platform::xaml::Visibility;

namespace {

const QVariant kVisible = QVariant::fromValue(Visibility::Visible);
const QVariant kCollapsed = QVariant::fromValue(Visibility::Collapsed);
// An invalid QVariant serves both as absent input and as the expected "no value" result. It isn't
// equal to a variant holding an empty string, so rows expecting kNone and rows expecting "" check
// different outcomes.
const QVariant kNone;
// Parameter that reverses the result of the boolean, count and opacity converters: a count of 3 is
// Visible without it and Collapsed with it.
const QVariant kBang = QStringLiteral("!");

// String table with short texts that are easy to recognise in expected values. {0} and {1} are
// filled by the converters, so series 2, episode 5 becomes "S2 E5". The "left" texts carry their
// own " | " separator, which is why "45 mins" and " | 1 day left" join without further
// punctuation.
class TableCopyText final : public rewinda::shell::ICopyTextProvider {
public:
    QString GetCopyTextString(const QString& key) const override {
        // Built once, on the first call, and shared by later instances; it is const, so no test
        // can alter it for another.
        static const QHash<QString, QString> texts = {
            {QStringLiteral("SeriesEpisode"), QStringLiteral("S{0} E{1}")},
            {QStringLiteral("AgeRatingG"), QStringLiteral("G")},
            {QStringLiteral("AgeRating16"), QStringLiteral("16")},
            {QStringLiteral("AgeRating18"), QStringLiteral("18")},
            {QStringLiteral("ConfirmAge"), QStringLiteral("I am over {0}")},
            {QStringLiteral("ConfirmAgeNotXbox"), QStringLiteral("Tick: over {0}")},
            {QStringLiteral("ConfirmAgeZeroNotXbox"), QStringLiteral("Tick to confirm")},
            {QStringLiteral("QZ-Name"), QStringLiteral("Quartz One")},
            {QStringLiteral("CatchUpDate-Today"), QStringLiteral("Today")},
            {QStringLiteral("CatchUpDate-Yesterday"), QStringLiteral("Yesterday")},
            {QStringLiteral("Duration-Mins"), QStringLiteral("{0} mins")},
            {QStringLiteral("Duration-OneDayLeft"), QStringLiteral(" | 1 day left")},
            {QStringLiteral("Duration-NDaysLeft"), QStringLiteral(" | {0} days left")},
            {QStringLiteral("Duration-NHoursLeft"), QStringLiteral(" | {0} hours left")},
            {QStringLiteral("Duration-OneHourLeft"), QStringLiteral(" | 1 hour left")},
        };
        // A missing key gives a null QString, not an error. The "channel name missing" row depends
        // on this: "Ze" has no entry here, and the expected result is the code itself.
        return texts.value(key);
    }
};

// Clock that never advances. Its three readings return the same instant, so it can't show which of
// them a converter uses.
class FixedServerTime final : public rewinda::data::IDateTimeService {
public:
    explicit FixedServerTime(DateTime now) : _now(now) {}
    DateTime Now() const override { return _now; }
    DateTime UtcNow() const override { return _now; }
    DateTime ServerNow() const override { return _now; }
    // Runs the callback before returning, so there is nothing to wait for. The callback must not
    // be empty, since calling an empty std::function throws.
    void UpdateServerTimeAsync(std::function<void()> completed) override { completed(); }

private:
    DateTime _now;
};

class Family final : public rewinda::data::IDeviceFamily {
public:
    explicit Family(bool xbox) : _xbox(xbox) {}
    bool IsXbox() const override { return _xbox; }

private:
    bool _xbox;
};

// Builds a fresh, independent set on each call, for a non-Xbox device unless told otherwise.
// availabilityText is left unset here; the test that needs it assigns it on its own copy.
c::ConverterServices Services(bool xbox = false) {
    c::ConverterServices services;
    services.copyText = std::make_shared<TableCopyText>();
    // Mid-afternoon leaves room on both sides within the same day: 06:00 on the 8th is still
    // "Today", and 23:00 on the 7th is "Yesterday" although less than 24 hours earlier.
    services.dateTime =
        std::make_shared<FixedServerTime>(DateTime(2016, 9, 8, 14, 30, 0, 0, DateTimeKind::Utc));
    services.deviceFamily = std::make_shared<Family>(xbox);
    // Fixes the language of day and month names, which expected texts such as "Mon 5 Sept" spell
    // out in full.
    services.culture = QLocale(QLocale::English, QLocale::UnitedKingdom);
    return services;
}

// Stores the record as QObject*, so the converter has to find the concrete type itself. The
// variant doesn't own the record. T must derive from QObject or the cast won't compile.
template <typename T>
QVariant Of(T* record) {
    return QVariant::fromValue(static_cast<QObject*>(record));
}

}  // namespace

// Pins how strictly each converter reads its input type. Booleans are strict: 3 comes back
// unchanged from BooleanToVisibility, and 1 gives "Hidden" as a reveal mode. Counts are lenient:
// the text "2" is read as a number and is Visible, while "many" is Collapsed. An empty string
// counts as null for NullToVisibility, and a string of blanks counts as empty for
// StringVisibility.
TEST(VisibilityConvertersTest, Table) {
    EpisodeModel withGuidance;
    withGuidance.SetGuidance(QStringLiteral("Strong language"));
    EpisodeModel plain;
    // One entry gives true and two give false, so the converter has to read the model's row count.
    // A plain QVariantList is accepted as well, but a value that isn't a collection gives false,
    // not true.
    QStringListModel one({QStringLiteral("a")});
    QStringListModel two({QStringLiteral("a"), QStringLiteral("b")});
    // actual is already computed when the row is built, so an exception from one converter ends
    // the test before the loop compares anything.
    struct Case {
        const char* name;
        QVariant actual;
        QVariant expected;
    };
    // Some rows look alike but differ on purpose. NullToVisibility shows a present value and hides
    // a missing one, and NotNullToVisibility does the reverse. For IndexToVisibility an unreadable
    // parameter "x" counts as 0 and so matches index 0, whereas an absent parameter doesn't match
    // it. PinStatesEquality needs a known state name in the exact case: "Other" against "Other" is
    // false even though the texts are equal.
    const Case cases[] = {
        {"bool true", c::BooleanToVisibility(true), kVisible},
        {"bool false", c::BooleanToVisibility(false), kCollapsed},
        {"bool inverted", c::BooleanToVisibility(true, kBang), kCollapsed},
        {"bool wrong type unchanged", c::BooleanToVisibility(3), 3},
        {"bool back", c::BooleanToVisibilityBack(kVisible), true},
        {"bool back other", c::BooleanToVisibilityBack(QStringLiteral("Visible")), false},
        {"invert", c::InvertVisibility(kVisible), kCollapsed},
        {"invert collapsed", c::InvertVisibility(kCollapsed), kVisible},
        {"invert other", c::InvertVisibility(7), 7},
        {"null none", c::NullToVisibility(kNone), kCollapsed},
        {"null empty", c::NullToVisibility(QStringLiteral("")), kCollapsed},
        {"null text", c::NullToVisibility(QStringLiteral("x")), kVisible},
        {"not null none", c::NotNullToVisibility(kNone), kVisible},
        {"not null value", c::NotNullToVisibility(0), kCollapsed},
        {"string blank", c::StringVisibility(QStringLiteral("  ")), kCollapsed},
        {"string text", c::StringVisibility(QStringLiteral(" a ")), kVisible},
        {"string non-string", c::StringVisibility(5), kCollapsed},
        {"count 3", c::CountToVisibility(3), kVisible},
        {"count 0", c::CountToVisibility(0), kCollapsed},
        {"count -1", c::CountToVisibility(-1), kCollapsed},
        {"count non-number", c::CountToVisibility(QStringLiteral("many")), kCollapsed},
        {"count text number", c::CountToVisibility(QStringLiteral("2")), kVisible},
        {"count 3 inverted", c::CountToVisibility(3, kBang), kCollapsed},
        {"count 0 inverted", c::CountToVisibility(0, kBang), kVisible},
        {"index match", c::IndexToVisibility(2, QStringLiteral("2")), kVisible},
        {"index miss", c::IndexToVisibility(1, 2), kCollapsed},
        {"index bad parameter counts as 0", c::IndexToVisibility(0, QStringLiteral("x")), kVisible},
        {"index no parameter", c::IndexToVisibility(0, kNone), kCollapsed},
        {"guidance", c::EpisodeModelGuidanceToVisibility(Of(&withGuidance)), kVisible},
        {"no guidance", c::EpisodeModelGuidanceToVisibility(Of(&plain)), kCollapsed},
        {"guidance non-episode", c::EpisodeModelGuidanceToVisibility(QStringLiteral("e")), kCollapsed},
        {"opacity true", c::BooleanToOpacity(true), 1.0},
        {"opacity non-bool", c::BooleanToOpacity(kNone), 0.0},
        {"opacity inverted true", c::BooleanToOpacity(true, kBang), 0.0},
        {"opacity inverted non-bool", c::BooleanToOpacity(kNone, kBang), 1.0},
        {"opacity back 1", c::BooleanToOpacityBack(1.0), true},
        {"opacity back 0.5", c::BooleanToOpacityBack(0.5), false},
        {"reveal", c::BooleanToPasswordRevealMode(true), QStringLiteral("Visible")},
        {"reveal non-bool", c::BooleanToPasswordRevealMode(1), QStringLiteral("Hidden")},
        {"reveal back", c::BooleanToPasswordRevealModeBack(QStringLiteral("Visible")), true},
        {"flip", c::BooleanFlip(true), false},
        {"foreground true", c::BooleanToForegroundColour(true, QColor(Qt::red), QColor(Qt::blue)),
         QColor(Qt::red)},
        {"foreground non-bool", c::BooleanToForegroundColour(1, QColor(Qt::red), QColor(Qt::blue)),
         QColor(Qt::blue)},
        {"pass", c::PassThrough(QStringLiteral("same")), QStringLiteral("same")},
        {"one item", c::ListDoesnotContainMultipleItemsBoolean(Of(&one)), true},
        {"two items", c::ListDoesnotContainMultipleItemsBoolean(Of(&two)), false},
        {"list", c::ListDoesnotContainMultipleItemsBoolean(QVariantList{1}), true},
        {"non-collection", c::ListDoesnotContainMultipleItemsBoolean(4), false},
        {"pin state name",
         c::PinStatesEquality(QStringLiteral("PinIsRequired"), QStringLiteral("PinIsRequired")), true},
        {"pin state other",
         c::PinStatesEquality(QStringLiteral("PinIsRequired"), QStringLiteral("NoPinHasBeenSet")), false},
        {"pin state unknown parameter",
         c::PinStatesEquality(QStringLiteral("Other"), QStringLiteral("Other")), false},
        {"pin state case",
         c::PinStatesEquality(QStringLiteral("pinisrequired"), QStringLiteral("PinIsRequired")), false},
        {"pin state no parameter", c::PinStatesEquality(QStringLiteral("PinIsRequired"), kNone), false},
        {"validation",
         c::GuidancePinValidationStateToBoolean(QStringLiteral("ValidPin"), QStringLiteral("ValidPin")),
         true},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports each failing row.
    for (const Case& row : cases) {
        EXPECT_EQ(row.actual, row.expected) << row.name;
    }
}

TEST(VisibilityConvertersTest, TransmissionVisibilitiesAndCommands) {
    EpisodeModel catchup;
    catchup.SetTransmissionDate(DateTime(2016, 9, 5, 21, 0, 0, 0, DateTimeKind::Utc));
    // Same date as catchup, so the collapsed time below can only come from the ARCHIVE request
    // type.
    EpisodeModel archive;
    archive.SetTransmissionDate(DateTime(2016, 9, 5, 21, 0, 0, 0, DateTimeKind::Utc));
    archive.SetRequestType(rewinda::data::RequestType::ARCHIVE);
    // No transmission date is set, which hides the date.
    EpisodeModel unset;
    EXPECT_EQ(c::EpisodeModelToTransmissionDateVisibility(Of(&catchup)), kVisible);
    EXPECT_EQ(c::EpisodeModelToTransmissionDateVisibility(Of(&unset)), kCollapsed);
    EXPECT_EQ(c::EpisodeModelToTransmissionTimeVisibility(Of(&catchup)), kVisible);
    EXPECT_EQ(c::EpisodeModelToTransmissionTimeVisibility(Of(&archive)), kCollapsed);

    bool allowed = false;
    // The second lambda reads allowed by reference, so changing the variable changes the command's
    // answer. The converter must ask the command on each call; a remembered result would fail the
    // second check.
    rewinda::platform::mvvm::RelayCommand command([] {}, [&] { return allowed; });
    EXPECT_EQ(c::CommandEnabledVisibility(Of(&command)), kCollapsed);
    allowed = true;
    EXPECT_EQ(c::CommandEnabledVisibility(Of(&command)), kVisible);
    EXPECT_EQ(c::CommandEnabledVisibility(QStringLiteral("cmd")), kCollapsed);
}

TEST(VisibilityConvertersTest, DeviceFamilyAndLatestEpisode) {
    const auto desktop = Services(false);
    const auto xbox = Services(true);
    // With values 1 and 2 the result is Collapsed where the parameter targets the current device:
    // "XBox" on Xbox, "AllDeviceExceptXBox" on desktop. On the other device the same pair stays
    // Visible, as does the equal pair 2 and 2 on Xbox. "AllDevice" is Visible on Xbox even with 1
    // and 2.
    EXPECT_EQ(c::DeviceFamilyToVisibility(1, QStringLiteral("XBox"), 2, desktop), kVisible);
    EXPECT_EQ(c::DeviceFamilyToVisibility(1, QStringLiteral("AllDevice"), 2, xbox), kVisible);
    EXPECT_EQ(c::DeviceFamilyToVisibility(1, QStringLiteral("XBox"), 2, xbox), kCollapsed);
    EXPECT_EQ(c::DeviceFamilyToVisibility(2, QStringLiteral("XBox"), 2, xbox), kVisible);
    EXPECT_EQ(c::DeviceFamilyToVisibility(1, QStringLiteral("AllDeviceExceptXBox"), 2, xbox), kVisible);
    EXPECT_EQ(c::DeviceFamilyToVisibility(1, QStringLiteral("AllDeviceExceptXBox"), 2, desktop), kCollapsed);
    // A missing parameter raises an error here, unlike the converters that answer bad input with a
    // fallback.
    EXPECT_THROW(c::DeviceFamilyToVisibility(1, kNone, 2, desktop), rewinda::data::ArgumentException);

    EpisodeModel episode;
    episode.SetProgrammeId(QStringLiteral("53880-001"));
    // True needs both a matching programme id and an Xbox device. The next three checks break one
    // condition at a time, the last with a null id.
    EXPECT_EQ(c::LatestEpisode(Of(&episode), QStringLiteral("53880-001"), xbox), true);
    EXPECT_EQ(c::LatestEpisode(Of(&episode), QStringLiteral("53880-002"), xbox), false);
    EXPECT_EQ(c::LatestEpisode(Of(&episode), QStringLiteral("53880-001"), desktop), false);
    EXPECT_EQ(c::LatestEpisode(Of(&episode), QString(), xbox), false);
}

// Covers the converters that produce display text. Unusable input gives no single answer:
// depending on the converter it is kNone, an empty string or the input itself, and bindings may
// tell these apart, so keep the exact fallback when editing a row.
TEST(TextConvertersTest, Table) {
    const auto services = Services();
    rewinda::data::SliceItemModel withSecondary;
    withSecondary.SetSecondaryTitle(QStringLiteral("Second"));
    withSecondary.SetSummary(QStringLiteral("Summary"));
    // A title of blanks counts as missing, so the summary is shown instead.
    rewinda::data::SliceItemModel blankSecondary;
    blankSecondary.SetSecondaryTitle(QStringLiteral("  "));
    blankSecondary.SetSummary(QStringLiteral("Summary"));
    rewinda::data::CollectionModel collection;
    collection.SetName(QStringLiteral("Drama"));
    rewinda::data::BrandModel brand;
    brand.SetName(QStringLiteral("The Show"));
    EpisodeModel named;
    named.SetName(QStringLiteral("Pilot"));
    named.SetBrandTitle(QStringLiteral("The Show"));
    named.SetSeriesNumber(2);
    named.SetEpisodeNumber(5);
    // Name and brand title differ only in case. They count as equal, so no display name is given
    // and the brand title isn't repeated.
    EpisodeModel sameName;
    sameName.SetName(QStringLiteral("the show"));
    sameName.SetBrandTitle(QStringLiteral("The Show"));
    // For programme type Fm the player title is the brand title alone: "Big Film", not "Big Film:
    // Film".
    EpisodeModel film;
    film.SetName(QStringLiteral("Film"));
    film.SetBrandTitle(QStringLiteral("Big Film"));
    film.SetProgrammeType(rewinda::data::ProgrammeTypeEnum::Fm);
    struct Case {
        const char* name;
        QVariant actual;
        QVariant expected;
    };
    // Truncation counts the three dots within the limit. With 10, seven characters remain: "Hello
    // t" is cut back to "Hello", while "Superca" has no word break and is cut as it stands. Ages
    // round down to the nearest badge, so 17 shows "16", and the text "18" isn't an integer and
    // shows "G". In the certification rows false selects the Xbox wording, and an explicit key
    // overrides that choice. Player minutes don't roll over into hours: 3907 seconds is "65:07".
    const Case cases[] = {
        {"format", c::StringFormat(3, QStringLiteral("{0} items")), QStringLiteral("3 items")},
        {"format no parameter", c::StringFormat(3), QStringLiteral("3")},
        {"format bad pattern keeps it", c::StringFormat(3, QStringLiteral("{1}")), QStringLiteral("{1}")},
        {"count format", c::ConditionalCountFormat(4), QStringLiteral("(4)")},
        {"count format zero", c::ConditionalCountFormat(0), kNone},
        {"count format text", c::ConditionalCountFormat(QStringLiteral("4")), kNone},
        {"truncate sentence", c::StringLengthTruncation(QStringLiteral("Hello there, world"), 10),
         QStringLiteral("Hello...")},
        {"truncate one word", c::StringLengthTruncation(QStringLiteral("Supercalifragili"), 10),
         QStringLiteral("Superca...")},
        {"truncate short", c::StringLengthTruncation(QStringLiteral("Short"), 10), QStringLiteral("Short")},
        {"truncate non-string", c::StringLengthTruncation(12, 1), 12},
        {"truncate negative", c::StringLengthTruncation(QStringLiteral("Hello"), -1),
         QStringLiteral("Hello")},
        {"secondary", c::SliceItemToSecondaryTitle(Of(&withSecondary)), QStringLiteral("Second")},
        {"secondary blank", c::SliceItemToSecondaryTitle(Of(&blankSecondary)), QStringLiteral("Summary")},
        {"secondary non-item", c::SliceItemToSecondaryTitle(1), QStringLiteral("")},
        {"display collection", c::ContentModelToDisplayName(Of(&collection)), QStringLiteral("Drama")},
        {"display brand", c::ContentModelToDisplayName(Of(&brand)), QStringLiteral("The Show")},
        {"display episode", c::ContentModelToDisplayName(Of(&named)), QStringLiteral("Pilot")},
        {"display episode same as brand", c::ContentModelToDisplayName(Of(&sameName)), kNone},
        {"display other", c::ContentModelToDisplayName(QStringLiteral("x")), kNone},
        {"player title", c::EpisodeModelToPlayerTitleText(Of(&named)), QStringLiteral("The Show: Pilot")},
        {"player title film", c::EpisodeModelToPlayerTitleText(Of(&film)), QStringLiteral("Big Film")},
        {"player title non-episode", c::EpisodeModelToPlayerTitleText(kNone), QStringLiteral("")},
        {"series episode", c::EpisodeModelToSeriesEpisodeNumber(Of(&named), services),
         QStringLiteral("S2 E5")},
        {"series episode non-episode", c::EpisodeModelToSeriesEpisodeNumber(1, services), kNone},
        {"badge 15", c::AgeRatingBadge(15, services), QStringLiteral("G")},
        {"badge 16", c::AgeRatingBadge(16, services), QStringLiteral("16")},
        {"badge 17", c::AgeRatingBadge(17, services), QStringLiteral("16")},
        {"badge 18", c::AgeRatingBadge(18, services), QStringLiteral("18")},
        {"badge non-integer", c::AgeRatingBadge(QStringLiteral("18"), services), QStringLiteral("G")},
        {"certify xbox zero", c::AgeRatingToSelfCertificationText(0, kNone, false, services), kNone},
        {"certify xbox", c::AgeRatingToSelfCertificationText(18, kNone, false, services),
         QStringLiteral("I am over 18")},
        {"certify not xbox", c::AgeRatingToSelfCertificationText(16, kNone, true, services),
         QStringLiteral("Tick: over 16")},
        {"certify not xbox zero", c::AgeRatingToSelfCertificationText(0, kNone, true, services),
         QStringLiteral("Tick to confirm")},
        {"certify key parameter",
         c::AgeRatingToSelfCertificationText(16, QStringLiteral("ConfirmAge"), true, services),
         QStringLiteral("I am over 16")},
        {"age band over",
         c::PinProtectedAgeBandToUserFriendlyMessage(QVariant::fromValue(rewinda::data::AgeBand::Over18),
                                                     QStringLiteral("O"), QStringLiteral("U")),
         QStringLiteral("O")},
        {"age band under",
         c::PinProtectedAgeBandToUserFriendlyMessage(QVariant::fromValue(rewinda::data::AgeBand::Under18),
                                                     QStringLiteral("O"), QStringLiteral("U")),
         QStringLiteral("U")},
        {"age band other",
         c::PinProtectedAgeBandToUserFriendlyMessage(1, QStringLiteral("O"), QStringLiteral("U")), kNone},
        {"channel name", c::ChannelCodeToDisplayName(QStringLiteral("qz"), services),
         QStringLiteral("Quartz One")},
        {"channel name missing", c::ChannelCodeToDisplayName(QStringLiteral("Ze"), services),
         QStringLiteral("Ze")},
        {"channel name empty", c::ChannelCodeToDisplayName(QStringLiteral(""), services), kNone},
        {"player time", c::PlayerTimeFormat(QVariant::fromValue(TimeSpan::FromSeconds(65 * 60 + 7))),
         QStringLiteral("65:07")},
        {"player time non-span", c::PlayerTimeFormat(5), 5},
        {"player minutes", c::PlayerTimeFormatMinute(QVariant::fromValue(TimeSpan::FromSeconds(125))),
         QStringLiteral("02:")},
        {"player seconds", c::PlayerTimeFormatSeconds(QVariant::fromValue(TimeSpan::FromSeconds(125))),
         QStringLiteral("05")},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(row.actual, row.expected) << row.name;
    }
}

TEST(TextConvertersTest, CropFailures) {
    // The dots use up the whole limit of 3, leaving no room for text, so the call throws instead
    // of returning bare dots. The text must be longer than the limit to get there, since short
    // text is returned unchanged.
    EXPECT_THROW(c::StringLengthTruncation(QStringLiteral("A longer text"), 3),
                 rewinda::data::ArgumentException);
    // A null text is a caller error, reported with a different exception type from a limit that is
    // too small.
    EXPECT_THROW(c::CropToWholeWords(QString(), 4), rewinda::data::ArgumentNullException);
    // The first five characters are "One, " with a trailing space; the space is dropped but the
    // comma stays. In the next check the dot isn't a word break, and "a.b" ends exactly at the
    // limit, so it is kept whole.
    EXPECT_EQ(c::CropToWholeWords(QStringLiteral("One, two"), 5), QStringLiteral("One,"));
    EXPECT_EQ(c::CropToWholeWords(QStringLiteral("a.b c"), 3), QStringLiteral("a.b"));
}

TEST(TextConvertersTest, SearchRunsHighlightTheQueryOnlyAtWordStarts) {
    using Runs = QList<c::TextRun>;
    // Matching ignores case, but the runs keep the original spelling "Des". Joined together, the
    // runs give back the full text.
    EXPECT_EQ(c::SearchResultItemToTextRuns(QStringLiteral("Grand Designs"), QStringLiteral("des")),
              (Runs{{QStringLiteral("Grand "), false},
                    {QStringLiteral("Des"), true},
                    {QStringLiteral("igns"), false}}));
    // A match inside a word still splits the text, but its run isn't flagged. Neighbouring
    // unflagged runs are not merged, so the list has two entries.
    EXPECT_EQ(c::SearchResultItemToTextRuns(QStringLiteral("Grandes"), QStringLiteral("des")),
              (Runs{{QStringLiteral("Gran"), false}, {QStringLiteral("des"), false}}));
    // The same query matches twice in one word and only the first match, at the word start, is
    // flagged.
    EXPECT_EQ(c::SearchResultItemToTextRuns(QStringLiteral("Dede"), QStringLiteral("de")),
              (Runs{{QStringLiteral("De"), true}, {QStringLiteral("de"), false}}));
    // Null text yields no run list at all, which differs from an empty list.
    EXPECT_FALSE(c::SearchResultItemToTextRuns(QString(), QStringLiteral("x")).has_value());
}

TEST(DateTimeConvertersTest, CatchUpDayNames) {
    const auto services = Services();  // server "today" is Thursday 8 September 2016
    rewinda::data::CatchUpDayModel today;
    today.SetCatchUpDate(DateTime(2016, 9, 8, 6, 0, 0, 0, DateTimeKind::Utc));
    rewinda::data::CatchUpDayModel yesterday;
    // Only 15.5 hours before the fixed clock, yet expected as "Yesterday": calendar dates are
    // compared, not elapsed time.
    yesterday.SetCatchUpDate(DateTime(2016, 9, 7, 23, 0, 0, 0, DateTimeKind::Utc));
    rewinda::data::CatchUpDayModel threeBack;
    threeBack.SetCatchUpDate(DateTime(2016, 9, 5, 12, 0, 0, 0, DateTimeKind::Utc));
    struct Case {
        rewinda::data::CatchUpDayModel* day;
        const char* parameter;
        QString expected;
    };
    // The parameter picks the format, and its case doesn't matter, as the all-lowercase row shows.
    // "Date" gives an empty text for today but "5 September" for an earlier day. An unknown
    // parameter gives the long form, "Thursday 8 September", even for today.
    const Case cases[] = {
        {&today, "Date", QStringLiteral("")},
        {&today, "todayyesterdaydatecompact", QStringLiteral("Today")},
        {&yesterday, "Day", QStringLiteral("Yesterday")},
        {&threeBack, "TodayYesterdayDateCompact", QStringLiteral("Mon 5 Sept")},
        {&threeBack, "Date", QStringLiteral("5 September")},
        {&threeBack, "Day", QStringLiteral("Monday")},
        {&today, "TodayYesterdayDate", QStringLiteral("Today")},
        {&today, "Other", QStringLiteral("Thursday 8 September")},
    };
    for (const Case& row : cases) {
        // toString() turns an invalid variant into a null string, which equals "". The empty
        // "Date" row therefore accepts either form; the check after the loop is the one that
        // demands no value.
        EXPECT_EQ(
            c::CatchUpDateToDisplayName(Of(row.day), QString::fromLatin1(row.parameter), services).toString(),
            row.expected)
            << row.parameter;
    }
    EXPECT_EQ(c::CatchUpDateToDisplayName(3, QStringLiteral("Day"), services), kNone);
}

TEST(DateTimeConvertersTest, TransmissionDatesAndTimes) {
    const auto services = Services();
    // Varies only month, hour and minute; the day is the 5th of 2016 throughout, which fixes the
    // expected weekdays.
    const auto at = [](int month, int hour, int minute) {
        return QVariant::fromValue(DateTime(2016, month, 5, hour, minute, 0, 0, DateTimeKind::Utc));
    };
    // These months cover the short forms that don't follow a plain three-letter cut: "Sept" has
    // four letters and "June" stays whole, next to "May" and "Jan".
    EXPECT_EQ(c::TransmissionDateText(at(9, 21, 0), services), QStringLiteral("Mon 5 Sept 2016"));
    EXPECT_EQ(c::TransmissionDateText(at(6, 21, 0), services), QStringLiteral("Sun 5 June 2016"));
    EXPECT_EQ(c::TransmissionDateText(at(5, 21, 0), services), QStringLiteral("Thu 5 May 2016"));
    EXPECT_EQ(c::TransmissionDateText(at(1, 21, 0), services), QStringLiteral("Tue 5 Jan 2016"));
    // Minutes are left out on the full hour and otherwise follow a dot with two digits: 21:00 is
    // "9pm", 09:05 is "9.05am". The UTC hour is shown as it stands, with no shift to British
    // Summer Time.
    EXPECT_EQ(c::TransmissionTimeText(at(5, 21, 0), services), QStringLiteral("9pm"));
    EXPECT_EQ(c::TransmissionTimeText(at(5, 21, 30), services), QStringLiteral("9.30pm"));
    EXPECT_EQ(c::TransmissionTimeText(at(5, 9, 5), services), QStringLiteral("9.05am"));

    EpisodeModel archive;
    archive.SetRequestType(rewinda::data::RequestType::ARCHIVE);
    archive.SetTransmissionDate(at(5, 21, 0).value<DateTime>());
    EpisodeModel unset;
    // An archive episode gives an empty text, while one without a date gives no value. The two
    // results are not interchangeable in a QVariant comparison.
    EXPECT_EQ(c::EpisodeModelToTransmissionTime(Of(&archive), services), QStringLiteral(""));
    EXPECT_EQ(c::EpisodeModelToTransmissionTime(Of(&unset), services), kNone);
    EXPECT_EQ(c::EpisodeModelToTransmissionDate(Of(&unset), services), kNone);
    EXPECT_EQ(c::EpisodeModelToTransmissionDate(Of(&archive), services), QStringLiteral("Thu 5 May 2016"));
    // The request type decides the layout: "CATCHUP" puts the time before the date, "ARCHIVE"
    // shows the date alone.
    EXPECT_EQ(c::GuidanceDialogModelToTransmissionDate(at(5, 21, 30), QStringLiteral("CATCHUP"), services),
              QStringLiteral("9.30pm Thu 5 May 2016"));
    EXPECT_EQ(c::GuidanceDialogModelToTransmissionDate(at(5, 21, 30), QStringLiteral("ARCHIVE"), services),
              QStringLiteral("Thu 5 May 2016"));
    // The slot runs two hours from the given time and wraps past midnight: 23:00 ends at 1am. A
    // time given as text isn't parsed and gives an empty string.
    EXPECT_EQ(c::CatchupTime(at(5, 23, 0)), QStringLiteral("11pm - 1am"));
    EXPECT_EQ(c::CatchupTime(QStringLiteral("23:00")), QStringLiteral(""));
}

TEST(DateTimeConvertersTest, DurationAndDaysRemaining) {
    const auto services = Services();
    // Builds a new episode per call so no state carries over. Minutes are a double and become
    // ticks before the TimeSpan is made, which keeps the half minutes that the rounding checks
    // need.
    const auto text = [&](double minutes, TimeSpan left) {
        EpisodeModel episode;
        episode.SetDurationTimespan(TimeSpan::FromTicks(qint64(minutes * TimeSpan::TicksPerMinute)));
        episode.SetAvailableFor(left);
        return c::EpisodeModelToDurationAndDaysRemaining(Of(&episode), services).toString();
    };
    const TimeSpan day = TimeSpan::FromTicks(TimeSpan::TicksPerDay);
    const TimeSpan hour = TimeSpan::FromTicks(TimeSpan::TicksPerHour);
    // With 31 days left the remaining time isn't mentioned at all.
    EXPECT_EQ(text(45, TimeSpan::FromTicks(31 * day.Ticks())), QStringLiteral("45 mins"));
    // Exactly one day is worded as a day, not as 24 hours. Larger spans are cut to whole days: 2
    // days and 3 hours reads "2 days left". One day and one hour each have their own singular
    // text.
    EXPECT_EQ(text(45, day), QStringLiteral("45 mins | 1 day left"));
    EXPECT_EQ(text(45, TimeSpan::FromTicks(2 * day.Ticks() + 3 * hour.Ticks())),
              QStringLiteral("45 mins | 2 days left"));
    EXPECT_EQ(text(45, hour), QStringLiteral("45 mins | 1 hour left"));
    EXPECT_EQ(text(45, TimeSpan::FromTicks(5 * hour.Ticks())), QStringLiteral("45 mins | 5 hours left"));
    // Half minutes round to the even neighbour: 44.5 goes down to 44 and 45.5 goes up to 46.
    // Rounding halves upwards would turn the first into 45.
    EXPECT_EQ(text(44.5, hour), QStringLiteral("44 mins | 1 hour left"));
    EXPECT_EQ(text(45.5, hour), QStringLiteral("46 mins | 1 hour left"));
    EXPECT_EQ(c::EpisodeModelToDurationAndDaysRemaining(1, services), kNone);
}

TEST(OtherConvertersTest, ImageResizeClicksAndLogos) {
    // The "{&resize}" part of the address is replaced by "&resize=" and a size, 360 by 200 when
    // none is given. A QUrl may hold the braces percent-encoded as %7B and %7D, so the second
    // check covers that form with explicit sizes.
    EXPECT_EQ(c::ImageResize(QStringLiteral("https://img/x.jpg?a=1{&resize}")),
              QUrl(QStringLiteral("https://img/x.jpg?a=1&resize=360px:200px")));
    EXPECT_EQ(c::ImageResize(QUrl(QStringLiteral("https://img/x.jpg?a=1%7B&resize%7D")), 10, 20),
              QUrl(QStringLiteral("https://img/x.jpg?a=1&resize=10px:20px")));
    EXPECT_EQ(c::ImageResize(5), kNone);

    rewinda::platform::xaml::ItemClickEventArgs click(QStringLiteral("item"));
    EXPECT_EQ(c::ItemClickEventArgsToClickedItem(Of(&click)), QStringLiteral("item"));
    EXPECT_EQ(c::ItemClickEventArgsToClickedItem(1), kNone);
    // The similarly named function without "To" throws on foreign input, where the one above
    // returns no value.
    EXPECT_THROW(c::ItemClickEventArgsClickedItem(1), rewinda::data::ArgumentException);

    // Plays the part of the resource lookup and accepts a single key, so each check below controls
    // whether a logo exists. The key is uppercase, which means "qz" must be uppercased before the
    // lookup.
    const auto known = [](const QString& key) { return key == u"QZTransmissionChannelIconVector"; };
    EXPECT_EQ(c::ChannelCodeToLogoResourceKey(QStringLiteral("qz"), kNone, known),
              QStringLiteral("QZTransmissionChannelIconVector"));
    // With "BrandHubSmall" an unknown channel gives the XX key, although known() rejects that key
    // too. Without the parameter an unknown channel gives null.
    EXPECT_EQ(c::ChannelCodeToLogoResourceKey(QStringLiteral("Ze"), QStringLiteral("BrandHubSmall"), known),
              QStringLiteral("XXTransmissionChannelIconVector"));
    EXPECT_TRUE(c::ChannelCodeToLogoResourceKey(QStringLiteral("Ab"), kNone, known).isNull());
    EXPECT_TRUE(c::ChannelCodeToLogoResourceKey(QStringLiteral(""), kNone, known).isNull());
}

namespace {

// Gives each accessor its own grey level, 1, 2 or 3, so the resulting colour shows which accessor
// a converter called.
class FakeThemes final : public rewinda::uikit::IChannelThemes {
public:
    using Brush = std::shared_ptr<const rewinda::uikit::SolidColorBrush>;
    Brush GetCta(const QString& id) const override { return Make(id, 1); }
    Brush GetBackground1(const QString& id) const override { return Make(id, 2); }
    Brush GetBackground2(const QString& id) const override { return Make(id, 3); }

private:
    static Brush Make(const QString& id, int which) {
        // The id must match exactly, including case; other ids return a null brush, which is how
        // the tests reach the no-theme path.
        if (id != u"Qz") {
            return nullptr;
        }
        return std::make_shared<const rewinda::uikit::SolidColorBrush>(
            rewinda::uikit::SolidColorBrush{QColor(which, which, which)});
    }
};

}  // namespace

TEST(ChannelConvertersTest, ThemesAndBrandColours) {
    FakeThemes themes;
    // The names don't line up one to one: the highlight converter reads GetBackground1 and the
    // background converter reads GetBackground2.
    EXPECT_EQ(c::ChannelThemeCta(QStringLiteral("Qz"), themes), QColor(1, 1, 1));
    EXPECT_EQ(c::ChannelThemeHighlight(QStringLiteral("Qz"), themes), QColor(2, 2, 2));
    EXPECT_EQ(c::ChannelThemeBackground(QStringLiteral("Qz"), themes), QColor(3, 3, 3));
    // The null brush must not be dereferenced. Reading a QColor from a variant that holds none
    // also gives an invalid colour, so the check accepts both outcomes.
    EXPECT_FALSE(c::ChannelThemeCta(QStringLiteral("Xx"), themes).value<QColor>().isValid());

    EXPECT_EQ(c::ChannelCodeToBrandColour(5, kNone, true, themes), QColor(1, 1, 1));  // a non-string is "Qz"
    EXPECT_EQ(c::ChannelCodeToBrandColour(QStringLiteral("Qz"), QStringLiteral("BackgroundColorPrimary"),
                                          true, themes),
              QColor(2, 2, 2));
    EXPECT_EQ(c::ChannelCodeToBrandColour(QStringLiteral("Qz"), QStringLiteral("BackgroundColorSecondary"),
                                          true, themes),
              QColor(3, 3, 3));
    // An unknown parameter gives a fixed colour instead of an error or a theme colour.
    EXPECT_EQ(c::ChannelCodeToBrandColour(QStringLiteral("Qz"), QStringLiteral("Other"), true, themes),
              QColor(QStringLiteral("blueviolet")));
    // Differs from the first brand colour check in the false flag: without a parameter, true falls
    // back to the CTA colour and false throws.
    EXPECT_THROW(c::ChannelCodeToBrandColour(QStringLiteral("Qz"), kNone, false, themes),
                 rewinda::data::ArgumentException);
}

TEST(ChannelConvertersTest, ThemeIdFallsBackToTheDefaultTheme) {
    using rewinda::data::ThemeModel;
    using rewinda::data::ThemeSettings;
    // Clears settings left by earlier tests. The next check needs neither a theme nor a default to
    // be present, so it has to run before the two setters.
    ThemeSettings::Reset();
    EXPECT_EQ(c::ThemeIdToTheme(QStringLiteral("drama")), kNone);
    // The third string of a theme comes out under "cta", so #333333 identifies the default and
    // #cc0000 the drama theme.
    ThemeSettings::SetDefaultTheme(std::make_shared<const ThemeModel>(
        ThemeModel{QStringLiteral("#111111"), QStringLiteral("#222222"), QStringLiteral("#333333")}));
    ThemeSettings::SetTheme(QStringLiteral("drama"), std::make_shared<const ThemeModel>(ThemeModel{
                                                         QStringLiteral("#aa0000"), QStringLiteral("#bb0000"),
                                                         QStringLiteral("#cc0000")}));
    EXPECT_EQ(c::ThemeIdToTheme(QStringLiteral("drama")).toMap().value(QStringLiteral("cta")),
              QStringLiteral("#cc0000"));
    EXPECT_EQ(c::ThemeIdToTheme(QStringLiteral("other")).toMap().value(QStringLiteral("cta")),
              QStringLiteral("#333333"));
    // Keeps these themes from leaking into later tests. The checks above are EXPECT, so a mismatch
    // doesn't skip this line.
    ThemeSettings::Reset();
}

// With no provider set, CopyText has to answer from built-in texts. A converter that starts using
// a new key needs a built-in text as well, and the key belongs in this list.
TEST(ConverterServicesTest, TheKitSuppliesTheCopyTextsItsConvertersName) {
    c::ConverterServices services;  // no string table at all
    services.culture = QLocale(QLocale::English, QLocale::UnitedKingdom);
    for (const char* key :
         {"SeriesEpisode", "AgeRatingG", "AgeRating16", "AgeRating18", "ConfirmAge", "ConfirmAgeNotXbox",
          "ConfirmAgeZeroNotXbox", "Duration-Mins", "Duration-OneDayLeft", "Duration-NDaysLeft",
          "Duration-NHoursLeft", "Duration-OneHourLeft", "CatchUpDate-Today", "CatchUpDate-Yesterday",
          "AutoplayCounter-PlayingIn"}) {
        EXPECT_FALSE(services.CopyText(QString::fromLatin1(key)).isEmpty()) << key;
    }
    EXPECT_EQ(c::ChannelCodeToDisplayName(QStringLiteral("pv"), services), QStringLiteral("Pravo"));
    // An unknown key gives an empty text and doesn't throw.
    EXPECT_EQ(services.CopyText(QStringLiteral("NoSuchKey")), QStringLiteral(""));
}

TEST(DateTimeConvertersTest, DurationAndTimeRemainingUsesTheViewsAvailabilityText) {
    // Not const, because the availability callback is added halfway through to compare results
    // with and without it.
    auto services = Services();
    EpisodeModel episode;
    episode.SetDurationTimespan(TimeSpan::FromTicks(qint64(44.5 * TimeSpan::TicksPerMinute)));
    episode.SetAvailableEnd(DateTime(2016, 9, 30, 0, 0, 0, 0, DateTimeKind::Utc));
    // An end date alone adds nothing; the remaining time appears once a callback supplies its
    // wording.
    EXPECT_EQ(c::EpisodeModelToDurationAndTimeRemaining(Of(&episode), services), QStringLiteral("44 mins"));
    // Ignores the episode and returns fixed text, so the result proves the wording comes from the
    // callback. Unlike the "left" texts in the string table it has no separator, so here the
    // converter adds " | " itself.
    services.availabilityText = [](const EpisodeModel&) { return QStringLiteral("22 days left"); };
    EXPECT_EQ(c::EpisodeModelToDurationAndTimeRemaining(Of(&episode), services),
              QStringLiteral("44 mins | 22 days left"));
    // An end date in the year 3000 suppresses the remaining time even though the callback is still
    // set.
    episode.SetAvailableEnd(DateTime(3000, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(c::EpisodeModelToDurationAndTimeRemaining(Of(&episode), services), QStringLiteral("44 mins"));
    EXPECT_EQ(c::EpisodeModelToDurationAndTimeRemaining(1, services), kNone);
}

// Bindings hand converters nothing, a null object or another kind of record while a page is still loading
// or its item is being recycled; each gives its fallback instead of reading through the pointer.
TEST(RecordConvertersTest, AbsentNullAndForeignRecordsGiveTheirFallbacks) {
    // Xbox is needed for the latest-episode row. On another device that converter returns false
    // even for a matching episode, so the row would pass without testing the input.
    const auto services = Services(true);
    // A valid QObject of the wrong type, with a name set so that text taken from it by mistake
    // would show up in a result.
    rewinda::data::BrandModel foreign;
    foreign.SetName(QStringLiteral("Not an episode"));
    // Four different ways to have no episode: an invalid variant, a valid variant holding a null
    // QObject pointer, one holding an empty shared_ptr, and a live object of another type. A
    // validity check alone would catch only the first.
    const QVariant inputs[] = {
        kNone,
        QVariant::fromValue(static_cast<QObject*>(nullptr)),
        QVariant::fromValue(std::shared_ptr<EpisodeModel>()),
        Of(&foreign),
    };
    // Matched to inputs by position. The loop is bounded by the size of inputs, so a new input
    // without a name here would read past the end.
    const char* const inputNames[] = {"nothing", "null object", "null shared episode", "brand"};
    // Accepts the forms that "no value" can take. The string test is separate because isNull() in
    // Qt 6 doesn't look inside a held QString. An empty but non-null string doesn't count as none.
    const auto isNone = [](const QVariant& v) {
        return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isNull());
    };
    struct Row {
        const char* name;
        // Gives converters with different parameter lists one shape. Some lambdas capture services
        // by reference, so the rows must not outlive this test.
        std::function<QVariant(const QVariant&)> convert;
        QVariant fallback;  // kNone: no value at all
    };
    const Row rows[] = {
        {"guidance visibility", [](const QVariant& v) { return c::EpisodeModelGuidanceToVisibility(v); },
         kCollapsed},
        {"transmission date visibility",
         [](const QVariant& v) { return c::EpisodeModelToTransmissionDateVisibility(v); }, kCollapsed},
        {"transmission time visibility",
         [](const QVariant& v) { return c::EpisodeModelToTransmissionTimeVisibility(v); }, kCollapsed},
        {"command visibility", [](const QVariant& v) { return c::CommandEnabledVisibility(v); }, kCollapsed},
        {"secondary title", [](const QVariant& v) { return c::SliceItemToSecondaryTitle(v); },
         QStringLiteral("")},
        {"player title", [](const QVariant& v) { return c::EpisodeModelToPlayerTitleText(v); },
         QStringLiteral("")},
        {"series and episode",
         [&](const QVariant& v) { return c::EpisodeModelToSeriesEpisodeNumber(v, services); }, kNone},
        {"transmission date",
         [&](const QVariant& v) { return c::EpisodeModelToTransmissionDate(v, services); }, kNone},
        {"transmission time",
         [&](const QVariant& v) { return c::EpisodeModelToTransmissionTime(v, services); }, kNone},
        {"duration and days",
         [&](const QVariant& v) { return c::EpisodeModelToDurationAndDaysRemaining(v, services); }, kNone},
        {"duration and time",
         [&](const QVariant& v) { return c::EpisodeModelToDurationAndTimeRemaining(v, services); }, kNone},
        {"catch-up day",
         [&](const QVariant& v) { return c::CatchUpDateToDisplayName(v, QStringLiteral("Day"), services); },
         kNone},
        {"latest episode",
         [&](const QVariant& v) { return c::LatestEpisode(v, QStringLiteral("53880-001"), services); },
         false},
        {"single item list", [](const QVariant& v) { return c::ListDoesnotContainMultipleItemsBoolean(v); },
         false},
        {"clicked item", [](const QVariant& v) { return c::ItemClickEventArgsToClickedItem(v); }, kNone},
    };
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < std::size(inputs); ++i) {
            // Adds the converter and input names to failure messages, such as "player title of
            // null object"; without it a failure in the nested loops couldn't be traced to its
            // pair.
            SCOPED_TRACE(std::string(row.name) + " of " + inputNames[i]);
            const QVariant actual = row.convert(inputs[i]);
            // An invalid fallback means "no value" and goes through isNone, which allows several
            // forms. Other fallbacks, including the empty string, must match exactly.
            if (row.fallback.isValid()) {
                EXPECT_EQ(actual, row.fallback);
            } else {
                EXPECT_TRUE(isNone(actual)) << actual.toString().toStdString();
            }
        }
    }
    // A brand is a content record of its own: its name, whatever the other converters make of it.
    EXPECT_EQ(c::ContentModelToDisplayName(Of(&foreign)), QStringLiteral("Not an episode"));
    // The brand, inputs[3], is left out because this converter accepts it and returns its name, as
    // checked just above.
    for (const QVariant& input : {inputs[0], inputs[1], inputs[2]}) {
        EXPECT_TRUE(isNone(c::ContentModelToDisplayName(input)));
    }
}
