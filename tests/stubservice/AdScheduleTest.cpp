/*
 * Asks the stub for an advert schedule over HTTP, passes the reply through the player's own
 * AdScheduleReader and checks the breaks and adverts that come out. Both tests use the same two
 * slots and differ in the programme length they send: 1500 seconds must give two adverts in the
 * midroll, 120 seconds one five-second clip in each break.
 */
#include "StubFixture.h"

#include "platform/media/ads/AdScheduleReader.h"

namespace rewinda::testing {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using platform::media::AdBreakKind;
using platform::media::AdScheduleReader;

class AdScheduleTest : public StubFixture {
protected:
    // A failed transfer and a status other than 200 both come back as nullopt, so the tests assert
    // the result before they dereference it.
    static std::optional<platform::media::AdSchedule> Schedule(int videoSeconds) {
        // Two slots are asked for, a preroll at 0 and a midroll at 30; the tests expect the breaks
        // in that order, the second at 30 seconds.
        const std::string path =
            "/ad/g/1?nw=1&resp=xml&caid=PP-0002&vdur=" + std::to_string(videoSeconds) + "&guid=x" +
            ";slid=preroll0&tpos=0&tpcl=preroll&ptgt=a;slid=midroll1&tpos=30&tpcl=midroll&ptgt=a"
            "&cpsq=1";
        httplib::Client client = Client();
        // The ad server's syntax puts ";" in the query, which must reach it as it is.
        client.set_url_encode(false);
        const httplib::Result result = client.Get(path);
        if (!result || result->status != 200) {
            return std::nullopt;
        }
        return AdScheduleReader::ReadVmap(QByteArray::fromStdString(result->body));
    }
};

TEST_F(AdScheduleTest, AnswersThePlayersScheduleWithTrackedAdvertsThatItsReaderAccepts) {
    const auto schedule = Schedule(1500);
    ASSERT_TRUE(schedule);
    ASSERT_EQ(schedule->breaks.size(), 2u);
    EXPECT_EQ(schedule->breaks[0].kind, AdBreakKind::Preroll);
    EXPECT_EQ(schedule->breaks[1].kind, AdBreakKind::Midroll);
    EXPECT_EQ(schedule->breaks[1].time, 30s);
    ASSERT_EQ(schedule->breaks[1].creatives.size(), 2u);
    const auto& creative = schedule->breaks[1].creatives[0];
    EXPECT_TRUE(creative.mediaFile.path().endsWith(u"/media/ads/ad-15s.mp4"));
    for (const QString& event :
         {u"start"_s, u"firstQuartile"_s, u"midpoint"_s, u"thirdQuartile"_s, u"complete"_s}) {
        // ASSERT, because the next line indexes the list and must not run when it is empty.
        ASSERT_EQ(creative.tracking.value(event).size(), 1) << event.toStdString();
        EXPECT_EQ(creative.tracking.value(event)[0].path(), u"/ad/l/1"_s);
    }
    EXPECT_EQ(creative.errors.size(), 1);
}

TEST_F(AdScheduleTest, ShortProgrammesGetOneShortClipPerBreak) {
    const auto schedule = Schedule(120);
    ASSERT_TRUE(schedule);
    ASSERT_EQ(schedule->breaks.size(), 2u);
    for (const auto& adBreak : schedule->breaks) {
        ASSERT_EQ(adBreak.creatives.size(), 1u);
        EXPECT_TRUE(adBreak.creatives[0].mediaFile.path().endsWith(u"/media/ads/ad-05s.mp4"));
        EXPECT_EQ(adBreak.creatives[0].duration, 5s);
    }
}

}  // namespace
}  // namespace rewinda::testing
