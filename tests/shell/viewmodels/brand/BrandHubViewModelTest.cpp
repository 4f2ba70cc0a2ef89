/*
 * Exercises the brand hub page's view model against fake services. A shared fixture owns the
 * fakes, a message recorder and the view model under test, and its Show helper binds a brand and
 * then plays the service's answer through the callback that the fake brand service stored. Since
 * that answer is delivered by hand, a test can look at the page both while it loads and after the
 * detail, or an error, has arrived. Tests that depend on the device family set the flag on the
 * fake device before building the view model. Results are read from the menu, the series list, the
 * recorded landing messages and the calls the fakes collected.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/cms/config/ThemeSettings.h"
#include "data/foundation/Exception.h"
#include "data/foundation/IoC.h"
#include "data/foundation/models/CollectionModel.h"
#include "data/foundation/models/PlayableContentWorkflow.h"
#include "data/foundation/models/SelectedEpisodesModel.h"
#include "data/foundation/models/SeriesModel.h"
#include "shell/messages/PageLandingMessages.h"
#include "shell/messages/SignInMessages.h"
#include "shell/messages/VaultiaMessages.h"
#include "shell/serialization/ObjectDictionary.h"
#include "shell/viewmodels/brand/BrandDoubles.h"
#include "shell/viewmodels/brand/BrandHubViewModel.h"
#include "support/MessengerRecorder.h"
#include "support/ViewModelDoubles.h"

namespace rewinda::testing::brand {
namespace {

using namespace Qt::StringLiterals;

using data::IoC;
using data::ProgrammeTypeEnum;
using shell::BrandHubViewModel;

// Keeps test data short: {2, 3} stands for series 2, episode 3, and Show turns each pair into a
// full episode model.
struct EpisodeSpec {
    int series;
    int episode;
};

// Without a tag the name is built from the numbers, so series 2, episode 3 becomes "s2e3". The
// expected episode lists compare these names, which makes the order readable straight from a
// failure.
std::shared_ptr<data::EpisodeModel> MakeEpisode(int series, int episode, const QString& tag = {}) {
    auto e = std::make_shared<data::EpisodeModel>();
    e->SetSeriesNumber(series);
    e->SetEpisodeNumber(episode);
    e->SetName(tag.isEmpty() ? QStringLiteral("s%1e%2").arg(series).arg(episode) : tag);
    e->SetMediaAssetId(QStringLiteral("asset-%1-%2").arg(series).arg(episode));
    // The same web-safe name that MakeBrand gives its brand. The collection test relies on this
    // match, because there the brand request is derived from an episode.
    e->SetWebSafeBrandNameString(QStringLiteral("harbour-lights"));
    return e;
}

// Converts the plain literals of the case tables into the list type the getters return. An empty
// vector yields an empty list, which is what the case without episodes compares against.
QStringList Texts(const std::vector<const char*>& texts) {
    QStringList list;
    for (const char* text : texts) {
        list.append(QString::fromUtf8(text));
    }
    return list;
}

class BrandHubViewModelTest : public ::testing::Test {
protected:
    using ObjectDictionaryOrNull = shell::ObjectDictionaryPtr;

    // Recording starts before any view model exists, because the default selection already sends a
    // landing message while the first answer is handled. Theme settings are static state, so they
    // are reset here and again in TearDown to keep tests independent.
    void SetUp() override {
        data::ThemeSettings::Reset();
        recorder.Record<shell::BrandHubSeriesLandingMessage>()
            .Record<shell::BrandHubWatchLandingMessage>()
            .Record<shell::BrandHubMoreLikeThisLandingMessage>()
            .Record<shell::SignInPromptMyListMessage>()
            .Record<shell::VaultiaAddedFavouriteItemMessage>()
            .Record<shell::VaultiaDeletedFavouriteItemMessage>();
    }
    // The view model goes first, so its destructor still runs with the theme settings and the
    // container in place. Clearing the container before that would pull shared registrations away
    // from a live object.
    void TearDown() override {
        vm.reset();
        data::ThemeSettings::Reset();
        IoC::Clear();
    }

    // Each call hands over the same fakes, so what they recorded for an earlier view model is
    // still there for the next one. Counts such as requested.size() therefore run across rebuilds
    // within a test.
    std::unique_ptr<BrandHubViewModel> Make() {
        return std::make_unique<BrandHubViewModel>(nullptr, brandService, collections, advertising, signIn,
                                                   favourites, notification, device);
    }

    // With archive set, the brand also carries a selected archive episode, which the case table
    // pairs with oldest-first order for grouped series. The latest programme id is set in both
    // variants, so an empty id on a series comes from the view model and not from the input.
    std::shared_ptr<data::BrandModel> MakeBrand(ProgrammeTypeEnum type = ProgrammeTypeEnum::Mst,
                                                bool archive = false) {
        auto brand = std::make_shared<data::BrandModel>();
        brand->SetBrandWebSafeTitle(QStringLiteral("harbour-lights"));
        brand->SetName(QStringLiteral("Harbour Lights"));
        brand->SetProgrammeType(type);
        brand->SetLatestProgId(QStringLiteral("1-0102-004"));
        if (archive) {
            auto selected = std::make_shared<data::SelectedEpisodesModel>();
            selected->SetArchive(QStringLiteral("1/0101/001"));
            brand->SetSelectedEpisodes(selected);
        }
        return brand;
    }

    // Binds to a brand and answers with its detail.
    void Show(const std::shared_ptr<data::BrandModel>& brand, const QList<EpisodeSpec>& episodes,
              const ObjectDictionaryOrNull& cache = {}) {
        // An existing view model is kept, so a test can build one, set its navigation mode and
        // then call Show on it. To get a fresh one, reset vm first.
        if (!vm) {
            vm = Make();
        }
        auto detail = std::make_shared<data::BrandDetail>();
        detail->SetModel(brand);
        QList<std::shared_ptr<data::EpisodeModel>> list;
        for (const auto& e : episodes) {
            list.append(MakeEpisode(e.series, e.episode));
        }
        detail->SetEpisodes(list);
        auto other = std::make_shared<data::BrandModel>();
        other->SetBrandWebSafeTitle(QStringLiteral("night-desk"));
        detail->SetPeopleAlsoWatched({other});
        // The two overloads are kept apart because one restores from a saved state dictionary and
        // the other is a plain bind.
        if (cache) {
            vm->BindToData(QVariant::fromValue(brand), cache);
        } else {
            vm->BindToData(QVariant::fromValue(brand));
        }
        // The callback exists only if binding led to a request. A fatal assertion leaves just this
        // helper, so the calling test carries on after such a failure.
        ASSERT_TRUE(brandService->lastCallback);
        // The answer is handled inside this call, so menu, series and selection can be read as
        // soon as Show returns.
        brandService->lastCallback(detail);
    }
    QStringList MenuTitles() const {
        QStringList titles;
        for (const auto& item : vm->MenuItems()) {
            titles.append(item->Title());
        }
        return titles;
    }
    QStringList SeriesTitles() const {
        QStringList titles;
        for (const auto& s : vm->Series()) {
            titles.append(s->Title());
        }
        return titles;
    }
    // Guards the empty case: first() on an empty list is not allowed, so no series gives an empty
    // result rather than a crash.
    QStringList FirstSeriesEpisodes() const {
        QStringList titles;
        if (!vm->Series().isEmpty()) {
            for (const auto& e : vm->Series().first()->Episodes()) {
                titles.append(e->Name());
            }
        }
        return titles;
    }
    QVariant ItemAt(int index) const {
        // The variant must hold a QObject pointer, hence the cast from the concrete item type. It
        // is a raw pointer that the menu keeps alive, so use the result before the menu is
        // rebuilt.
        return QVariant::fromValue(static_cast<QObject*>(vm->MenuItems().at(index).get()));
    }

    // Declaration order matters in this block: dispatcher is initialised from services and so has
    // to follow it, and vm comes last so that it is destroyed before the fakes and the recorder.
    CoreViewModelServices services;
    std::shared_ptr<QueuedDispatcherHelper> dispatcher = services.dispatcher;
    std::shared_ptr<FakeBrandHubService> brandService = std::make_shared<FakeBrandHubService>();
    std::shared_ptr<FakeCollectionProvider> collections = std::make_shared<FakeCollectionProvider>();
    std::shared_ptr<FakeAdvertising> advertising = std::make_shared<FakeAdvertising>();
    std::shared_ptr<FakeSignIn> signIn = std::make_shared<FakeSignIn>();
    std::shared_ptr<FakeFavourites> favourites = std::make_shared<FakeFavourites>();
    std::shared_ptr<FakeNotification> notification = std::make_shared<FakeNotification>();
    std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
    MessengerRecorder recorder;
    std::unique_ptr<BrandHubViewModel> vm;
};

// Leaves out one service per pass and expects the exception to name it. The names are listed in
// constructor argument order: with missing at 2 only the advertising argument is null, and the
// expected name is "advertisingService". A new service needs an entry in both places.
TEST_F(BrandHubViewModelTest, EachServiceIsRequiredAndNamed) {
    const QStringList names = Texts({"brandHubDataProvider", "collectionDataProvider", "advertisingService",
                                     "signInStatus", "userFavourites", "userNotification", "deviceFamily"});
    for (int missing = 0; missing < names.size(); ++missing) {
        try {
            BrandHubViewModel(nullptr, missing == 0 ? nullptr : brandService,
                              missing == 1 ? nullptr : collections, missing == 2 ? nullptr : advertising,
                              missing == 3 ? nullptr : signIn, missing == 4 ? nullptr : favourites,
                              missing == 5 ? nullptr : notification, missing == 6 ? nullptr : device);
            // Reached only when construction succeeded. It is a non-fatal failure, so the
            // remaining services are still checked.
            ADD_FAILURE() << "no failure without " << names[missing].toStdString();
        } catch (const data::ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), names[missing]);
        }
    }
}

// One row of the table below: the first fields describe the brand, device and episodes, the rest
// what the page should show. The name is used as the trace label, so a failing row can be
// identified.
struct SeriesCase {
    const char* name;
    ProgrammeTypeEnum type;
    bool archive;
    bool xbox;
    QList<EpisodeSpec> episodes;
    std::vector<const char*> menu;
    std::vector<const char*> series;
    std::vector<const char*> firstSeriesEpisodes;
    const char* selected;
    // Says whether the first series should carry the brand's latest programme id or an empty one.
    bool keepsLatestProgId;
};

// Covers how programme type, archive flag and device shape the page. Grouped types get one series
// per number, sorted by number, while flattened ones keep a single "All Episodes" list in received
// or reversed order. An archive brand loses the latest programme id when grouped but keeps it when
// flattened.
TEST_F(BrandHubViewModelTest, SeriesAndMenuFollowTheProgrammeType) {
    // Deliberately unsorted. Series 2 arrives as episodes 2, 1, 3 and must come out as 3, 2, 1, so
    // a view model that merely reversed the input (3, 1, 2) would fail.
    const QList<EpisodeSpec> twoSeries{{1, 1}, {2, 2}, {1, 2}, {2, 1}, {2, 3}};
    const bool latest = true;
    // A named constant, so that the last column of each row reads as a word next to the other
    // flags.
    const std::vector<SeriesCase> cases{
        {"grouped, newest first",
         ProgrammeTypeEnum::Sst,
         false,
         false,
         twoSeries,
         {"Series 2", "Series 1", "More Like This"},
         {"Series 2", "Series 1"},
         {"s2e3", "s2e2", "s2e1"},
         "Series 2",
         latest},
        {"grouped archive, oldest first",
         ProgrammeTypeEnum::Sst,
         true,
         false,
         twoSeries,
         {"Series 1", "Series 2", "More Like This"},
         {"Series 1", "Series 2"},
         {"s1e1", "s1e2"},
         "Series 1",
         false},
        {"catalogue series titles",
         ProgrammeTypeEnum::Mst,
         false,
         false,
         twoSeries,
         {"The Second Storm", "Series 1", "More Like This"},
         {"The Second Storm", "Series 1"},
         {"s2e3", "s2e2", "s2e1"},
         "The Second Storm",
         latest},
        {"one series number",
         ProgrammeTypeEnum::Sst,
         false,
         false,
         {{3, 1}, {3, 2}},
         {"All Episodes", "More Like This"},
         {"All Episodes"},
         {"s3e2", "s3e1"},
         "All Episodes",
         latest},
        {"flattened, reverse of received",
         ProgrammeTypeEnum::Lr,
         false,
         false,
         {{1, 1}, {2, 5}, {1, 3}},
         {"All Episodes", "More Like This"},
         {"All Episodes"},
         {"s1e3", "s2e5", "s1e1"},
         "All Episodes",
         latest},
        {"flattened archive, as received",
         ProgrammeTypeEnum::Fb,
         true,
         false,
         {{1, 1}, {2, 5}, {1, 3}},
         {"All Episodes", "More Like This"},
         {"All Episodes"},
         {"s1e1", "s2e5", "s1e3"},
         "All Episodes",
         latest},
        {"single episode",
         ProgrammeTypeEnum::Ssu,
         false,
         false,
         {{0, 0}},
         {"Watch", "More Like This"},
         {"All Episodes"},
         {"s0e0"},
         "Watch",
         latest},
        {"single episode on the console",
         ProgrammeTypeEnum::Ssu,
         false,
         true,
         {{0, 0}},
         {"Add to My List", "Watch", "More Like This"},
         {"All Episodes"},
         {"s0e0"},
         "Watch",
         latest},
        {"console default is the second entry",
         ProgrammeTypeEnum::Sst,
         false,
         true,
         twoSeries,
         {"Add to My List", "Series 2", "Series 1", "More Like This"},
         {"Series 2", "Series 1"},
         {"s2e3", "s2e2", "s2e1"},
         "Series 2",
         latest},
        {"no episodes",
         ProgrammeTypeEnum::Sst,
         false,
         false,
         {},
         {"More Like This"},
         {},
         {},
         "More Like This",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Dropping the previous view model makes Show build a new one after the device flag has
        // been changed for this row.
        vm.reset();
        device->xbox = c.xbox;
        auto brand = MakeBrand(c.type, c.archive);
        // Every row gets the same catalogue series, yet the title "The Second Storm" is expected
        // only for the Mst type; the grouped Sst rows still show "Series 2". The catalogue is also
        // given in ascending order, so the expected order cannot simply be copied from it.
        auto second = std::make_shared<data::SeriesModel>();
        second->SetSeriesNumber(2);
        second->SetTitle(QStringLiteral("The Second Storm"));
        auto first = std::make_shared<data::SeriesModel>();
        first->SetSeriesNumber(1);  // no catalogue title: the numbered one stands
        brand->SetSeries({first, second});
        Show(brand, c.episodes);
        EXPECT_EQ(MenuTitles(), Texts(c.menu));
        EXPECT_EQ(SeriesTitles(), Texts(c.series));
        EXPECT_EQ(FirstSeriesEpisodes(), Texts(c.firstSeriesEpisodes));
        // Fatal on purpose, because the next line dereferences the item.
        ASSERT_TRUE(vm->SelectedMenuItem());
        EXPECT_EQ(vm->SelectedMenuItem()->Title(), QString::fromUtf8(c.selected));
        // The row without episodes has no series, so its keepsLatestProgId value is not read.
        if (!vm->Series().isEmpty()) {
            EXPECT_EQ(vm->Series().first()->LatestProgId(),
                      c.keepsLatestProgId ? u"1-0102-004"_s : QString());
            // Holds even when the selected menu entry is not a series: in the single-episode rows
            // "Watch" is selected while the "All Episodes" series is the selected one.
            EXPECT_EQ(vm->SelectedSeries(), vm->Series().first());
        }
        EXPECT_FALSE(vm->IsLoadingData());
        EXPECT_FALSE(vm->IsNoContent());
    }
}

// On the console the menu is Add to My List, Series 2, Series 1, More Like This, at indexes 0 to
// 3. The series count staying at 1 shows that neither of the two later selections is reported as a
// series landing.
TEST_F(BrandHubViewModelTest, SectionLandingsAreReportedPerKindOfItem) {
    device->xbox = true;
    Show(MakeBrand(), {{1, 1}, {2, 1}});
    // The default selection (Series 2) has landed once.
    ASSERT_EQ(recorder.Count<shell::BrandHubSeriesLandingMessage>(), 1);
    EXPECT_EQ(recorder.Last<shell::BrandHubSeriesLandingMessage>()->Series(), 2);
    EXPECT_EQ(recorder.Last<shell::BrandHubSeriesLandingMessage>()->BrandName(), u"harbour-lights");
    vm->SetSelectedMenuItem(vm->MenuItems().at(0));  // Add to My List: no landing
    vm->SetSelectedMenuItem(vm->MenuItems().at(3));
    EXPECT_EQ(recorder.Count<shell::BrandHubSeriesLandingMessage>(), 1);
    EXPECT_EQ(recorder.Count<shell::BrandHubMoreLikeThisLandingMessage>(), 1);
}

// A single-episode brand off the console has Watch at index 0 and More Like This at index 1. Watch
// is also the default selection, so its landing is recorded before anything is actioned.
TEST_F(BrandHubViewModelTest, WatchStartsThePlaybackWorkflowForTheEpisode) {
    Show(MakeBrand(ProgrammeTypeEnum::Ssu), {{0, 0}});
    EXPECT_EQ(recorder.Count<shell::BrandHubWatchLandingMessage>(), 1);
    // Stays invalid until the navigation callback runs, which is how the test tells that More Like
    // This did not navigate.
    QVariant navigated;
    vm->SetNavigateTo([&](const QVariant& p) { navigated = p; });
    vm->MenuActionedCommand()->Execute(ItemAt(1));  // More Like This does nothing
    EXPECT_FALSE(navigated.isValid());
    vm->MenuActionedCommand()->Execute(ItemAt(0));
    const auto workflow = navigated.value<std::shared_ptr<data::PlayableContentWorkflow>>();
    ASSERT_TRUE(workflow);
    EXPECT_EQ(workflow->Episode()->Name(), u"s0e0");
    EXPECT_TRUE(workflow->AnalyticsMetadata().isNull());
    EXPECT_FALSE(workflow->PlayFromStart().has_value());
}

// The requested image is 196 by 40 normally and 600 by 168 on the console. The programme id goes
// into the address with slashes, so "1-0102-004" appears as 1/0102/004.
TEST_F(BrandHubViewModelTest, SponsorImageSizeFollowsTheDeviceFamily) {
    Show(MakeBrand(), {{1, 1}});
    EXPECT_EQ(vm->BrandSponsorImageSource().toString(),
              u"http://ads.test/harbour-lights?p=1/0102/004&w=196&h=40");
    vm.reset();
    device->xbox = true;
    Show(MakeBrand(), {{1, 1}});
    EXPECT_EQ(vm->BrandSponsorImageSource().toString(),
              u"http://ads.test/harbour-lights?p=1/0102/004&w=600&h=168");
}

// The third colour of a theme is the one ThemeCta returns, so a known name gives #333333 and an
// unknown one falls back to the default's #cccccc.
TEST_F(BrandHubViewModelTest, ThemeComesFromTheConfigurationOrTheDefault) {
    data::ThemeSettings::SetTheme(
        QStringLiteral("harbour"),
        std::make_shared<data::ThemeModel>(data::ThemeModel{u"#111111"_s, u"#222222"_s, u"#333333"_s}));
    data::ThemeSettings::SetDefaultTheme(
        std::make_shared<data::ThemeModel>(data::ThemeModel{u"#aaaaaa"_s, u"#bbbbbb"_s, u"#cccccc"_s}));
    vm = Make();
    auto detail = std::make_shared<data::BrandDetail>();
    detail->SetModel(MakeBrand());
    detail->SetEpisodes({MakeEpisode(1, 1), MakeEpisode(1, 2)});
    detail->SetTheme(QStringLiteral("harbour"));
    vm->BindToData(QVariant::fromValue(detail->Model()));
    brandService->lastCallback(detail);
    EXPECT_EQ(vm->ThemeCta(), u"#333333");
    EXPECT_EQ(vm->Series().first()->Theme(), vm->Theme());
    // The same detail object is changed and delivered again after a new bind, so the second result
    // also shows that the earlier theme does not linger.
    detail->SetTheme(QStringLiteral("unknown"));
    vm->BindToData(QVariant::fromValue(detail->Model()));
    brandService->lastCallback(detail);
    EXPECT_EQ(vm->ThemeCta(), u"#cccccc");
}

// A collection is resolved through its content: the first item, if it is an episode, supplies the
// web-safe name for the brand request. The collection's name then travels on to the episodes
// shown.
TEST_F(BrandHubViewModelTest, CollectionOpensTheBrandOfItsFirstEpisode) {
    vm = Make();
    auto collection = std::make_shared<data::CollectionModel>();
    collection->SetName(QStringLiteral("Coastal Dramas"));
    collections->content = {MakeEpisode(1, 1)};
    vm->BindToData(QVariant::fromValue(collection));
    EXPECT_EQ(brandService->requested, QStringList{u"harbour-lights"_s});
    auto detail = std::make_shared<data::BrandDetail>();
    detail->SetModel(MakeBrand());
    detail->SetEpisodes({MakeEpisode(1, 1)});
    brandService->lastCallback(detail);
    EXPECT_EQ(vm->Series().first()->Episodes().first()->CollectionTitle(), u"Coastal Dramas");

    // A collection that yields a brand instead of an episode leads to no request. The count of 1
    // is the request from the first half, and the page ends as empty rather than still loading.
    collections->content = {MakeBrand()};
    vm->BindToData(QVariant::fromValue(collection));
    EXPECT_EQ(brandService->requested.size(), 1);
    EXPECT_TRUE(vm->IsNoContent());
    EXPECT_FALSE(vm->IsLoadingData());
}

// An episode passed directly and a brand without a web-safe title are both refused before any
// request, each raising one go-back event. A valid brand then starts loading, and a service error
// ends the loading with an empty menu.
TEST_F(BrandHubViewModelTest, UnusableParametersGoBackAndFailuresStopLoading) {
    vm = Make();
    int goBacks = 0;
    vm->ChildDialogGoBackEvent.Subscribe([&](shell::CoreViewModel*) { ++goBacks; });
    vm->BindToData(QVariant::fromValue(MakeEpisode(1, 1)));
    auto untitled = MakeBrand();
    untitled->SetBrandWebSafeTitle(QString());
    vm->BindToData(QVariant::fromValue(untitled));
    EXPECT_EQ(goBacks, 2);
    EXPECT_TRUE(brandService->requested.isEmpty());

    vm->BindToData(QVariant::fromValue(MakeBrand()));
    EXPECT_TRUE(vm->IsLoadingData());
    brandService->lastError(data::MakeError<data::WebException>(QStringLiteral("down")));
    EXPECT_FALSE(vm->IsLoadingData());
    EXPECT_TRUE(vm->IsServiceError());
    EXPECT_TRUE(vm->MenuItems().isEmpty());
}

// The same command toggles: it adds while the brand is not in the list and removes once it is. The
// fake returns pending results, so the state can be checked before and after each answer.
TEST_F(BrandHubViewModelTest, AddingAndRemovingFromMyList) {
    device->xbox = true;
    Show(MakeBrand(), {{1, 1}, {1, 2}});
    // Held across the whole test, which works because the item is updated in place when the state
    // changes, not replaced.
    const auto vaultia = vm->GetVaultiaMenuItem();
    ASSERT_TRUE(vaultia);
    EXPECT_FALSE(vaultia->IsInMyList());

    // Add, answered later.
    vm->MenuActionedCommand()->Execute(ItemAt(0));
    ASSERT_EQ(favourites->added, QStringList{u"harbour-lights"_s});
    EXPECT_FALSE(vm->IsBrandInMyList());
    // A null result still counts as success; only SetFailure is treated as an error.
    favourites->adds.back().SetResult(nullptr);
    EXPECT_TRUE(vm->IsBrandInMyList());
    EXPECT_TRUE(vaultia->IsInMyList());
    EXPECT_EQ(recorder.Last<shell::VaultiaAddedFavouriteItemMessage>()->ProgrammeBrand(), u"harbour-lights");

    // Remove.
    vm->MenuActionedCommand()->Execute(ItemAt(0));
    ASSERT_EQ(favourites->removed, QStringList{u"harbour-lights"_s});
    favourites->removes.back().SetResult({});
    EXPECT_FALSE(vaultia->IsInMyList());
    const auto deleted = recorder.Last<shell::VaultiaDeletedFavouriteItemMessage>();
    ASSERT_TRUE(deleted);
    EXPECT_EQ(deleted->MainAppSection(), u"brand_page");

    // A failing add leaves the state alone.
    vm->MenuActionedCommand()->Execute(ItemAt(0));
    favourites->adds.back().SetFailure(data::MakeError<data::WebException>(QStringLiteral("down")));
    EXPECT_FALSE(vaultia->IsInMyList());

    // Compares the complete list, so each of the three answers must have produced exactly one
    // notice, in this order.
    EXPECT_EQ(notification->Texts(),
              (QStringList{u"SucessMessageModel: Harbour Lights has been added to My List"_s,
                           u"SucessMessageModel: Harbour Lights has been removed from My List"_s,
                           u"ExceptionDetailsModel: Something went wrong. Please try again"_s}));
}

// Two conditions stop an add before the service is called: a full list, which shows a notice, and
// a signed-out viewer, who gets none here, so the notice count stays at 1.
TEST_F(BrandHubViewModelTest, LimitAndSignedOutViewerCallNoService) {
    device->xbox = true;
    Show(MakeBrand(), {{1, 1}, {1, 2}});
    favourites->limitReached = true;
    vm->MenuActionedCommand()->Execute(ItemAt(0));
    EXPECT_TRUE(favourites->added.isEmpty());
    ASSERT_EQ(notification->Texts().size(), 1);
    EXPECT_EQ(notification->Texts().first(),
              u"ExceptionDetailsModel: Sorry! The limit is 50 shows\nTo make room for this one please go to "
              u"Vaultia "
              "and remove something from My List"_s);

    signIn->signedIn = false;
    // Cleared so that being signed out is the only thing left that can stop the add.
    favourites->limitReached = false;
    vm->MenuActionedCommand()->Execute(ItemAt(0));
    EXPECT_TRUE(favourites->added.isEmpty());
    EXPECT_EQ(notification->notices.size(), 1u);
}

TEST_F(BrandHubViewModelTest, MyListStateOfTheBrandIsShownOnTheMenuItem) {
    device->xbox = true;
    auto brand = MakeBrand();
    brand->SetFavouriteSet(true);
    Show(brand, {{1, 1}, {1, 2}});
    EXPECT_TRUE(vm->IsBrandInMyList());
    EXPECT_TRUE(vm->GetVaultiaMenuItem()->IsInMyList());
    // On the UI thread only.
    dispatcher->immediate = false;
    vm->SetIsBrandInMyList(false);
    EXPECT_TRUE(vm->GetVaultiaMenuItem()->IsInMyList());
    dispatcher->RunAll();
    EXPECT_FALSE(vm->GetVaultiaMenuItem()->IsInMyList());
}

// The second request arrives while sign-in is already in progress and must not be announced again.
// After the view model is destroyed the same message has to go unheard, since the messenger is
// shared and outlives the page.
TEST_F(BrandHubViewModelTest, SignInPromptIsAnnouncedOnceAndEndsWithThePage) {
    vm = Make();
    platform::mvvm::Messenger::Default()->Send(shell::SignInRequiredModel{});
    platform::mvvm::Messenger::Default()->Send(shell::SignInRequiredModel{});
    EXPECT_TRUE(vm->IsSigningIn());
    ASSERT_EQ(recorder.Count<shell::SignInPromptMyListMessage>(), 1);
    EXPECT_EQ(recorder.Last<shell::SignInPromptMyListMessage>()->MainAppSection(), u"brand_page");
    vm->OnCancelSignIn();
    EXPECT_FALSE(vm->IsSigningIn());

    vm.reset();
    platform::mvvm::Messenger::Default()->Send(shell::SignInRequiredModel{});
    EXPECT_EQ(recorder.Count<shell::SignInPromptMyListMessage>(), 1);
}

// Listening for sign-in changes is tied to having a navigation action: setting one attaches,
// setting an empty one detaches, and destruction detaches too. If setting it twice attached twice,
// the first reload would leave three requests instead of two.
TEST_F(BrandHubViewModelTest, SignInChangeReloadsTheBrandWhileThePageIsShown) {
    Show(MakeBrand(), {{1, 1}, {1, 2}});
    signIn->Change(false);  // no navigation action yet: not listening
    EXPECT_EQ(brandService->requested.size(), 1);
    vm->SetNavigateTo([](const QVariant&) {});
    vm->SetNavigateTo([](const QVariant&) {});  // attached once, however often it is set
    signIn->Change(true);
    EXPECT_EQ(brandService->requested, (QStringList{u"harbour-lights"_s, u"harbour-lights"_s}));
    // The old content is cleared as soon as the reload starts; the fake has not answered yet, so
    // the page is still loading.
    EXPECT_TRUE(vm->MenuItems().isEmpty());
    EXPECT_TRUE(vm->IsLoadingData());
    vm->SetNavigateTo({});
    signIn->Change(false);
    EXPECT_EQ(brandService->requested.size(), 2);
    vm->SetNavigateTo([](const QVariant&) {});
    vm.reset();
    signIn->Change(true);  // a page that is gone does not reload
    EXPECT_EQ(brandService->requested.size(), 2);
}

// The selected section is saved by its title and restored only when navigating back. The default
// here is Series 2, so restoring Series 1 can be told apart from doing nothing.
TEST_F(BrandHubViewModelTest, SavedSectionIsSelectedOnceWithOneLanding) {
    Show(MakeBrand(), {{1, 1}, {2, 1}});
    vm->SetSelectedMenuItem(vm->MenuItems().at(1));  // Series 1
    auto cache = std::make_shared<shell::ObjectDictionary>();
    vm->WriteToPersistentCache(cache);
    EXPECT_EQ(cache->value(u"bhvm_l1menu"_s).toString(), u"Series 1");

    vm = Make();
    vm->SetCurrentNavigationMode(shell::NavigationMode::Back);
    // Drops the landings from the first visit, so the count below covers the restored page alone.
    recorder.Clear();
    Show(MakeBrand(), {{1, 1}, {2, 1}}, cache);
    EXPECT_EQ(vm->SelectedMenuItem()->Title(), u"Series 1");
    // One message for Series 1 means the default section was not selected and reported on the way
    // to the saved one.
    ASSERT_EQ(recorder.Count<shell::BrandHubSeriesLandingMessage>(), 1);
    EXPECT_EQ(recorder.Last<shell::BrandHubSeriesLandingMessage>()->Series(), 1);

    // A first visit ignores the saved section; a title that no longer exists leaves the default.
    vm = Make();
    vm->SetCurrentNavigationMode(shell::NavigationMode::New);
    Show(MakeBrand(), {{1, 1}, {2, 1}}, cache);
    EXPECT_EQ(vm->SelectedMenuItem()->Title(), u"Series 2");
    // Overwrites the saved title with one that matches no menu entry, so the default has to stand
    // although the mode is Back.
    cache->insert(u"bhvm_l1menu"_s, u"Series 9"_s);
    vm = Make();
    vm->SetCurrentNavigationMode(shell::NavigationMode::Back);
    Show(MakeBrand(), {{1, 1}, {2, 1}}, cache);
    EXPECT_EQ(vm->SelectedMenuItem()->Title(), u"Series 2");
}

// Rebinding a page that stayed in memory empties the menu and requests the brand again. The
// selection has to survive as a title, because the items it pointed to are gone by the time the
// answer builds new ones.
TEST_F(BrandHubViewModelTest, BackToAKeptPageFetchesAgainAndReselectsByTitle) {
    Show(MakeBrand(), {{1, 1}, {2, 1}});
    vm->SetSelectedMenuItem(vm->MenuItems().at(2));  // More Like This
    vm->RebindFromCachedState(QVariant::fromValue(MakeBrand()), shell::NavigationMode::Back);
    EXPECT_TRUE(vm->MenuItems().isEmpty());
    EXPECT_EQ(brandService->requested.size(), 2);
    // Built by hand rather than through Show, which would bind a second time and so bypass the
    // rebind being tested.
    auto detail = std::make_shared<data::BrandDetail>();
    detail->SetModel(MakeBrand());
    detail->SetEpisodes({MakeEpisode(1, 1), MakeEpisode(2, 1)});
    brandService->lastCallback(detail);
    EXPECT_EQ(vm->SelectedMenuItem()->Title(), u"More Like This");
}

}  // namespace
}  // namespace rewinda::testing::brand
