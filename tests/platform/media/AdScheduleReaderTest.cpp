/*
 * Feeds small hand-built VMAP documents to the schedule reader and checks what survives. The
 * helpers nest: Ad writes one inline advert, Break wraps serialized adverts in one ad break, and
 * Vmap puts breaks under the namespaced root that ReadVmap expects. Bad input is refused at three
 * levels, and the tests tell them apart: the whole document, one break, or one advert inside a
 * break that stays. The clock parser is also called directly, with its upper limit as an argument.
 */
#include <gtest/gtest.h>

#include "platform/media/ads/AdScheduleReader.h"

namespace rewinda::platform::media {
namespace {

using namespace std::chrono_literals;

// Fills %1 to %4 in a single pass, so a percent sequence inside an address is not substituted
// again. Nothing is escaped, so arguments must already be fit for an attribute or a CDATA section.
// In the error address the first bracket after ERRORCODE belongs to the macro and the next two
// close the CDATA section. The javascript address under "complete" is deliberate: the first test
// expects it to be dropped.
QByteArray Ad(const QString& id, const QString& mediaFile,
              const QString& duration = QStringLiteral("00:00:15"),
              const QString& type = QStringLiteral("video/mp4")) {
    return QStringLiteral(R"(<Ad id="%1"><InLine><AdSystem>s</AdSystem>
<Impression><![CDATA[http://ads.test/imp?ad=%1]]></Impression>
<Error><![CDATA[http://ads.test/err?code=[ERRORCODE]]]></Error>
<Creatives><Creative><Linear><Duration>%3</Duration>
<TrackingEvents><Tracking event="start"><![CDATA[http://ads.test/start]]></Tracking>
<Tracking event="complete"><![CDATA[javascript:alert(1)]]></Tracking></TrackingEvents>
<MediaFiles><MediaFile delivery="progressive" type="%4"><![CDATA[%2]]></MediaFile></MediaFiles>
</Linear></Creative></Creatives></InLine></Ad>)")
        .arg(id, mediaFile, duration, type)
        .toUtf8();
}

// The adverts arrive as finished markup and share one VAST element, so joining two Ad results
// gives one break with two creatives.
QByteArray Break(const QString& offset, const QByteArray& ads, const QString& id = QStringLiteral("b")) {
    return "<vmap:AdBreak timeOffset=\"" + offset.toUtf8() + "\" breakType=\"linear\" breakId=\"" +
           id.toUtf8() + "\"><vmap:AdSource><vmap:VASTAdData><VAST version=\"3.0\">" + ads +
           "</VAST></vmap:VASTAdData></vmap:AdSource></vmap:AdBreak>";
}

// Binds the vmap prefix that Break uses without declaring. Empty input still gives a complete
// document, which the reader accepts as a schedule with no breaks.
QByteArray Vmap(const QByteArray& breaks) {
    return "<?xml version=\"1.0\"?><vmap:VMAP xmlns:vmap=\"http://www.iab.net/videosuite/vmap\" "
           "version=\"1.0\">" +
           breaks + "</vmap:VMAP>";
}

// The media address that is accepted, so a case that changes another argument fails for that
// argument alone.
const QString kClip = QStringLiteral("http://ads.test/clip.mp4");

TEST(AdScheduleReaderTest, ReadsPreMidAndPostRollsInTimelineOrderWithTheirTracking) {
    // The breaks are written as post, mid, pre, so the order checked below has to come from their
    // offsets and not from the document.
    const auto schedule = AdScheduleReader::ReadVmap(
        Vmap(Break(QStringLiteral("end"), Ad(QStringLiteral("p"), kClip), QStringLiteral("post")) +
             Break(QStringLiteral("00:08:00.500"),
                   Ad(QStringLiteral("m1"), kClip) + Ad(QStringLiteral("m2"), kClip), QStringLiteral("mid")) +
             Break(QStringLiteral("start"), Ad(QStringLiteral("a"), kClip), QStringLiteral("pre"))));
    ASSERT_TRUE(schedule);
    ASSERT_EQ(schedule->breaks.size(), 3u);
    EXPECT_EQ(schedule->breaks[0].kind, AdBreakKind::Preroll);
    EXPECT_EQ(schedule->breaks[1].kind, AdBreakKind::Midroll);
    // 8 minutes are 480000 ms, and the fraction .500 adds 500.
    EXPECT_EQ(schedule->breaks[1].time, 480500ms);
    EXPECT_EQ(schedule->breaks[1].creatives.size(), 2u);
    EXPECT_EQ(schedule->breaks[2].kind, AdBreakKind::Postroll);
    const LinearCreative& creative = schedule->breaks[0].creatives[0];
    EXPECT_EQ(creative.mediaFile, QUrl(kClip));
    EXPECT_EQ(creative.duration, 15s);
    EXPECT_EQ(creative.impressions.size(), 1);
    EXPECT_EQ(creative.tracking.value(QStringLiteral("start")).size(), 1);
    // Only web addresses are ever told.
    EXPECT_TRUE(creative.tracking.value(QStringLiteral("complete")).isEmpty());
}

// An unreadable document gives no schedule but an error text, a bad offset loses its break, and
// bad media leaves the break in place with fewer creatives.
TEST(AdScheduleReaderTest, HostileAnswers) {
    struct Case {
        const char* name;
        QByteArray document;
        bool readable;
        std::size_t breaks;
        std::size_t creatives;  // of the first break
    };
    // Minutes wrap at 60 while ids go on counting, so breaks 1 and 61 both start at 00:01:00 but
    // differ in id. The expected count is the reader's limit, which holds as long as that limit is
    // not above 100.
    const QByteArray tooMany = [] {
        QByteArray breaks;
        for (int i = 1; i <= 100; ++i) {
            breaks += Break(QStringLiteral("00:%1:00").arg(i % 60, 2, 10, QLatin1Char('0')),
                            Ad(QStringLiteral("x"), kClip), QString::number(i));
        }
        return breaks;
    }();
    const std::vector<Case> cases = {
        {"not XML", "<<<", false, 0, 0},
        {"wrong root", "<VAST version=\"3.0\"/>", false, 0, 0},
        {"VMAP without its namespace", "<VMAP version=\"1.0\"/>", false, 0, 0},
        {"empty schedule", Vmap(""), true, 0, 0},
        {"missing media", Vmap(Break(QStringLiteral("start"), Ad(QStringLiteral("a"), QString()))), true, 1,
         0},
        {"non-http media",
         Vmap(Break(QStringLiteral("start"), Ad(QStringLiteral("a"), QStringLiteral("file:///etc/passwd")))),
         true, 1, 0},
        {"unplayable type",
         Vmap(Break(QStringLiteral("start"), Ad(QStringLiteral("a"), kClip, QStringLiteral("00:00:15"),
                                                QStringLiteral("application/x-shockwave-flash")))),
         true, 1, 0},
        {"huge duration",
         Vmap(Break(QStringLiteral("start"), Ad(QStringLiteral("a"), kClip, QStringLiteral("999:00:00")))),
         true, 1, 0},
        {"huge offset", Vmap(Break(QStringLiteral("999:00:00"), Ad(QStringLiteral("a"), kClip))), true, 0, 0},
        {"malformed offset", Vmap(Break(QStringLiteral("soon"), Ad(QStringLiteral("a"), kClip))), true, 0, 0},
        {"too many breaks", Vmap(tooMany), true, std::size_t(AdScheduleReader::kMaxBreaks), 1},
        {"one broken advert among good ones",
         Vmap(Break(QStringLiteral("start"), Ad(QStringLiteral("a"), QStringLiteral("ftp://x/y.mp4")) +
                                                 Ad(QStringLiteral("b"), kClip))),
         true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        const auto schedule = AdScheduleReader::ReadVmap(c.document, &error);
        // Must be an ASSERT, because the schedule is dereferenced below. A mismatch ends the whole
        // test, so later cases do not run.
        ASSERT_EQ(schedule.has_value(), c.readable);
        if (!c.readable) {
            EXPECT_FALSE(error.isEmpty());
            continue;
        }
        ASSERT_EQ(schedule->breaks.size(), c.breaks);
        // Without a break there is no element 0 to look at.
        if (c.breaks > 0) {
            EXPECT_EQ(schedule->breaks[0].creatives.size(), c.creatives);
        }
    }
}

TEST(AdScheduleReaderTest, AnAdvertDroppedForItsMediaKeepsItsErrorAddressesForTheBreak) {
    const auto schedule = AdScheduleReader::ReadVmap(
        Vmap(Break(QStringLiteral("start"), Ad(QStringLiteral("a"), QStringLiteral("rtmp://x/y")))));
    ASSERT_TRUE(schedule);
    ASSERT_EQ(schedule->breaks.size(), 1u);
    // The advert itself is gone, but the one Error address that Ad writes has moved to the break.
    EXPECT_EQ(schedule->breaks[0].rejectedErrors.size(), 1);
}

TEST(AdScheduleReaderTest, ClockTimes) {
    EXPECT_EQ(AdScheduleReader::ParseClockTime(QStringLiteral("00:00:15"), 1h), 15s);
    // One hour, two minutes and three seconds are 3723 s; .4 is a fraction of a second, so it adds
    // 400 ms and not 4.
    EXPECT_EQ(AdScheduleReader::ParseClockTime(QStringLiteral("01:02:03.4"), 2h), 3723400ms);
    // Refused for the minutes field itself: 61 minutes would still lie under the two-hour limit.
    EXPECT_FALSE(AdScheduleReader::ParseClockTime(QStringLiteral("00:61:00"), 2h));
    EXPECT_FALSE(AdScheduleReader::ParseClockTime(QStringLiteral("-00:00:01"), 2h));
    // One second over the limit passed as the second argument.
    EXPECT_FALSE(AdScheduleReader::ParseClockTime(QStringLiteral("02:00:01"), 2h));
    EXPECT_FALSE(AdScheduleReader::ParseClockTime(QString(), 2h));
}

}  // namespace
}  // namespace rewinda::platform::media
