/*
 * Checks the XML text that RecordSerializer writes and reads: scalars, records nested in records,
 * lists and dictionaries. Most checks write a value, read it back and compare, with extra care for
 * differences that plain equality hides, such as null against empty text. The remaining tests fix
 * the limits: a read-only member is left out when writing, and text that does not fit the registry
 * or the expected types raises a FormatException.
 */
#include <gtest/gtest.h>

#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/models/GenreModel.h"
#include "data/foundation/models/UserToken.h"
#include "shell/serialization/RecordSerializer.h"

using rewinda::data::DateTime;
using rewinda::data::DateTimeKind;
using rewinda::data::TimeSpan;
using namespace rewinda::shell;

namespace {

QVariant RoundTrip(const QVariant& value) {
    RecordSerializer serializer;
    return serializer.Deserialize(serializer.Serialize(value));
}

}  // namespace

TEST(RecordSerializer, ScalarsComeBackWithTheirTypes) {
    // The values sit on edges: null next to empty text, characters that XML must escape,
    // 9,000,000,000, which does not fit in 32 bits, 0.1, which has no exact binary form, and a
    // date with nine ticks beyond its last whole millisecond.
    const QVariant values[] = {
        QVariant(),
        QVariant(QString()),
        QVariant(QStringLiteral("")),
        QVariant(QStringLiteral("Fish & <Chips> \"quoted\"")),
        QVariant(true),
        QVariant(-42),
        QVariant(qlonglong(9'000'000'000)),
        QVariant(0.1),
        QVariant(QUrl(QStringLiteral("https://example.org/a b?q=1#f"))),
        QVariant(QStringList{QStringLiteral("a"), QString(), QStringLiteral("")}),
        QVariant::fromValue(DateTime(2026, 3, 4, 5, 6, 7, 8, DateTimeKind::Local).AddTicks(9)),
        QVariant::fromValue(DateTime(2026, 3, 4, DateTimeKind::Utc)),
        QVariant::fromValue(TimeSpan(-123456789)),
    };
    for (const QVariant& value : values) {
        const QVariant back = RoundTrip(value);
        // The type is compared as well because QVariant can treat numbers of different types as
        // equal, so an int returned as a qlonglong could pass the value check.
        EXPECT_EQ(back.metaType(), value.metaType()) << value.typeName();
        EXPECT_EQ(back, value) << value.typeName();
        // A null and an empty QString compare equal, so nullness needs its own check.
        if (value.metaType().id() == QMetaType::QString) {
            EXPECT_EQ(back.toString().isNull(), value.toString().isNull());
        }
        if (value.metaType() == QMetaType::fromType<DateTime>()) {
            EXPECT_EQ(back.value<DateTime>().Kind(), value.value<DateTime>().Kind());
        }
    }
    // List equality hides the same difference inside the entries, so it is checked entry by entry.
    const QStringList list = RoundTrip(QStringList{QString(), QStringLiteral("")}).toStringList();
    EXPECT_TRUE(list[0].isNull());
    EXPECT_FALSE(list[1].isNull());
}

TEST(RecordSerializer, RecordsWithNestedRecordsListsEnumsAndOptionals) {
    auto episode = std::make_shared<rewinda::data::EpisodeModel>();
    episode->SetName(QStringLiteral("Episode 1"));
    episode->SetProgrammeId(QStringLiteral("53880/001"));
    episode->SetSeriesNumber(2);
    episode->SetProgrammeType(rewinda::data::ProgrammeTypeEnum::Msu);
    // An optional with a value must come back holding 95, not as an empty optional.
    episode->SetResumeSec(std::optional<int>(95));
    episode->SetAvailableEnd(DateTime(2026, 5, 1, DateTimeKind::Utc));
    episode->SetDurationTimespan(TimeSpan::FromMinutes(45));
    episode->SetThumbnailImageUrl(QUrl(QStringLiteral("http://127.0.0.1:8765/img/1.jpg")));
    auto resume = std::make_shared<rewinda::data::ResumeModel>();
    resume->SetSeconds(QStringLiteral("95"));
    resume->SetCompleted(true);
    episode->SetResume(resume);

    auto brand = std::make_shared<rewinda::data::BrandModel>();
    brand->SetBrandWebSafeTitle(QStringLiteral("the-island"));
    auto series = std::make_shared<rewinda::data::SeriesModel>();
    series->SetSeriesNumber(3);
    // The null entry must keep its place: the list has to come back with two entries, the second
    // one null.
    brand->SetSeries({series, nullptr});
    auto image = std::make_shared<rewinda::data::ImageModel>();
    image->SetHref(QStringLiteral("http://img"));
    brand->SetImage(image);
    brand->SetCategories({QStringLiteral("Drama")});

    auto dictionary = NewObjectDictionary();
    dictionary->insert(QStringLiteral("episode"), QVariant::fromValue(episode));
    dictionary->insert(QStringLiteral("brand"), QVariant::fromValue(brand));
    // A typed null pointer loses its type in the text and reads back as an invalid variant, as the
    // last check shows.
    dictionary->insert(QStringLiteral("nothing"),
                       QVariant::fromValue(std::shared_ptr<rewinda::data::EpisodeModel>()));

    RecordSerializer serializer;
    const QByteArray text = serializer.Serialize(QVariant::fromValue(dictionary));
    const QVariant back = serializer.Deserialize(text);
    // Writing the result again must give identical bytes. This covers members that are not checked
    // one by one below, and it requires a stable order of members and keys.
    EXPECT_EQ(serializer.Serialize(back), text);

    const auto read = back.value<ObjectDictionaryPtr>();
    ASSERT_TRUE(read);
    const auto e =
        read->value(QStringLiteral("episode")).value<std::shared_ptr<rewinda::data::EpisodeModel>>();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->ProgrammeId(), QStringLiteral("53880/001"));
    EXPECT_EQ(e->ProgrammeType(), rewinda::data::ProgrammeTypeEnum::Msu);
    EXPECT_EQ(e->ResumeSec(), std::optional<int>(95));
    // Never set, so it must come back null and not empty.
    EXPECT_TRUE(e->Summary().isNull());
    ASSERT_TRUE(e->Resume());
    EXPECT_TRUE(e->Resume()->Completed());
    EXPECT_EQ(e->AvailableEnd().Kind(), DateTimeKind::Utc);

    const auto b = read->value(QStringLiteral("brand")).value<std::shared_ptr<rewinda::data::BrandModel>>();
    ASSERT_TRUE(b);
    ASSERT_EQ(b->Series().size(), 2);
    EXPECT_EQ(b->Series()[0]->SeriesNumber(), 3);
    EXPECT_FALSE(b->Series()[1]);
    EXPECT_EQ(b->Image()->Href(), QStringLiteral("http://img"));
    EXPECT_FALSE(read->value(QStringLiteral("nothing")).isValid());
}

TEST(RecordSerializer, ReadOnlyAndUnstorableMembersAreLeftOut) {
    auto genre = std::make_shared<rewinda::data::GenreModel>();
    genre->SetName(QStringLiteral("Comedy"));
    const QByteArray text = RecordSerializer().Serialize(QVariant::fromValue(genre));
    // nameAndCount is a read-only member of the record. Writing it would produce text that reading
    // refuses, as one of the texts in the next test shows.
    EXPECT_FALSE(text.contains("nameAndCount"));
    EXPECT_TRUE(text.contains("Comedy"));
}

TEST(RecordSerializer, RefusesWhatTheRegistryDoesNotKnow) {
    RecordSerializer serializer;
    // A record type outside the registry can be neither written nor created from text.
    EXPECT_THROW(serializer.Serialize(QVariant::fromValue(std::make_shared<rewinda::data::UserToken>())),
                 rewinda::data::FormatException);
    // Each text breaks one rule: an unregistered type, an unknown member, text where a number
    // belongs, a read-only member, an episode where an image belongs, 99999999999 against an Int32
    // limit of 2147483647, an unknown date kind, an item without a value, an unknown element and
    // an unclosed tag.
    const char* texts[] = {
        R"(<Record type="UserToken"><Property name="userUuid"><String>x</String></Property></Record>)",
        R"(<Record type="EpisodeModel"><Property name="noSuchMember"><Int32>1</Int32></Property></Record>)",
        R"(<Record type="EpisodeModel"><Property name="seriesNumber"><String>two</String></Property></Record>)",
        R"(<Record type="GenreModel"><Property name="nameAndCount"><String>x</String></Property></Record>)",
        R"(<Record type="BrandModel"><Property name="image"><Record type="EpisodeModel"/></Property></Record>)",
        R"(<Int32>99999999999</Int32>)",
        R"(<DateTime kind="Sideways">0</DateTime>)",
        R"(<Dictionary><Item key="a"/></Dictionary>)",
        R"(<Script/>)",
        R"(<Int32>1</Int32)",
    };
    for (const char* text : texts) {
        // The same serializer reads one bad text after another, so a refusal must not stop it from
        // judging the next.
        EXPECT_THROW(serializer.Deserialize(QByteArray(text)), rewinda::data::FormatException) << text;
    }
}
