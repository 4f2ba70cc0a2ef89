/*
 * Checks how a single Atom entry becomes an EpisodeModel, and how the static helpers for addresses
 * and dates treat good and bad text. The fixture tests wrap a fragment of XML in an entry, pass it
 * to VelmoraAtomFeedHelper::ExtractEpisodeEntry and compare the getters of the result. They lean
 * on the encoder and clock inherited from CatalogueTest, so a test that needs another time sets
 * the clock before it reads. The AtomHelpersTest cases need no fixture and call the helpers
 * directly. Unreadable optional fields are expected to fall back to a default, while a missing or
 * blank title yields no episode at all.
 */
#include <gtest/gtest.h>

#include "../CatalogueTest.h"
#include "data/cms/parser/VelmoraAtomFeedHelper.h"

namespace rewinda::testing {
namespace {

using data::DateTime;
using data::DateTimeKind;
using data::EpisodeModel;
using data::TimeSpan;
using data::VelmoraAtomFeedHelper;

class EpisodeEntryTest : public CatalogueTest {
protected:
    // Gives null when the entry has no usable title, so a test that dereferences the result must
    // supply one. The isSchema1 flag selects the handling of ids that
    // SchemaOneIdsAreRewrittenAndMarked covers.
    std::shared_ptr<EpisodeModel> Read(const QByteArray& body, bool isSchema1 = false) {
        return VelmoraAtomFeedHelper::ExtractEpisodeEntry(Entry(body), encoder, isSchema1);
    }
    // Supplies the title without which the reader returns null, so that a test can list just the
    // fields it is about.
    std::shared_ptr<EpisodeModel> ReadTitled(const QByteArray& fields) {
        return Read(QByteArrayLiteral("<title>Episode</title>") + fields);
    }
};

// The padding, mixed letter case, escapes and time offset in these values are deliberate input:
// the expectations in ReadsEveryFieldOfAFullEntry depend on them, so tidying the text would weaken
// the test.
const QByteArray kFullEntry = R"(
  <title>  Harbour Lights  </title>
  <id>tag:rewinda,2016:the-harbour/episode%2012</id>
  <summary> A storm comes in. </summary>
  <dc:relation.ShortSynopsis> Storm. </dc:relation.ShortSynopsis>
  <dc:relation.SeriesNumber>2</dc:relation.SeriesNumber>
  <dc:relation.EpisodeNumber>12</dc:relation.EpisodeNumber>
  <dc:relation.BrandTitle> The Harbour </dc:relation.BrandTitle>
  <dc:relation.ProgrammeType>MST</dc:relation.ProgrammeType>
  <dc:relation.Expired>TRUE</dc:relation.Expired>
  <dc:relation.resumeSec>95</dc:relation.resumeSec>
  <dc:relation.resumeUpdated>1452859200000</dc:relation.resumeUpdated>
  <dc:relation.complianceText> Contains flashing images </dc:relation.complianceText>
  <dc:relation.ProgrammeId>1/2345/0012#001</dc:relation.ProgrammeId>
  <dc:relation.Premiere>true</dc:relation.Premiere>
  <dcterms:available>start=2016-01-01T00:00:00Z; end=2016-01-31T23:00:00Z; scheme=W3C-DTF</dcterms:available>
  <dc:date.TXDate>2016-01-01T21:00:00+01:00</dc:date.TXDate>
  <dc:relation.requestType>archive</dc:relation.requestType>
  <dc:relation.TXChannel>Ze</dc:relation.TXChannel>
  <dc:relation.AgeRating>16</dc:relation.AgeRating>
  <dc:relation.Guidance>  Strong language  </dc:relation.Guidance>
  <dc:relation.Duration> 47:30 </dc:relation.Duration>
  <media:group>
    <media:thumbnail url="https://img.example/images/1920x1080/tile-01.jpg"/>
    <media:player url="https://ais.example/assets/1-2345-0012"/>
  </media:group>)";

TEST_F(EpisodeEntryTest, ReadsEveryFieldOfAFullEntry) {
    const auto episode = Read(kFullEntry);
    ASSERT_TRUE(episode);
    // The spaces around the title in the feed are trimmed.
    EXPECT_EQ(episode->Name(), QStringLiteral("Harbour Lights"));
    // The id is percent-decoded, so %20 comes back as a space.
    EXPECT_EQ(episode->IdTag(), QStringLiteral("tag:rewinda,2016:the-harbour/episode 12"));
    // The brand part is the second-to-last segment of the id split at slashes. With two segments,
    // that is all the text before the slash, including the tag prefix.
    EXPECT_EQ(episode->WebSafeBrandNameString(), QStringLiteral("tag:rewinda,2016:the-harbour"));
    EXPECT_EQ(episode->Summary(), QStringLiteral("A storm comes in."));
    EXPECT_EQ(episode->ShortSummary(), QStringLiteral("Storm."));
    EXPECT_EQ(episode->SeriesNumber(), 2);
    EXPECT_EQ(episode->EpisodeNumber(), 12);
    EXPECT_EQ(episode->BrandTitle(), QStringLiteral("The Harbour"));
    EXPECT_EQ(episode->ProgrammeType(), data::ProgrammeTypeEnum::Mst);
    // The feed says TRUE here and true for the premiere flag, so both spellings must count as
    // true.
    EXPECT_TRUE(episode->Expired());
    EXPECT_EQ(episode->ResumeSec(), std::optional<int>(95));
    // The feed value is in milliseconds since 1970: 1452859200000 ms is 1452859200 s, which is
    // 14.5 days after the start of 2016, hence 15 January at noon.
    EXPECT_EQ(episode->ResumeSecLastUpdated(), DateTime(2016, 1, 15, 12, 0, 0, 0, DateTimeKind::Utc));
    // Unlike the title, summaries and guidance, the compliance text keeps its outer spaces.
    // Trimming it along with the others would break this line.
    EXPECT_EQ(episode->ComplianceText(), QStringLiteral(" Contains flashing images "));
    EXPECT_EQ(episode->ProgrammeId(), QStringLiteral("1/2345/0012#001"));
    // The web-safe form turns slashes into hyphens and leaves the # and what follows it alone.
    EXPECT_EQ(episode->WebSafeProgrammeId(), QStringLiteral("1-2345-0012#001"));
    EXPECT_TRUE(episode->IsPremiere());
    EXPECT_EQ(episode->AvailableStart(), DateTime(2016, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(episode->AvailableEnd(), DateTime(2016, 1, 31, 23, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(episode->AvailableEnd().Kind(), DateTimeKind::Utc);
    // The time left is measured from the fixture's server time, not from the machine's clock,
    // which keeps the result the same on each run.
    EXPECT_EQ(episode->AvailableFor(), episode->AvailableEnd() - kServerNow);
    // The feed gives 21:00 at offset +01:00, and the model holds the same instant in UTC, one hour
    // earlier.
    EXPECT_EQ(episode->TransmissionDate(), DateTime(2016, 1, 1, 20, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(episode->RequestType(), data::RequestType::ARCHIVE);
    EXPECT_EQ(episode->TransmissionChannelCode(), QStringLiteral("Ze"));
    EXPECT_EQ(episode->AgeRating(), 16);
    EXPECT_EQ(episode->Guidance(), QStringLiteral("Strong language"));
    EXPECT_EQ(episode->EpisodeDuration(), QStringLiteral("47:30"));
    // Two parts are read as minutes and seconds, so 47:30 is not 47 hours. The text form above is
    // kept as well, trimmed.
    EXPECT_EQ(episode->DurationTimespan(), TimeSpan(0, 47, 30));
    EXPECT_EQ(episode->ThumbnailImageUrl().toString(),
              QStringLiteral("https://img.example/images/1920x1080/tile-01.jpg"));
    // The getter names give height before width, while the address has width before height:
    // 232x412 asks for 412x232. Swapping the two would request an image of the wrong shape.
    EXPECT_EQ(episode->ThumbnailImageUrl232x412().toString(),
              QStringLiteral("https://img.example/images/412x232/tile-01.jpg"));
    EXPECT_EQ(episode->ThumbnailImageUrl279x496().toString(),
              QStringLiteral("https://img.example/images/496x279/tile-01.jpg"));
    EXPECT_EQ(episode->ThumbnailImageUrl352x625().toString(),
              QStringLiteral("https://img.example/images/625x352/tile-01.jpg"));
    EXPECT_EQ(episode->AssetInfoServiceUrl().toString(),
              QStringLiteral("https://ais.example/assets/1-2345-0012"));
    // The two detail texts and the media asset id are built from several fields, so they change
    // when the series number, episode number, brand title or id does.
    EXPECT_EQ(episode->TitleDetail(), QStringLiteral("Series 2 Episode 12"));
    EXPECT_EQ(episode->BrandTitleDetail(), QStringLiteral("The Harbour - Series 2 Episode 12"));
    // Here the brand segment of the id is followed by the series and episode numbers in lower
    // case, joined with hyphens.
    EXPECT_EQ(episode->MediaAssetId(),
              QStringLiteral(
                  "https://www.rewinda.tv/en-GB/TVEpisode/tag:rewinda,2016:the-harbour-series-2-episode-12"));
    EXPECT_FALSE(episode->IsSpecialCase());
}

TEST_F(EpisodeEntryTest, AMinimalEntryKeepsTheDefaults) {
    const auto episode = ReadTitled({});
    ASSERT_TRUE(episode);
    EXPECT_EQ(episode->IdTag(), QStringLiteral(""));
    // A null QString compares equal to an empty one, so the comparison above cannot tell them
    // apart. This check pins that a missing id is empty but not null.
    EXPECT_FALSE(episode->IdTag().isNull());
    EXPECT_EQ(episode->Summary(), QStringLiteral(""));
    EXPECT_EQ(episode->ComplianceText(), QStringLiteral(""));
    EXPECT_EQ(episode->WebSafeBrandNameString(), QStringLiteral(""));
    // These fields, in contrast, stay null when their element is absent, which lets a caller tell
    // absent from empty.
    EXPECT_TRUE(episode->ProgrammeId().isNull());
    EXPECT_TRUE(episode->WebSafeProgrammeId().isNull());
    EXPECT_TRUE(episode->Guidance().isNull());
    EXPECT_TRUE(episode->EpisodeDuration().isNull());
    EXPECT_TRUE(episode->TransmissionChannelCode().isNull());
    EXPECT_FALSE(episode->ResumeSec().has_value());
    // Without an update time the server's present time is used, not the minimum date that the
    // other missing dates get.
    EXPECT_EQ(episode->ResumeSecLastUpdated(), kServerNow);
    EXPECT_EQ(episode->AvailableStart(), DateTime::MinValue());
    EXPECT_EQ(episode->AvailableEnd(), DateTime::MinValue());
    // With no end date the time left is the minimum span itself. It is not the result of
    // subtracting the server time from the minimum date.
    EXPECT_EQ(episode->AvailableFor(), TimeSpan::MinValue());
    EXPECT_EQ(episode->TransmissionDate(), DateTime::MinValue());
    EXPECT_EQ(episode->RequestType(), data::RequestType::CATCHUP);
    EXPECT_EQ(episode->ProgrammeType(), data::ProgrammeTypeEnum::Undefined);
    EXPECT_EQ(episode->DurationTimespan(), TimeSpan::Zero());
    EXPECT_TRUE(episode->ThumbnailImageUrl().isEmpty());
    EXPECT_TRUE(episode->AssetInfoServiceUrl().isEmpty());
}

// A title of spaces only, an empty element and no element at all are treated alike: the result is
// a null pointer, not an episode with an empty name.
TEST_F(EpisodeEntryTest, AnEntryWithoutAUsableTitleGivesNoEpisode) {
    EXPECT_FALSE(Read(QByteArrayLiteral("<title>   </title><id>x/y</id>")));
    EXPECT_FALSE(Read(QByteArrayLiteral("<title/>")));
    EXPECT_FALSE(Read(QByteArrayLiteral("<id>x/y</id>")));
    // A title in another namespace is not the Atom title.
    EXPECT_FALSE(Read(QByteArrayLiteral("<dc:title>Episode</dc:title>")));
}

// Outer spaces are tolerated, but a negative, fractional or empty value gives 0, as does
// 99999999999, which does not fit in 32 bits. Zero therefore can also mean that the number could
// not be read.
TEST_F(EpisodeEntryTest, UnreadableNumbersGiveZero) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {{"3", 3}, {" 7 ", 7}, {"-3", 0}, {"abc", 0}, {"", 0}, {"4.5", 0}, {"99999999999", 0}};
    for (const auto& c : cases) {
        const auto episode =
            ReadTitled(QByteArrayLiteral("<dc:relation.SeriesNumber>") + c.text +
                       QByteArrayLiteral("</dc:relation.SeriesNumber><dc:relation.EpisodeNumber>") + c.text +
                       QByteArrayLiteral("</dc:relation.EpisodeNumber>"));
        ASSERT_TRUE(episode);
        // The input is streamed into the message because the loop would otherwise not show which
        // case failed.
        EXPECT_EQ(episode->SeriesNumber(), c.expected) << c.text;
        EXPECT_EQ(episode->EpisodeNumber(), c.expected) << c.text;
    }
}

// A lone number counts as minutes. An unreadable seconds part costs only the seconds, so 3:xx is
// still three minutes, and minutes above 59 carry over: 90:05 becomes 1 h 30 min 5 s.
TEST_F(EpisodeEntryTest, DurationTextBecomesATimeSpan) {
    const struct {
        const char* text;
        TimeSpan expected;
    } cases[] = {{"47:30", TimeSpan(0, 47, 30)},
                 {"5", TimeSpan(0, 5, 0)},
                 {"a:b", TimeSpan()},
                 {"3:xx", TimeSpan(0, 3, 0)},
                 {"90:05", TimeSpan(1, 30, 5)}};
    for (const auto& c : cases) {
        const auto episode = ReadTitled(QByteArrayLiteral("<dc:relation.Duration>") + c.text +
                                        QByteArrayLiteral("</dc:relation.Duration>"));
        EXPECT_EQ(episode->DurationTimespan(), c.expected) << c.text;
    }
}

TEST_F(EpisodeEntryTest, ResumeFields) {
    auto episode = ReadTitled(
        "<dc:relation.resumeUpdated>0</dc:relation.resumeUpdated>"
        "<dc:relation.resumeSec>x</dc:relation.resumeSec>");
    // Zero is a valid time, the start of 1970, and must not be mistaken for a missing value.
    EXPECT_EQ(episode->ResumeSecLastUpdated(), DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    // Unreadable resume seconds give no value at all, where an unreadable series number gives 0. A
    // caller can thus tell an unknown position from the very start.
    EXPECT_FALSE(episode->ResumeSec().has_value());
    episode = ReadTitled(
        "<dc:relation.resumeUpdated>soon</dc:relation.resumeUpdated>"
        "<dc:relation.resumeSec></dc:relation.resumeSec>");
    EXPECT_EQ(episode->ResumeSecLastUpdated(), kServerNow);
    EXPECT_FALSE(episode->ResumeSec().has_value());
    // Beyond the calendar counts as unreadable, not as a failed feed.
    episode = ReadTitled("<dc:relation.resumeUpdated>1e30</dc:relation.resumeUpdated>");
    EXPECT_EQ(episode->ResumeSecLastUpdated(), kServerNow);
}

TEST_F(EpisodeEntryTest, AvailabilityInThePastGivesNegativeTimeLeft) {
    clock->Set(DateTime(2016, 2, 2, 0, 0, 0, 0, DateTimeKind::Utc));
    const auto episode = ReadTitled(
        "<dcterms:available>start=2016-01-01T00:00:00Z; end=2016-01-31T23:00:00Z</dcterms:available>");
    // From 31 January 23:00 to 2 February 00:00 is 25 hours, and the sign is kept instead of being
    // cut off at zero. The arguments are days, hours, minutes and seconds.
    EXPECT_EQ(episode->AvailableFor(), TimeSpan(0, -25, 0, 0));
}

// Matching goes by namespace address and not by prefix. The unprefixed series number is ignored
// and stays 0, while the episode number is found although its prefix is x.
TEST_F(EpisodeEntryTest, NamespacesMustMatchExactly) {
    // The DCMI terms namespace with its published trailing slash is not the catalogue's.
    const auto episode =
        Read(QByteArrayLiteral("<title>Episode</title>"
                               "<available xmlns=\"http://purl.org/dc/terms/\">start=2016-01-01T00:00:00Z; "
                               "end=2016-01-31T00:00:00Z</available>"
                               "<relation.SeriesNumber>4</relation.SeriesNumber>"
                               "<x:relation.EpisodeNumber "
                               "xmlns:x=\"http://purl.org/dc/elements/1.1/\">6</x:relation.EpisodeNumber>"));
    EXPECT_EQ(episode->AvailableEnd(), DateTime::MinValue());
    EXPECT_EQ(episode->SeriesNumber(), 0);
    EXPECT_EQ(episode->EpisodeNumber(), 6);
}

// The lower-case spelling is used only when the other element is absent. An element that is
// present but empty still wins, so PP-0001 is not picked up in the second read.
TEST_F(EpisodeEntryTest, ProgrammeIdFallsBackToTheLowerCaseElement) {
    auto episode = ReadTitled("<dc:relation.programmeId>PP-0001</dc:relation.programmeId>");
    EXPECT_EQ(episode->ProgrammeId(), QStringLiteral("PP-0001"));
    EXPECT_EQ(episode->WebSafeProgrammeId(), QStringLiteral("PP-0001"));
    episode = ReadTitled(
        "<dc:relation.ProgrammeId></dc:relation.ProgrammeId>"
        "<dc:relation.programmeId>PP-0001</dc:relation.programmeId>");
    EXPECT_EQ(episode->ProgrammeId(), QStringLiteral(""));
    // An empty programme id gives a null web-safe id, not an empty copy of it.
    EXPECT_TRUE(episode->WebSafeProgrammeId().isNull());
}

// In this schema the # separator becomes a slash and %2F is decoded, giving
// urn:rewinda/the-show/ep-1. Only then do the segments line up so that the second-to-last one is
// the-show.
TEST_F(EpisodeEntryTest, SchemaOneIdsAreRewrittenAndMarked) {
    const auto episode = Read("<title>E</title><id>urn:rewinda#the-show%2Fep-1</id>", true);
    EXPECT_EQ(episode->IdTag(), QStringLiteral("urn:rewinda/the-show/ep-1"));
    EXPECT_EQ(episode->WebSafeBrandNameString(), QStringLiteral("the-show"));
    EXPECT_TRUE(episode->IsSpecialCase());
}

// The thumbnail address has no scheme or host, and the player address has a space in its host.
// Each gives an empty QUrl while the episode itself is still returned.
TEST_F(EpisodeEntryTest, RelativeOrMalformedAddressesGiveNothing) {
    const auto episode = ReadTitled(
        "<media:group><media:thumbnail url=\"/images/1920x1080/a.jpg\"/>"
        "<media:player url=\"http://exa mple.com/ais\"/></media:group>");
    EXPECT_TRUE(episode->ThumbnailImageUrl().isEmpty());
    EXPECT_TRUE(episode->ThumbnailImageUrl232x412().isEmpty());
    EXPECT_TRUE(episode->AssetInfoServiceUrl().isEmpty());
}

// Two mebibytes of text go into both an attribute and a number field. The entry must still be
// read, with the number falling back to 0 like any other unreadable one.
TEST_F(EpisodeEntryTest, HugeValuesAreReadWithoutHarm) {
    const QByteArray huge(2 * 1024 * 1024, 'x');
    const auto episode =
        ReadTitled("<media:group><media:thumbnail url=\"https://img.example/" + huge +
                   "\"/></media:group><dc:relation.SeriesNumber>" + huge + "</dc:relation.SeriesNumber>");
    ASSERT_TRUE(episode);
    EXPECT_EQ(episode->SeriesNumber(), 0);
}

TEST(AtomHelpersTest, WebSafeBrandNameIsTheSecondToLastSegment) {
    const struct {
        QString id;
        QString expected;
    } cases[] = {{QStringLiteral("tag:x/the-show/episode-12"), QStringLiteral("the-show")},
                 {QStringLiteral("the-show/episode-12"), QStringLiteral("the-show")},
                 {QStringLiteral("no-slash"), QStringLiteral("")},
                 {QString(), QStringLiteral("")},
                 {QStringLiteral("a/b/"), QStringLiteral("b")}};
    for (const auto& c : cases) {
        EXPECT_EQ(VelmoraAtomFeedHelper::ExtractWebSafeBrandNameString(c.id), c.expected)
            << c.id.toStdString();
    }
}

// Each 1920x1080 in the address is replaced, in the folder as well as in the file name. An address
// without that size passes through unchanged, while a relative or null one gives an empty QUrl.
TEST(AtomHelpersTest, SizedImageAddresses) {
    EXPECT_EQ(VelmoraAtomFeedHelper::GetThumbUri(
                  QStringLiteral("https://i.example/1920x1080/a_1920x1080.jpg"), 232, 412)
                  .toString(),
              QStringLiteral("https://i.example/412x232/a_412x232.jpg"));
    EXPECT_EQ(
        VelmoraAtomFeedHelper::GetThumbUri(QStringLiteral("https://i.example/a.jpg"), 232, 412).toString(),
        QStringLiteral("https://i.example/a.jpg"));
    EXPECT_TRUE(VelmoraAtomFeedHelper::GetThumbUri(QStringLiteral("a/1920x1080.jpg"), 232, 412).isEmpty());
    EXPECT_TRUE(VelmoraAtomFeedHelper::GetThumbUri(QString(), 232, 412).isEmpty());
}

// Extra pairs start a query with a question mark if there is none, and otherwise follow the
// existing pairs in the order given. An empty, relative or missing attribute gives an empty QUrl.
TEST(AtomHelpersTest, AttributeAddressesTakeQueryPairs) {
    const data::XmlDocument doc = data::XmlDocument::Parse(
        QByteArrayLiteral("<r><a u=\"https://x.example/p\"/><b u=\"https://x.example/p?k=1\"/>"
                          "<c u=\"\"/><d u=\"rel/p\"/></r>"));
    const data::XmlElement root = doc.documentElement();
    const QStringList pairs{QStringLiteral("w=1"), QStringLiteral("h=2")};
    using data::CmsExtensions;
    EXPECT_EQ(CmsExtensions::GetAttributeAsUri(root.firstChildElement(QStringLiteral("a")),
                                               QStringLiteral("u"), pairs)
                  .toString(),
              QStringLiteral("https://x.example/p?w=1&h=2"));
    EXPECT_EQ(CmsExtensions::GetAttributeAsUri(root.firstChildElement(QStringLiteral("b")),
                                               QStringLiteral("u"), pairs)
                  .toString(),
              QStringLiteral("https://x.example/p?k=1&w=1&h=2"));
    EXPECT_TRUE(
        CmsExtensions::GetAttributeAsUri(root.firstChildElement(QStringLiteral("c")), QStringLiteral("u"))
            .isEmpty());
    EXPECT_TRUE(
        CmsExtensions::GetAttributeAsUri(root.firstChildElement(QStringLiteral("d")), QStringLiteral("u"))
            .isEmpty());
    EXPECT_TRUE(CmsExtensions::GetAttributeAsUri(root, QStringLiteral("missing")).isEmpty());
}

TEST(AtomHelpersTest, TryParseUtcKeepsTheCallersValueOnFailure) {
    // The variable starts with a recognisable date, so that a failed parse which cleared or
    // overwrote it would show up. Callers may rely on this to preset a default.
    DateTime result(2000, 1, 1);
    EXPECT_FALSE(VelmoraAtomFeedHelper::TryParseUtc(QStringLiteral("31/31/2016"), result));
    EXPECT_EQ(result, DateTime(2000, 1, 1));
    EXPECT_TRUE(VelmoraAtomFeedHelper::TryParseUtc(QStringLiteral("2016-03-01T10:00:00-02:00"), result));
    // 10:00 at offset -02:00 is 12:00 in UTC, and the result must be marked as UTC too.
    EXPECT_EQ(result, DateTime(2016, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(result.Kind(), DateTimeKind::Utc);
}

}  // namespace
}  // namespace rewinda::testing
