/*
 * Checks the texts and visibilities that the tile view models and their converters derive from an
 * episode. Episode() and Resume() build the fixtures: a test takes a filled-in episode, changes
 * the fields it is about, hands it to a tile with SetContent and reads the tile's properties.
 * Expected strings therefore follow from the values set in Episode(), and changing one there
 * changes results in several tests. The resume test also puts a fake clock into the shared IoC
 * container, which it empties before and after.
 */
#include <gmock/gmock.h>

#include "data/foundation/IoC.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/models/ResumeModel.h"
#include "data/gateway/ContinueWatchingItemModel.h"
#include "support/FakeDateTimeService.h"
#include "views/tiles/BrandPlayableContentTileViewModel.h"
#include "views/tiles/CatchupPlayableContentTileViewModel.h"
#include "views/tiles/ContinueWatchingPlayableContentTileViewModel.h"
#include "views/tiles/EpisodeAvailabilityConverter.h"
#include "views/tiles/EpisodeModelToProgressConverter.h"
#include "views/tiles/HistoryPlayableContentTileViewModel.h"

namespace rewinda::testing {
namespace {

using data::ProgrammeTypeEnum;
using data::TimeSpan;
using views::Visibility;

TEST(EpisodeAvailabilityConverterTest, TextByRemainingTime) {
    struct Case {
        TimeSpan remaining;
        const char* expected;  // null: no text
    };
    // Values are rounded to the nearest whole unit before the unit is chosen: 59.4 minutes stays
    // "59 minutes", 59.6 becomes 60 and so "1 hour", and 23.5 hours becomes "1 day". The 30-day
    // limit applies after rounding too: 30 days 11 hours rounds to 30 and has a text, 30 days 13
    // hours rounds to 31 and has none. Zero and negative spans still give a text in minutes.
    const QList<Case> cases{
        {TimeSpan(30, 11, 0, 0), "30 days left"},         {TimeSpan(30, 13, 0, 0), nullptr},
        {TimeSpan::FromMinutes(59.4), "59 minutes left"}, {TimeSpan::FromMinutes(59.6), "1 hour left"},
        {TimeSpan::FromMinutes(1), "1 minute left"},      {TimeSpan::FromMinutes(0), "0 minutes left"},
        {TimeSpan::FromMinutes(-5), "-5 minutes left"},   {TimeSpan::FromHours(5), "5 hours left"},
        {TimeSpan::FromHours(23.5), "1 day left"},        {TimeSpan(5, 0, 0, 0), "5 days left"},
    };
    for (const auto& c : cases) {
        const QString text = views::EpisodeAvailabilityConverter::AvailabilityText(c.remaining);
        if (c.expected == nullptr) {
            // isNull is stricter than isEmpty: an empty but non-null string would fail here.
            EXPECT_TRUE(text.isNull()) << text.toStdString();
        } else {
            EXPECT_EQ(text, QString::fromUtf8(c.expected));
        }
    }
    // An invalid QVariant in gives an invalid one out, not an empty text.
    EXPECT_FALSE(views::EpisodeAvailabilityConverter().Convert(QVariant()).isValid());
}

// Builds an episode with every field the tiles read here; the three-part span is hours, minutes,
// seconds and the four-part one starts with days. By default it runs 45 minutes and has 5 days
// left.
std::shared_ptr<data::EpisodeModel> Episode(ProgrammeTypeEnum type, TimeSpan running = TimeSpan(0, 45, 0),
                                            TimeSpan left = TimeSpan(5, 0, 0, 0)) {
    auto episode = std::make_shared<data::EpisodeModel>();
    episode->SetProgrammeType(type);
    episode->SetName(QStringLiteral("The Flood"));
    episode->SetBrandTitle(QStringLiteral("Harbour Lights"));
    episode->SetEpisodeNumber(3);
    episode->SetSeriesNumber(2);
    // The progress list entry in the resume test carries this same id, which is how the two are
    // matched.
    episode->SetProgrammeId(QStringLiteral("1/2345"));
    episode->SetDurationTimespan(running);
    episode->SetAvailableFor(left);
    episode->SetTransmissionDate(data::DateTime(2026, 12, 24, 21, 0, 0));
    // A non-empty URL makes the episode count as available; the history test empties it to get the
    // opposite.
    episode->SetAssetInfoServiceUrl(QUrl(QStringLiteral("http://127.0.0.1/asset")));
    episode->SetDateLabel(QStringLiteral("Thu 24 Dec"));
    return episode;
}

// The position is passed as text, as the model holds it, so a test can also supply one that is not
// a number.
std::shared_ptr<data::ResumeModel> Resume(const QString& seconds, bool completed = false) {
    auto resume = std::make_shared<data::ResumeModel>();
    resume->SetSeconds(seconds);
    resume->SetCompleted(completed);
    return resume;
}

// Progress is the resume position divided by the running time, and is not capped at 1: 900 seconds
// over 10 minutes (600 seconds) gives 1.5. Without a resume model it is 0.
TEST(EpisodeModelToProgressConverterTest, ResumeOverRunningTime) {
    auto episode = Episode(ProgrammeTypeEnum::Ssu, TimeSpan(0, 10, 0));
    EXPECT_EQ(views::EpisodeModelToProgressConverter::Progress(episode.get()), 0.0);
    episode->SetResume(Resume(QStringLiteral("900")));
    EXPECT_DOUBLE_EQ(views::EpisodeModelToProgressConverter::Progress(episode.get()), 1.5);
    // Text that does not parse as a number counts as no progress.
    episode->SetResume(Resume(QStringLiteral("x")));
    EXPECT_EQ(views::EpisodeModelToProgressConverter::Progress(episode.get()), 0.0);
    // With a running time of zero the result is 0 instead of a division by zero.
    episode->SetDurationTimespan(TimeSpan());
    episode->SetResume(Resume(QStringLiteral("60")));
    EXPECT_EQ(views::EpisodeModelToProgressConverter::Progress(episode.get()), 0.0);
}

TEST(CatchupTileTest, SubtitlesAndLinesByProgrammeType) {
    struct Case {
        ProgrammeTypeEnum type;
        const char* subtitle;
        bool shown;
    };
    // Fm and the value 42, which stands for a type the code has no case for, both give an empty
    // subtitle that is collapsed, so it takes no room in the layout.
    const QList<Case> cases{
        {ProgrammeTypeEnum::Ssu, "Episode 3", true},
        {ProgrammeTypeEnum::Sst, "Episode 3: The Flood", true},
        {ProgrammeTypeEnum::Mst, "Series 2 Episode 3", true},
        {ProgrammeTypeEnum::Lr, "Thu 24 Dec", true},
        {ProgrammeTypeEnum::Oos, "Harbour Lights", true},
        {ProgrammeTypeEnum::Fb, "The Flood", true},
        {ProgrammeTypeEnum::Fm, "", false},
        {ProgrammeTypeEnum(42), "", false},
    };
    for (const auto& c : cases) {
        // A new tile for each case keeps a subtitle from the previous type from hiding a missing
        // one.
        views::CatchupPlayableContentTileViewModel tile;
        tile.SetContent(Episode(c.type));
        EXPECT_EQ(tile.SubTitle(), QString::fromUtf8(c.subtitle));
        EXPECT_EQ(tile.SubTitleVisibility(), c.shown ? Visibility::Visible : Visibility::Collapsed);
        EXPECT_EQ(tile.Title(), QStringLiteral("Harbour Lights"));
    }
    views::CatchupPlayableContentTileViewModel tile;
    tile.SetContent(Episode(ProgrammeTypeEnum::Sst));
    // The catch-up summary starts with a separator, unlike the brand tile's below, which starts
    // with the duration.
    EXPECT_EQ(tile.AvailabilitySummary(), QStringLiteral(" | 45 mins | 5 days left"));
    // A full hour is written without minutes; 21:30 in the brand test gives "9.30pm".
    EXPECT_EQ(tile.BroadcastTime(), QStringLiteral("9pm"));
    EXPECT_EQ(tile.PlayTextVisibility(), Visibility::Visible);
}

// Half minutes round to the even neighbour: 44:30 is 44.5 and gives 44, while 45:30 is 45.5 and
// gives 46. Rounding halves up would give 45 in the first case.
TEST(BrandTileTest, TitlesDurationsAndEndlessAvailability) {
    views::BrandPlayableContentTileViewModel tile;
    auto episode = Episode(ProgrammeTypeEnum::Ssu, TimeSpan(0, 44, 30));
    // An end date of Year3000 means no end, so the days-left part is dropped although the episode
    // still has 5 days in AvailableFor.
    episode->SetAvailableEnd(views::PlayableContentTileViewModel::Year3000);
    episode->SetTransmissionDate(data::DateTime(2026, 12, 24, 21, 30, 0));
    tile.SetContent(episode);
    EXPECT_EQ(tile.Title(), QStringLiteral("The Flood"));
    EXPECT_EQ(tile.AvailabilitySummary(), QStringLiteral("44 mins"));
    EXPECT_EQ(tile.BroadcastTime(), QStringLiteral("9.30pm"));
    EXPECT_EQ(tile.BroadcastChannelVisibility(), Visibility::Collapsed);

    // This episode has no Year3000 end, so the same tile shows the days left again. For Oos the
    // brand tile's title is empty.
    episode = Episode(ProgrammeTypeEnum::Oos, TimeSpan(0, 45, 30));
    tile.SetContent(episode);
    EXPECT_EQ(tile.Title(), QStringLiteral(""));
    EXPECT_EQ(tile.AvailabilitySummary(), QStringLiteral("46 mins | 5 days left"));
}

// The switch from play to resume lies between positions of 1 and 2 seconds, while the progress bar
// is already shown at 1.
TEST(TileActionTextTest, PlayOrResumeFromResumePositionOrProgressList) {
    views::BrandPlayableContentTileViewModel tile;
    auto episode = Episode(ProgrammeTypeEnum::Ssu);
    episode->SetResume(Resume(QStringLiteral("1")));
    tile.SetContent(episode);
    EXPECT_EQ(tile.PlayTextVisibility(), Visibility::Visible);
    EXPECT_EQ(tile.ProgressVisibility(), Visibility::Visible);
    episode->SetResume(Resume(QStringLiteral("2")));
    // The same episode is set again so that the tile picks up the new resume model.
    tile.SetContent(episode);
    EXPECT_EQ(tile.ResumeTextVisibility(), Visibility::Visible);

    // Registrations left by another test would otherwise decide which clock the tile gets.
    data::IoC::Clear();
    auto clock = std::make_shared<FakeDateTimeService>();
    data::IoC::Register<data::IDateTimeService>(clock);
    // With no resume model on the episode, the tile falls back to the progress list, which is
    // still empty at this point.
    episode->SetResume(nullptr);
    tile.SetContent(episode);
    EXPECT_EQ(tile.PlayTextVisibility(), Visibility::Visible);
    auto progress = std::make_shared<data::CmsProgress>();
    progress->SetMediaAssetId(QStringLiteral("1/2345"));
    // The age limit lies between the two ages tried: 30 days 23 hours can still be resumed, 31
    // days 1 hour cannot.
    progress->SetLastUpdateDate(clock->ServerNow() - TimeSpan(30, 23, 0, 0));
    tile.SetProgressList(std::make_shared<const QList<std::shared_ptr<data::Progress>>>(
        QList<std::shared_ptr<data::Progress>>{progress}));
    EXPECT_EQ(tile.ResumeTextVisibility(), Visibility::Visible);
    EXPECT_TRUE(tile.IsResumeable());
    // The entry is changed in place and the list is not set again, so IsResumeable has to work out
    // the age at the time of the call.
    progress->SetLastUpdateDate(clock->ServerNow() - TimeSpan(31, 1, 0, 0));
    EXPECT_FALSE(tile.IsResumeable());
    // Keeps the fake clock from reaching later tests; a failed EXPECT does not end the test, so
    // this line still runs.
    data::IoC::Clear();
}

// For an unavailable episode the date label takes the place of the episode number, and the
// duration and days left are dropped.
TEST(HistoryTileTest, AnUnavailableEpisodeShowsItsDateAndTheMark) {
    views::HistoryPlayableContentTileViewModel tile;
    auto episode = Episode(ProgrammeTypeEnum::Ssu);
    episode->SetAssetInfoServiceUrl(QUrl());
    tile.SetContent(episode);
    EXPECT_EQ(tile.SubTitle(), QStringLiteral("Thu 24 Dec"));
    EXPECT_EQ(tile.AvailabilitySummary(), QStringLiteral(""));
    EXPECT_EQ(tile.UnavailableVisibility(), Visibility::Visible);
    EXPECT_EQ(tile.PlayIconVisibility(), Visibility::Collapsed);
}

TEST(ContinueWatchingTileTest, MarksActionsAndTimeLeft) {
    views::ContinueWatchingPlayableContentTileViewModel tile;
    auto item = std::make_shared<data::ContinueWatchingItemModel>();
    auto episode = Episode(ProgrammeTypeEnum::Ssu);
    episode->SetResume(Resume(QStringLiteral("600")));
    item->SetEpisode(episode);
    item->SetNewSeries(true);
    item->SetAboutToExpire(true);
    // The summary below shows this text in lower case, in place of the episode's own 5 days.
    item->SetTimeUntilExpiry(QStringLiteral("2 Days Left"));
    tile.SetContent(item);
    EXPECT_EQ(tile.NewSeriesVisibility(), Visibility::Visible);
    EXPECT_EQ(tile.ResumeTextVisibility(), Visibility::Visible);
    EXPECT_EQ(tile.PlayIconVisibility(), Visibility::Visible);
    EXPECT_EQ(tile.AvailabilitySummary(), QStringLiteral(" | 45 mins | 2 days left"));

    // The position is the same 600 seconds as before, so the completed flag alone turns resume
    // into watched.
    episode->SetResume(Resume(QStringLiteral("600"), true));
    tile.SetContent(item);
    EXPECT_EQ(tile.WatchedTextVisibility(), Visibility::Visible);
    EXPECT_EQ(tile.ResumeTextVisibility(), Visibility::Collapsed);

    // An item of another kind leaves the tile as it was.
    tile.SetContent(episode);
    EXPECT_EQ(tile.WatchedTextVisibility(), Visibility::Visible);
}

}  // namespace
}  // namespace rewinda::testing
