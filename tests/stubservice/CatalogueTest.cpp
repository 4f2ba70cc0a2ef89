/*
 * Checks the catalogue that the stub's answers are built on: the real fixture files, the errors
 * given for a spoiled catalogue, and the time expressions used in fixtures. The real catalogue is
 * loaded once for its suite and shared read-only by the tests. The error tests write a tiny
 * catalogue to a temporary directory for each case and load that. Fixture times are relative, so
 * questions about availability pass in the moment they are asked for.
 */
#include "Catalogue.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <functional>

namespace rewinda::stub {
namespace {

using namespace Qt::StringLiterals;

// The environment variable takes precedence over the path compiled in. The default applies only
// when the variable is unset; if it is set but empty, the result begins at /stubservice.
QString FixtureDir() {
    return qEnvironmentVariable("REWINDA_SOURCE_DIR", QString::fromUtf8(REWINDA_SOURCE_DIR)) +
           u"/stubservice/fixtures/catalogue"_s;
}

class CatalogueTest : public ::testing::Test {
protected:
    // Loading once is enough because the tests only read. Fixtures() dereferences the pointer, so
    // it may be called only after this has succeeded.
    static void SetUpTestSuite() {
        QString error;
        _catalogue = Catalogue::Load(FixtureDir(), &error);
        ASSERT_TRUE(_catalogue) << error.toStdString();
    }
    // Pointers to episodes, brands or viewers taken from the catalogue must not be kept beyond
    // this point.
    static void TearDownTestSuite() { _catalogue.reset(); }
    static const Catalogue& Fixtures() { return *_catalogue; }

private:
    static inline std::unique_ptr<Catalogue> _catalogue;
};

TEST_F(CatalogueTest, CatchUpHasEveryChannelOnEachOfTheLastSevenDaysAtAnyHour) {
    const QDate today = QDateTime::currentDateTimeUtc().date();
    // The times sit at both edges of the day and in the middle. At 00:00:30 today is only thirty
    // seconds old, and each channel must still have an episode for it.
    for (const QTime& time : {QTime(0, 0, 30), QTime(12, 0), QTime(23, 59, 30)}) {
        const QDateTime now(today, time, Qt::UTC);
        // Counts 0 to 6, so today is one of the seven days.
        for (int back = 0; back < 7; ++back) {
            for (const Channel& channel : Fixtures().Channels()) {
                EXPECT_FALSE(
                    Fixtures().EpisodesTransmittedOn(now.date().addDays(-back), now, channel.code).empty())
                    << channel.code.toStdString() << " " << back << " days back at "
                    << time.toString().toStdString();
            }
        }
    }
    // This also guards the loops above, which would pass without checking anything if there were
    // no channels.
    EXPECT_EQ(Fixtures().Channels().size(), 5u);
}

TEST_F(CatalogueTest, HoldsTheEdgeCasesClientsMustHandle) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const std::vector<const Episode*> episodes = Fixtures().Episodes();
    // Tells whether at least one episode meets the condition. Each expectation below may be met by
    // a different episode, so removing one from the fixtures can break several of them or none.
    auto some = [&](const std::function<bool(const Episode&)>& condition) {
        return std::any_of(episodes.begin(), episodes.end(), [&](const Episode* e) { return condition(*e); });
    };
    EXPECT_TRUE(some([&](const Episode& e) {
        return e.ageRating == 16 && e.IsAvailableAt(now) && !e.guidance.isEmpty();
    }));
    EXPECT_TRUE(some([&](const Episode& e) {
        return e.ageRating == 18 && e.IsAvailableAt(now) && !e.guidance.isEmpty();
    }));
    // The expired flag and the resolved end time must agree: an episode marked as expired has to
    // end before now.
    EXPECT_TRUE(some([&](const Episode& e) { return e.expired && e.AvailableUntilAt(now) < now; }));
    EXPECT_TRUE(some([&](const Episode& e) { return e.AvailableFromAt(now) > now; }));
    // An episode can lack a media link and still have a length, so clients can't take a known
    // duration as proof that it plays.
    EXPECT_TRUE(some([&](const Episode& e) { return !e.HasMediaLink() && e.durationSeconds > 0; }));
    EXPECT_TRUE(some([&](const Episode& e) { return e.requestType == u"ARCHIVE" && e.IsAvailableAt(now); }));
    EXPECT_TRUE(some([&](const Episode& e) { return e.requiresSignIn; }));
    // In a URL an unescaped # starts the fragment, so a client that does not encode this id would
    // lose the rest of it.
    EXPECT_TRUE(some([&](const Episode& e) { return e.programmeId.contains(u'#'); }));
    EXPECT_TRUE(some([&](const Episode& e) { return !e.programmeId.contains(u'/'); }));
    EXPECT_GE(std::count_if(episodes.begin(), episodes.end(),
                            [](const Episode* e) { return e->programmeId.contains(u'/'); }),
              50);

    const Episode* withSlash = Fixtures().FindEpisode(u"1/0102/002"_s);
    ASSERT_TRUE(withSlash);
    // The web-safe form puts a dash for each slash: 1/0102/002 becomes 1-0102-002.
    EXPECT_EQ(withSlash->WebSafeProgrammeId(), u"1-0102-002"_s);
    EXPECT_EQ(withSlash->brand->webSafeTitle, u"harbour-lights"_s);
    EXPECT_EQ(withSlash->seriesNumber, 2);
    EXPECT_EQ(withSlash->durationSeconds, 1500) << "taken from its media";

    EXPECT_GE(Fixtures().Brands().size(), 20u);
    // A brand whose episodes are all unavailable must still be found; it is the list of available
    // episodes that is empty.
    const Brand* expiredBrand = Fixtures().FindBrand(u"brass-and-bone"_s);
    ASSERT_TRUE(expiredBrand);
    EXPECT_TRUE(expiredBrand->AvailableEpisodes(now).empty());
}

TEST_F(CatalogueTest, AToZCoversDigitsAndLeavesSomeLettersEmpty) {
    // The 26 letters and the entry 0-9 for digits.
    EXPECT_EQ(Catalogue::Letters().size(), 27);
    EXPECT_FALSE(Fixtures().BrandsByLetter(u"0-9"_s).empty());
    const std::vector<const Brand*> g = Fixtures().BrandsByLetter(u"g"_s);
    ASSERT_FALSE(g.empty());
    EXPECT_EQ(g.front()->title, u"The Glass Orchard"_s) << "sorted under its explicit letter";
    int empty = 0;
    for (const QString& letter : Catalogue::Letters()) {
        empty += Fixtures().BrandsByLetter(letter).empty() ? 1 : 0;
    }
    // At least one letter must have no brands, so that clients meet an empty A to Z page.
    EXPECT_GT(empty, 0);
}

TEST_F(CatalogueTest, ViewersOneWithListsOneNew) {
    // The name is in capitals here, while the gateway tests sign in with it in lower case: the
    // lookup must not depend on letter case.
    const Viewer* regular = Fixtures().FindViewer(u"MIRA.KESTREL@example.com"_s);
    ASSERT_TRUE(regular);
    EXPECT_FALSE(regular->password.isEmpty());
    EXPECT_FALSE(regular->favourites.isEmpty());
    EXPECT_FALSE(regular->history.empty());
    EXPECT_FALSE(regular->continueWatching.isEmpty());
    EXPECT_FALSE(regular->playlist.isEmpty());
    const Viewer* newcomer = Fixtures().FindViewer(u"tobin.vale@example.com"_s);
    ASSERT_TRUE(newcomer);
    EXPECT_TRUE(newcomer->favourites.isEmpty() && newcomer->history.empty());
    EXPECT_FALSE(Fixtures().FindViewer(u"nobody@example.com"_s));
}

TEST_F(CatalogueTest, GenresAndCollectionsResolve) {
    EXPECT_FALSE(Fixtures().BrandsInGenre(u"drama"_s).empty());
    const Collection* recommends = Fixtures().FindCollection(u"rewinda-recommends"_s);
    ASSERT_TRUE(recommends);
    // A collection holds its brands by name, so a misspelt or removed brand shows up here as a
    // name that finds nothing.
    for (const QString& brand : recommends->brands) {
        EXPECT_TRUE(Fixtures().FindBrand(brand)) << brand.toStdString();
    }
}

// A one-brand catalogue written for the test, with one thing spoiled at a time.
class CatalogueLoadErrorTest : public ::testing::Test {
protected:
    // Builds a valid catalogue, lets the caller change the episode and the brand, and writes all
    // six files, returning their directory. The files are written anew on each call, so one
    // directory serves case after case and nothing spoiled earlier is carried over.
    QString Write(const std::function<void(QJsonObject& episode, QJsonObject& brand)>& spoil) {
        QJsonObject episode{{u"programmeId"_s, u"1/1/1"_s},
                            {u"episodeNumber"_s, 1},
                            {u"title"_s, u"One"_s},
                            {u"summary"_s, u"First."_s},
                            {u"channel"_s, u"Qz"_s},
                            {u"transmitted"_s, u"now-1d"_s},
                            {u"availableUntil"_s, u"now+7d"_s},
                            {u"image"_s, u"tile-01.jpg"_s},
                            {u"media"_s, u"prog-02m"_s}};
        QJsonObject brand{{u"webSafeTitle"_s, u"one"_s},  {u"title"_s, u"One"_s},
                          {u"summary"_s, u"A brand."_s},  {u"channel"_s, u"Qz"_s},
                          {u"programmeType"_s, u"SST"_s}, {u"image"_s, u"tile-01.jpg"_s}};
        spoil(episode, brand);
        QJsonArray episodes{episode};
        // "twice" is a signal from the test to this helper, not catalogue data. It puts the same
        // episode in the series a second time and is removed before the brand is written, so the
        // loader never sees it.
        if (brand.contains(u"twice"_s)) {
            episodes.append(episode);
            brand.remove(u"twice"_s);
        }
        // The series is added after the spoiling, so a change to the episode is included, but a
        // case can't alter the series itself.
        brand.insert(u"series"_s, QJsonArray{QJsonObject{{u"number"_s, 1}, {u"episodes"_s, episodes}}});
        const QDir dir(_dir.path());
        auto write = [&](const QString& name, const QJsonDocument& document) {
            // WriteOnly truncates an existing file, so a longer file from the previous case leaves
            // no tail. The file is closed when the lambda returns, before the catalogue is loaded.
            QFile file(dir.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(document.toJson());
        };
        write(u"channels.json"_s,
              QJsonDocument(QJsonArray{QJsonObject{{u"code"_s, u"Qz"_s}, {u"name"_s, u"Qz"_s}}}));
        write(u"genres.json"_s, QJsonDocument(QJsonArray{}));
        // The 120 seconds given here are the length of the episode, which names this media and has
        // no duration of its own.
        write(u"media.json"_s,
              QJsonDocument(QJsonObject{
                  {u"programmes"_s, QJsonArray{QJsonObject{{u"id"_s, u"prog-02m"_s}, {u"seconds"_s, 120}}}},
                  {u"images"_s, QJsonArray{u"tile-01.jpg"_s}}}));
        write(u"brands.json"_s, QJsonDocument(QJsonArray{brand}));
        write(u"collections.json"_s, QJsonDocument(QJsonArray{}));
        write(u"viewers.json"_s, QJsonDocument(QJsonArray{}));
        return dir.path();
    }

    // Lives as long as the test object and deletes the directory with it, so the path from Write()
    // is valid until the test ends.
    QTemporaryDir _dir;
};

TEST_F(CatalogueLoadErrorTest, NamesWhatIsWrong) {
    struct Case {
        const char* name;
        std::function<void(QJsonObject&, QJsonObject&)> spoil;
        const char* expected;  // part of the error; empty: loads
    };
    // The intact case comes first and must load, which shows that the later failures are caused by
    // the one change each makes. Expected texts are fragments of the message, usually the
    // offending value, so the rest of the wording is free to change.
    const Case cases[] = {
        {"intact", [](QJsonObject&, QJsonObject&) {}, ""},
        {"unknown channel", [](QJsonObject& e, QJsonObject&) { e[u"channel"_s] = u"Xx"_s; },
         "unknown channel"},
        {"unknown media", [](QJsonObject& e, QJsonObject&) { e[u"media"_s] = u"prog-99m"_s; }, "prog-99m"},
        {"bad time", [](QJsonObject& e, QJsonObject&) { e[u"transmitted"_s] = u"yesterday"_s; }, "yesterday"},
        {"no media, no duration", [](QJsonObject& e, QJsonObject&) { e.remove(u"media"_s); },
         "durationSeconds"},
        {"ad break past the end",
         [](QJsonObject& e, QJsonObject&) {
             // An offset of 500 seconds lies past the end of the 120-second media.
             e[u"adBreaks"_s] = QJsonArray{QJsonObject{{u"type"_s, u"cen"_s}, {u"offsetSeconds"_s, 500}}};
         },
         "ad break"},
        {"repeated programme id", [](QJsonObject&, QJsonObject& b) { b[u"twice"_s] = true; }, "1/1/1"},
        {"missing title", [](QJsonObject&, QJsonObject& b) { b.remove(u"title"_s); }, "\"title\""},
    };
    for (const Case& one : cases) {
        QString error;
        const std::unique_ptr<Catalogue> catalogue = Catalogue::Load(Write(one.spoil), &error);
        if (*one.expected == '\0') {
            EXPECT_TRUE(catalogue) << one.name << ": " << error.toStdString();
        } else {
            EXPECT_FALSE(catalogue) << one.name;
            EXPECT_TRUE(error.contains(QString::fromUtf8(one.expected)))
                << one.name << ": " << error.toStdString();
        }
    }
}

TEST(FixtureTimeTest, ResolvesAgainstNow) {
    // A fixed moment makes the expected values exact and independent of when the test runs.
    const QDateTime now(QDate(2026, 3, 10), QTime(9, 15), Qt::UTC);
    struct Case {
        const char* text;
        QDateTime expected;
    };
    // The "now" forms shift the exact moment, so now-2d3h is 51 hours earlier. The "today" forms
    // shift the date and replace the time of day: from 10 March 09:15, today-2@21:30 is 8 March
    // 21:30.
    const Case cases[] = {
        {"now", now},
        {"now-2d3h", now.addSecs(-(2 * 86400 + 3 * 3600))},
        {"now+45m", now.addSecs(45 * 60)},
        {"today@00:00", QDateTime(QDate(2026, 3, 10), QTime(0, 0), Qt::UTC)},
        {"today-2@21:30", QDateTime(QDate(2026, 3, 8), QTime(21, 30), Qt::UTC)},
        {"today+1@06:05", QDateTime(QDate(2026, 3, 11), QTime(6, 5), Qt::UTC)},
    };
    for (const Case& one : cases) {
        QString error;
        const std::optional<FixtureTime> time = FixtureTime::Parse(QString::fromUtf8(one.text), &error);
        ASSERT_TRUE(time) << one.text << ": " << error.toStdString();
        EXPECT_EQ(time->At(now), one.expected) << one.text;
    }
    // After the empty text and the unknown word come a sign without an amount, an unknown unit, an
    // hour past 23 and an hour with one digit. Each must also leave an error message.
    for (const char* bad : {"", "yesterday", "now-", "now-2x", "today@24:00", "today-1@7:00"}) {
        QString error;
        EXPECT_FALSE(FixtureTime::Parse(QString::fromUtf8(bad), &error)) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
}

}  // namespace
}  // namespace rewinda::stub
