/*
 * Checks that a navigation parameter survives being written to text and read back, that text which
 * does not describe a registered record is refused, and that extreme dates are adjusted on the
 * way. The text is an XML envelope holding the type name and, as escaped text, the record's own
 * XML, so reading it takes two parses. RoundTrip covers the matching pair of calls, while Envelope
 * builds texts whose two halves can disagree. The date tests switch the process's time zone, since
 * the adjustment depends on the local offset.
 */
#include <gtest/gtest.h>

#include <time.h>
#include <QDomDocument>
#include <memory>

#include "data/foundation/DateTime.h"
#include "data/foundation/Exception.h"
#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/CatchUpDayModel.h"
#include "data/foundation/models/CollectionModel.h"
#include "data/foundation/models/EpisodeModel.h"
#include "shell/navigation/NavigationParameter.h"
#include "shell/navigation/PlayerPageModel.h"
#include "shell/navigation/models/CatchUpDayModelEx.h"

namespace rewinda::testing {
namespace {

using data::DateTime;
using data::DateTimeKind;
using shell::NavigationParameter;

// Runs a test body in another time zone and restores the previous one.
class TimeZone {
public:
    // The old value is captured in the initialisers, before the body overwrites it. TZ belongs to
    // the whole process, so two of these objects must be nested and not interleaved.
    explicit TimeZone(const char* zone)
        : _previous(qgetenv("TZ")), _hadPrevious(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", zone);
        // The C library caches the zone; tzset makes it read the variable again.
        tzset();
    }
    ~TimeZone() {
        // An unset TZ and an empty one both read as an empty byte array, yet an empty TZ selects
        // UTC instead of the system's zone. The flag keeps the two apart.
        if (_hadPrevious) {
            qputenv("TZ", _previous);
        } else {
            qunsetenv("TZ");
        }
        tzset();
    }

private:
    QByteArray _previous;
    bool _hadPrevious;
};

// EXPECT is used because ASSERT cannot appear in a function that returns a value. After a failed
// read the caller gets an invalid variant and fails on its own checks.
QVariant RoundTrip(const QVariant& parameter) {
    QVariant read;
    EXPECT_TRUE(NavigationParameter::TryDeserializeNavigationParameter(
        NavigationParameter::SerializeNavigationParameter(parameter), read));
    return read;
}

// The body goes in as a text node, so its markup is escaped: "<Record" is stored as "&lt;Record".
// This allows a body that is not well-formed XML inside an envelope that is.
QString Envelope(const QString& typeName, const QString& body) {
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("Navigation"));
    QDomElement type = document.createElement(QStringLiteral("ParameterTypeName"));
    type.appendChild(document.createTextNode(typeName));
    QDomElement parameter = document.createElement(QStringLiteral("Parameter"));
    parameter.appendChild(document.createTextNode(body));
    root.appendChild(type);
    root.appendChild(parameter);
    document.appendChild(root);
    // An indent of -1 adds no whitespace, so the text holds nothing but the elements built here.
    return document.toString(-1);
}

TEST(NavigationParameterTest, EnvelopeNamesTheTypeAndCarriesTheRecordAsText) {
    auto brand = std::make_shared<data::BrandModel>();
    brand->SetBrandWebSafeTitle(QStringLiteral("the-long-shore"));
    const QString text = NavigationParameter::SerializeNavigationParameter(QVariant::fromValue(brand));

    QDomDocument document;
    ASSERT_TRUE(document.setContent(text));
    EXPECT_EQ(document.documentElement().tagName(), u"Navigation");
    // The type is named without its namespace.
    EXPECT_EQ(document.documentElement().firstChildElement(QStringLiteral("ParameterTypeName")).text(),
              u"BrandModel");
    // The Parameter text is a document in its own right once unescaped.
    QDomDocument body;
    ASSERT_TRUE(
        body.setContent(document.documentElement().firstChildElement(QStringLiteral("Parameter")).text()));
    EXPECT_TRUE(body.toString().contains(u"the-long-shore"));
}

TEST(NavigationParameterTest, TypedRecordsComeBackAsTheSameType) {
    auto brand = std::make_shared<data::BrandModel>();
    brand->SetTitle(QStringLiteral("The Long Shore"));
    brand->SetEpisodeCount(12);
    // Set to empty on purpose, while Summary is left unset: the checks below require empty to come
    // back as empty and null as null.
    brand->SetShortSummary(QStringLiteral(""));
    const auto readBrand = RoundTrip(QVariant::fromValue(brand)).value<std::shared_ptr<data::BrandModel>>();
    ASSERT_TRUE(readBrand);
    EXPECT_EQ(readBrand->Title(), u"The Long Shore");
    EXPECT_EQ(readBrand->EpisodeCount(), 12);
    EXPECT_FALSE(readBrand->ShortSummary().isNull());
    EXPECT_TRUE(readBrand->Summary().isNull());

    auto day = std::make_shared<shell::CatchUpDayModelEx>();
    day->SetModel(std::make_shared<data::CatchUpDayModel>());
    // A record nested in another has to keep its own values, including the kind of its date.
    day->Model()->SetCatchUpDate(DateTime(2026, 12, 24, DateTimeKind::Utc));
    day->SetActiveChannelFilter(QStringLiteral("All Channels"));
    const auto readDay =
        RoundTrip(QVariant::fromValue(day)).value<std::shared_ptr<shell::CatchUpDayModelEx>>();
    ASSERT_TRUE(readDay && readDay->Model());
    EXPECT_EQ(readDay->Model()->CatchUpDate(), DateTime(2026, 12, 24));
    // The expected date above names no kind, so the kind is checked separately.
    EXPECT_EQ(readDay->Model()->CatchUpDate().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(readDay->ActiveChannelFilter(), u"All Channels");

    auto player = std::make_shared<shell::PlayerPageModel>();
    player->SetEpisode(std::make_shared<data::EpisodeModel>());
    player->Episode()->SetName(QStringLiteral("Episode 4"));
    player->SetResumeSelected(true);
    const auto readPlayer =
        RoundTrip(QVariant::fromValue(player)).value<std::shared_ptr<shell::PlayerPageModel>>();
    // The nested episode is checked first, because the next line dereferences it.
    ASSERT_TRUE(readPlayer && readPlayer->Episode());
    EXPECT_EQ(readPlayer->Episode()->Name(), u"Episode 4");
    EXPECT_TRUE(readPlayer->ResumeSelected());
}

TEST(NavigationParameterTest, ListsOfRecordsComeBack) {
    auto collection = std::make_shared<data::CollectionModel>();
    collection->SetName(QStringLiteral("Winter Crime"));
    const QVariantList items{QVariant::fromValue(collection)};
    // The list itself needs no record type of its own; its elements return as typed pointers.
    const QVariantList read = RoundTrip(items).toList();
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.first().value<std::shared_ptr<data::CollectionModel>>()->Name(), u"Winter Crime");
}

TEST(NavigationParameterTest, NoParameterIsNoText) {
    EXPECT_TRUE(NavigationParameter::SerializeNavigationParameter(QVariant()).isNull());
    // A typed pointer that is null counts as no parameter, although the variant holding it is
    // valid.
    EXPECT_TRUE(NavigationParameter::SerializeNavigationParameter(
                    QVariant::fromValue(std::shared_ptr<data::BrandModel>()))
                    .isNull());
}

TEST(NavigationParameterTest, ValuesOutsideTheRegistryAreNotWritten) {
    EXPECT_THROW(
        NavigationParameter::SerializeNavigationParameter(QVariant::fromValue(std::make_shared<QObject>())),
        data::FormatException);
    // An integer is refused as a navigation parameter even though RecordSerializer can write one
    // as a scalar.
    EXPECT_THROW(NavigationParameter::SerializeNavigationParameter(QVariant(42)), data::FormatException);
}

TEST(NavigationParameterTest, TextThatDoesNotNameARegisteredRecordReadsAsNothing) {
    // A minimal body that is accepted under its own type name, so the cases that pair it with
    // another name fail because of the name.
    const QString brandBody = QStringLiteral("<Record type=\"BrandModel\"/>");
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"absent", QString()},
        {"empty", QStringLiteral("")},
        {"not XML", QStringLiteral("BrandHubView?the-long-shore")},
        {"no type name", QStringLiteral("<Navigation><Parameter/></Navigation>")},
        {"unknown type", Envelope(QStringLiteral("ParentalControlSettingsW8"), brandBody)},
        {"qualified name", Envelope(QStringLiteral("System.Diagnostics.Process"), brandBody)},
        {"body of another type", Envelope(QStringLiteral("EpisodeModel"), brandBody)},
        {"unknown body record",
         Envelope(QStringLiteral("BrandModel"), QStringLiteral("<Record type=\"Process\"/>"))},
        {"body not XML", Envelope(QStringLiteral("BrandModel"), QStringLiteral("<Record"))},
    };
    for (const auto& c : cases) {
        // Starts as a valid value, so a refusal must actively reset the output instead of merely
        // leaving it untouched.
        QVariant parameter = QVariant(7);
        EXPECT_FALSE(NavigationParameter::TryDeserializeNavigationParameter(c.text, parameter)) << c.name;
        EXPECT_FALSE(parameter.isValid()) << c.name;
    }
    // The counterpart to the refusals: the same body under the matching name is accepted.
    QVariant parameter;
    EXPECT_TRUE(NavigationParameter::TryDeserializeNavigationParameter(
        Envelope(QStringLiteral("BrandModel"), brandBody), parameter));
}

TEST(NavigationParameterTest, LocalExtremeDatesAreCleansedAheadOfUtc) {
    // Tokyo is ahead of UTC, so converting the smallest local date to UTC would land before the
    // smallest date that can be represented. The result is held at tick 0 and marked as UTC.
    TimeZone zone("Asia/Tokyo");
    const DateTime cleansed = NavigationParameter::CleanseDateTime(DateTime::MinValue());
    EXPECT_EQ(cleansed.Ticks(), 0);
    EXPECT_EQ(cleansed.Kind(), DateTimeKind::Utc);

    // An ordinary local date converts without trouble, so both its value and its kind stay as they
    // were.
    const DateTime local(2026, 3, 1, 20, 30, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(NavigationParameter::CleanseDateTime(local).Kind(), DateTimeKind::Local);
    EXPECT_EQ(NavigationParameter::CleanseDateTime(local), local);

    // A minimum that is already UTC needs no conversion, whatever the zone.
    const DateTime utcMin(0, DateTimeKind::Utc);
    EXPECT_EQ(NavigationParameter::CleanseDateTime(utcMin).Kind(), DateTimeKind::Utc);

    // A brand's date goes through the same rule when the brand is written.
    auto brand = std::make_shared<data::BrandModel>();
    brand->SetUpdated(DateTime::MinValue());
    brand->SetLatestTransmissionDate(local);
    // The brand carries one date of each sort: the extreme one comes back as UTC, the ordinary one
    // still as local.
    const auto read = RoundTrip(QVariant::fromValue(brand)).value<std::shared_ptr<data::BrandModel>>();
    EXPECT_EQ(read->Updated().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(read->Updated().Ticks(), 0);
    EXPECT_EQ(read->LatestTransmissionDate().Kind(), DateTimeKind::Local);
    EXPECT_EQ(read->LatestTransmissionDate(), local);
}

TEST(NavigationParameterTest, LocalMaximumIsCleansedBehindUtc) {
    // The mirror case: New York is behind UTC, so converting the largest local date would run past
    // the upper limit. It is held at MaxTicks.
    TimeZone zone("America/New_York");
    const DateTime cleansed = NavigationParameter::CleanseDateTime(DateTime::MaxValue());
    EXPECT_EQ(cleansed.Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(cleansed.Kind(), DateTimeKind::Utc);
    // The minimum lies after the smallest instant here: unchanged.
    EXPECT_EQ(NavigationParameter::CleanseDateTime(DateTime::MinValue()).Kind(), DateTimeKind::Unspecified);
}

}  // namespace
}  // namespace rewinda::testing
