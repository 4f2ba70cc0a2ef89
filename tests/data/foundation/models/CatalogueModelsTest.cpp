#include <gtest/gtest.h>

#include <QMetaEnum>
#include <QMetaProperty>
#include <QSignalSpy>
#include <memory>

#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/CatalogueEnums.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/models/GenreModel.h"
#include "data/foundation/models/SeriesFilterOptionModel.h"
#include "data/foundation/models/Win8BrandModel.h"

namespace rewinda::data {
namespace {

// Copies every writable Qt property, as a record serializer over meta-properties does.
void CopyByMetaProperties(const QObject& from, QObject& to) {
    const QMetaObject* meta = from.metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isWritable()) {
            ASSERT_TRUE(property.write(&to, property.read(&from))) << property.name();
        }
    }
}

TEST(CatalogueModelsTest, NewEpisodeStartsAtDefaults) {
    const EpisodeModel episode;
    EXPECT_EQ(episode.TransmissionDate().Ticks(), DateTime::MinValue().Ticks());
    EXPECT_EQ(episode.AvailableStart().Ticks(), DateTime::MinValue().Ticks());
    EXPECT_EQ(episode.AvailableEnd().Ticks(), DateTime::MinValue().Ticks());
    EXPECT_FALSE(episode.ResumeSec().has_value());
    EXPECT_EQ(episode.Resume(), nullptr);
    EXPECT_TRUE(episode.Name().isNull());
    EXPECT_TRUE(episode.Guidance().isNull());
    EXPECT_TRUE(episode.AssetInfoServiceUrl().isEmpty());
    EXPECT_EQ(episode.AvailableFor(), TimeSpan::Zero());
    EXPECT_EQ(episode.ProgrammeType(), ProgrammeTypeEnum::Undefined);
    EXPECT_EQ(episode.RequestType(), RequestType::CATCHUP);
}

// Qt compares an empty text equal to an absent one, and DateTime equality ignores the kind; the
// setters must still store what they are given.
TEST(CatalogueModelsTest, SettersKeepEmptyTextAndDateTimeKind) {
    EpisodeModel episode;
    episode.SetGuidance(QStringLiteral(""));
    EXPECT_FALSE(episode.Guidance().isNull());
    EXPECT_TRUE(episode.Guidance().isEmpty());
    episode.SetGuidance(QString());
    EXPECT_TRUE(episode.Guidance().isNull());

    episode.SetAvailableEnd(DateTime::SpecifyKind(DateTime::MinValue(), DateTimeKind::Utc));
    EXPECT_EQ(episode.AvailableEnd().Kind(), DateTimeKind::Utc);
}

TEST(CatalogueModelsTest, NotifySignalFollowsValueChanges) {
    BrandModel brand;
    QSignalSpy spy(&brand, &BrandModel::titleChanged);
    brand.SetTitle(QStringLiteral("Moorland"));
    brand.SetTitle(QStringLiteral("Moorland"));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(brand.property("title").toString(), QStringLiteral("Moorland"));
}

TEST(CatalogueModelsTest, GenreNameAndCount) {
    struct Case {
        int count;
        const char16_t* expected;
    };
    for (const Case& c : {Case{12, u"Drama (12)"}, Case{0, u"Drama (0)"}}) {
        GenreModel genre;
        genre.SetName(QStringLiteral("Drama"));
        genre.SetCount(c.count);
        EXPECT_EQ(genre.NameAndCount(), QString::fromUtf16(c.expected));
    }
}

TEST(CatalogueModelsTest, GenreNameAndCountNotifiesWhenEitherPartChanges) {
    GenreModel genre;
    QSignalSpy spy(&genre, &GenreModel::nameAndCountChanged);
    genre.SetName(QStringLiteral("Drama"));
    genre.SetCount(3);
    EXPECT_EQ(spy.count(), 2);
    const QMetaProperty property =
        genre.metaObject()->property(genre.metaObject()->indexOfProperty("nameAndCount"));
    EXPECT_FALSE(property.isWritable());
}

TEST(CatalogueModelsTest, Win8BrandCopiesListingFieldsAndStartsOwnPresentationBrandAbsent) {
    BrandModel brand;
    brand.SetName(QStringLiteral("Moorland"));
    brand.SetSortLetter(QStringLiteral("M"));
    brand.SetImageLink352x625(QUrl(QStringLiteral("https://img.example/m/625x352.jpg")));
    brand.SetEpisodesLink(QUrl(QStringLiteral("https://cms.example/moorland/episodes.atom")));
    brand.SetProgrammeType(ProgrammeTypeEnum::Msu);
    brand.SetSeriesCount(3);
    brand.SetNewEpisodesSinceFavourited({QStringLiteral("1/2"), QStringLiteral("1/3")});
    brand.SetPresentationBrand(QStringLiteral("Qz"));
    brand.SetTitle(QStringLiteral("Moorland (gateway)"));

    const Win8BrandModel copy(brand);
    EXPECT_EQ(copy.Name(), brand.Name());
    EXPECT_EQ(copy.SortLetter(), brand.SortLetter());
    EXPECT_EQ(copy.ImageLink352x625(), brand.ImageLink352x625());
    EXPECT_EQ(copy.EpisodesLink(), brand.EpisodesLink());
    EXPECT_EQ(copy.ProgrammeType(), ProgrammeTypeEnum::Msu);
    EXPECT_EQ(copy.SeriesCount(), 3);
    EXPECT_EQ(copy.NewEpisodesSinceFavourited(), brand.NewEpisodesSinceFavourited());
    EXPECT_TRUE(copy.Title().isNull());

    EXPECT_TRUE(copy.PresentationBrand().isNull());
    EXPECT_TRUE(static_cast<const BrandModel&>(copy).PresentationBrand().isNull());
    EXPECT_TRUE(copy.property("presentationBrand").toString().isNull());
}

TEST(CatalogueModelsTest, Win8BrandOwnPresentationBrandHidesTheInheritedOne) {
    Win8BrandModel brand;
    brand.SetPresentationBrand(QStringLiteral("own"));
    static_cast<BrandModel&>(brand).SetPresentationBrand(QStringLiteral("inherited"));
    EXPECT_EQ(brand.PresentationBrand(), QStringLiteral("own"));
    EXPECT_EQ(brand.property("presentationBrand").toString(), QStringLiteral("own"));
    EXPECT_EQ(static_cast<const BrandModel&>(brand).PresentationBrand(), QStringLiteral("inherited"));
}

TEST(CatalogueModelsTest, SeriesFilterOptionTextForm) {
    SeriesFilterOptionModel option;
    EXPECT_EQ(option.ToString(), QStringLiteral("rewinda::data::SeriesFilterOptionModel"));
    option.SetText(QStringLiteral(""));
    EXPECT_EQ(option.ToString(), QString());
    option.SetText(QStringLiteral("Series 2"));
    EXPECT_EQ(option.ToString(), QStringLiteral("Series 2"));
}

TEST(CatalogueModelsTest, EpisodeSurvivesACopyThroughItsMetaProperties) {
    EpisodeModel episode;
    episode.SetName(QStringLiteral("The Long Field"));
    episode.SetSummary(QStringLiteral(""));
    episode.SetSeriesNumber(2);
    episode.SetRequestType(RequestType::ARCHIVE);
    episode.SetProgrammeType(ProgrammeTypeEnum::Afp);
    episode.SetTransmissionDate(DateTime(2016, 1, 31, DateTimeKind::Utc));
    episode.SetDurationTimespan(TimeSpan::FromSeconds(2850));
    episode.SetAssetInfoServiceUrl(QUrl(QStringLiteral("https://assets.example/1-2345-0001")));
    episode.SetResumeSec(95);
    auto resume = std::make_shared<ResumeModel>();
    resume->SetSeconds(QStringLiteral("95"));
    episode.SetResume(resume);

    EpisodeModel copy;
    CopyByMetaProperties(episode, copy);
    EXPECT_EQ(copy.Name(), episode.Name());
    EXPECT_FALSE(copy.Summary().isNull());
    EXPECT_TRUE(copy.Guidance().isNull());
    EXPECT_EQ(copy.SeriesNumber(), 2);
    EXPECT_EQ(copy.RequestType(), RequestType::ARCHIVE);
    EXPECT_EQ(copy.ProgrammeType(), ProgrammeTypeEnum::Afp);
    EXPECT_EQ(copy.TransmissionDate(), episode.TransmissionDate());
    EXPECT_EQ(copy.TransmissionDate().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(copy.DurationTimespan(), episode.DurationTimespan());
    EXPECT_EQ(copy.AssetInfoServiceUrl(), episode.AssetInfoServiceUrl());
    EXPECT_EQ(copy.ResumeSec(), std::optional<int>(95));
    EXPECT_EQ(copy.Resume(), resume);
}

TEST(CatalogueModelsTest, EnumerationsCarryTheirKeyNames) {
    const QMetaEnum channels = QMetaEnum::fromType<Channels>();
    ASSERT_EQ(channels.keyCount(), 3);
    EXPECT_STREQ(channels.valueToKey(0), "Qz");
    EXPECT_STREQ(channels.valueToKey(1), "Ze");
    EXPECT_STREQ(channels.valueToKey(2), "Pv");
    EXPECT_EQ(QVariant::fromValue(RequestType::ARCHIVE).toString(), QStringLiteral("ARCHIVE"));
    EXPECT_EQ(QMetaEnum::fromType<ProgrammeTypeEnum>().keyToValue("Afp"), 9);
}

}  // namespace
}  // namespace rewinda::data
