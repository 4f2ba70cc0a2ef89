/*
 * Measures how far the stub's clock is from this machine's and compares that with the default
 * offset and with offsets the tests set. The fixture's helper fetches the time, checks its format
 * and returns a signed number of seconds. Comparisons allow 15 seconds either way, as the served
 * time has whole seconds and the request takes time.
 */
#include "StubFixture.h"

#include <QDateTime>
#include <QRegularExpression>

namespace rewinda::testing {
namespace {

using namespace Qt::StringLiterals;

class ServerTimeTest : public StubFixture {
protected:
    // The offset of the stub's clock from this machine's, in seconds.
    static qint64 MeasuredOffset() {
        const httplib::Result result = Client().Get("/currentTime.json?rand=1234");
        // ASSERT macros cannot be used in a function that returns a value. After a failed request
        // the text is empty, so the format check below fails as well.
        EXPECT_TRUE(result && result->status == 200);
        const QString text = JsonOf(result).value(u"CurrentTime"_s).toString();
        EXPECT_TRUE(
            QRegularExpression(u"^\\d{2}/\\d{2}/\\d{4} \\d{2}:\\d{2}:\\d{2}$"_s).match(text).hasMatch())
            << text.toStdString();
        QDateTime served = QDateTime::fromString(text, u"dd/MM/yyyy HH:mm:ss"_s);
        // The parsed time is labelled local. This relabels the same digits as UTC without
        // converting them; otherwise the machine's time zone would shift the offset.
        served.setTimeSpec(Qt::UTC);
        EXPECT_TRUE(served.isValid()) << text.toStdString();
        // Positive when the stub is ahead: 12:01:30 served at 12:00:00 here gives 90.
        return QDateTime::currentDateTimeUtc().secsTo(served);
    }
};

TEST_F(ServerTimeTest, RunsAheadByTheDefaultOffset) {
    EXPECT_NEAR(double(MeasuredOffset()), 90.0, 15.0);
    const QJsonObject request = Stub().Requests().at(0).toObject();
    EXPECT_EQ(request.value(u"query"_s).toObject().value(u"rand"_s).toString(), u"1234"_s);
}

TEST_F(ServerTimeTest, FollowsTheOffsetTestsSet) {
    ASSERT_TRUE(Stub().SetClockOffset(std::chrono::seconds(120)));
    EXPECT_NEAR(double(MeasuredOffset()), 120.0, 15.0);
    ASSERT_TRUE(Stub().SetClockOffset(std::chrono::hours(-48)));
    EXPECT_NEAR(double(MeasuredOffset()), -48.0 * 3600, 15.0);
}

TEST_F(ServerTimeTest, WritesTheDayBeforeTheMonth) {
    // Put the stub's clock on the 3rd of the month so that day and month cannot coincide.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDateTime third(QDate(now.date().year(), 4, 3), QTime(12, 0), Qt::UTC);
    // The offset is negative once 3 April has passed: from noon on 10 April it is -604800, seven
    // days back.
    ASSERT_TRUE(Stub().SetClockOffset(std::chrono::seconds(now.secsTo(third))));
    const QString text = JsonOf(Client().Get("/currentTime.json")).value(u"CurrentTime"_s).toString();
    EXPECT_TRUE(text.startsWith(u"03/04/"_s)) << text.toStdString();
}

}  // namespace
}  // namespace rewinda::testing
