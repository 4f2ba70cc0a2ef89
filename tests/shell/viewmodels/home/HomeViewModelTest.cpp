/*
 * Tests the home page, from the feed filter up to its rows, tiles and child page. Item and Slice
 * build feed data, which the filter tests hand straight to HomepageFeedFilter and the fixture
 * feeds through a fake page service. A fixture test calls Load, then lets the service answer or
 * fail. The first two rows appear at once and later ones on the manual scheduler's virtual time,
 * so a test must advance that clock before it reads them. Navigation targets collect in the order
 * they are raised and are turned back into models when checked.
 */
#include <gmock/gmock.h>

#include "data/foundation/models/PlayableContentWorkflow.h"
#include "data/foundation/models/ResumeModel.h"
#include "shell/messages/PageLandingMessages.h"
#include "shell/navigation/NavigationParameter.h"
#include "shell/navigation/models/HomeChildModel.h"
#include "shell/navigation/models/HomePageModel.h"
#include "shell/navigation/models/VaultiaPageModel.h"
#include "shell/viewmodels/home/HomeChildViewModel.h"
#include "shell/viewmodels/home/HomeViewModel.h"
#include "shell/viewmodels/home/HomepageFeedFilter.h"
#include "support/MessengerRecorder.h"
#include "tests/shell/viewmodels/ViewModelTestDoubles.h"

namespace rewinda::testing {
namespace {

using namespace std::chrono_literals;
using data::SliceItemModel;
using data::SliceModel;
using shell::HomepageFeedFilter;
using ::testing::ElementsAre;

// The type decides the content: "episode" gets an episode with a resume position, and any other
// type, "collection" included, gets a brand. With withContent false the tile carries nothing but
// its type.
std::shared_ptr<SliceItemModel> Item(const QString& type, bool withContent = true) {
    auto item = std::make_shared<SliceItemModel>();
    item->SetType(type);
    if (withContent && type == QStringLiteral("episode")) {
        auto episode = std::make_shared<data::EpisodeModel>();
        episode->SetName(QStringLiteral("An episode"));
        // The resume position is there so that a test can see whether loading a row kept or
        // removed it.
        auto resume = std::make_shared<data::ResumeModel>();
        resume->SetSeconds(QStringLiteral("120"));
        episode->SetResume(resume);
        item->SetEpisode(episode);
    } else if (withContent) {
        item->SetBrand(Brand(QStringLiteral("a-brand")));
    }
    return item;
}

// The default of one brand tile keeps a slice from being dropped for lack of tiles when a test is
// about something else. Default arguments are evaluated on each call, so two slices built this way
// never share a tile.
std::shared_ptr<SliceModel> Slice(
    const QString& type, const QString& templateName,
    QList<std::shared_ptr<SliceItemModel>> items = {Item(QStringLiteral("brand"))},
    const QString& title = {}) {
    auto slice = std::make_shared<SliceModel>();
    slice->SetType(type);
    slice->SetTitle(title);
    // A null name, not merely an empty one, leaves the slice without collection properties. That
    // is a different case from properties with an unknown template: the filter keeps the first and
    // drops the second.
    if (!templateName.isNull()) {
        auto properties = std::make_shared<data::CollectionPropertiesModel>();
        properties->SetTemplate(templateName);
        slice->SetCollectionProperties(properties);
    }
    slice->SetSliceItems(items);
    return slice;
}

// A default-constructed QString is null, which makes Slice leave out the collection properties.
const QString kNone;

TEST(HomepageFeedFilterTest, KeepsSupportedRowsAndTiles) {
    struct Case {
        const char* name;
        std::shared_ptr<SliceModel> slice;
        bool kept;
    };
    // The two type cases use the HERO template, which a COLLECTION row passes with in the staged
    // loading test, so it is the type that gets them dropped. "collection" in lower case fails for
    // the same reason as "PROMO": the comparison is exact.
    const QList<Case> cases{
        {"most popular, level", Slice(QStringLiteral("MOST_POPULAR"), QStringLiteral("LEVEL")), true},
        {"unknown template", Slice(QStringLiteral("COLLECTION"), QStringLiteral("GRID")), false},
        {"no collection properties", Slice(QStringLiteral("MYLIST"), kNone), true},
        {"unknown type", Slice(QStringLiteral("PROMO"), QStringLiteral("HERO")), false},
        {"type compared by case", Slice(QStringLiteral("collection"), QStringLiteral("HERO")), false},
        {"only collection tiles",
         Slice(QStringLiteral("COLLECTION"), QStringLiteral("BOXSET"), {Item(QStringLiteral("collection"))}),
         false},
        {"tiles without content",
         Slice(QStringLiteral("COLLECTION"), QStringLiteral("BOXSET"),
               {Item(QStringLiteral("brand"), false)}),
         false},
        {"no tiles", Slice(QStringLiteral("COLLECTION"), QStringLiteral("BOXSET"), {}), false},
    };
    for (const auto& c : cases) {
        // Each slice is filtered in a list of its own, so the result holds one entry or none and a
        // wrong verdict points to a single case.
        const auto kept = HomepageFeedFilter::FilterSlices(HomepageFeedFilter::SliceList{c.slice});
        ASSERT_TRUE(kept.has_value());
        // The name is printed on failure; without it the cases could not be told apart, as they
        // all fail at this one line.
        EXPECT_EQ(kept->size(), c.kept ? 1 : 0) << c.name;
    }
    // An absent list stays absent and does not turn into an empty one.
    EXPECT_FALSE(HomepageFeedFilter::FilterSlices(std::nullopt).has_value());
}

// The returned list is ignored because the effect is on the slice itself: the filter edits the
// object the caller still holds. Three tiles go in, the "collection" tile is removed, and the
// other two keep their order.
TEST(HomepageFeedFilterTest, FiltersTilesInPlace) {
    const auto slice = Slice(
        QStringLiteral("COLLECTION"), QStringLiteral("LEVEL"),
        {Item(QStringLiteral("collection")), Item(QStringLiteral("episode")), Item(QStringLiteral("brand"))});
    HomepageFeedFilter::FilterSlices(HomepageFeedFilter::SliceList{slice});
    // This has to stop the test on a wrong size, since the lines below index into the list.
    ASSERT_EQ(slice->SliceItems().size(), 2);
    EXPECT_EQ(slice->SliceItems()[0]->Type(), QStringLiteral("episode"));
    EXPECT_EQ(slice->SliceItems()[1]->Type(), QStringLiteral("brand"));
}

// Owns the fakes and a view model for a device that is not a console. The model is declared after
// services and service, so it is destroyed before the fixture lets go of them.
class HomeViewModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        vm = Make(false);
        vm->SetNavigateTo([this](const QVariant& target) { navigated.append(target); });
    }

    // Models made here share the same page service, scheduler and messenger. They have no
    // navigation handler yet; SetUp adds one to its own model only, so an extra model does not
    // write to navigated.
    std::unique_ptr<shell::HomeViewModel> Make(bool xbox) {
        auto model = std::make_unique<shell::HomeViewModel>(std::make_shared<shell::DesignModeService>(),
                                                            service, std::make_shared<FakeDeviceFamily>(xbox),
                                                            services.scheduler);
        model->SetMessengerInstance(services.messenger);
        return model;
    }

    // This only starts the request. The page stays in its loading state until the test calls
    // Answer or Fail on the service.
    void Load() { vm->BindToData(QVariant::fromValue(std::make_shared<shell::HomePageModel>())); }

    // A page without a row collection reads the same as one with an empty collection, so a test
    // that cares about the difference must look at Slices itself.
    QList<int> ShownIndexes() const {
        QList<int> indexes;
        if (vm->Slices()) {
            for (const auto& row : *vm->Slices()) {
                indexes.append(row->Index());
            }
        }
        return indexes;
    }

    // Gives null when the target is of another type. The index must lie within navigated, so
    // callers assert its size first.
    template <typename T>
    std::shared_ptr<T> NavigatedAs(int index) const {
        return std::dynamic_pointer_cast<T>(shell::NavigationParameter::ToObject(navigated.at(index)));
    }

    CoreViewModelServices services;
    std::shared_ptr<FakeHomePageService> service = std::make_shared<FakeHomePageService>();
    std::unique_ptr<shell::HomeViewModel> vm;
    QList<QVariant> navigated;
};

// Seven slices go in. The first hero becomes HeroSlice with index 0, the second hero is dropped,
// and the five level rows take indexes 1 to 5. Two rows show at once, the third follows after 200
// ms and the others 50 ms apart, so row 5 arrives at 300 ms.
TEST_F(HomeViewModelTest, AddsRowsInStagesAfterTheFirstTwo) {
    // Recording has to begin before the load, or the landing message could be missed.
    MessengerRecorder recorder(services.messenger);
    recorder.Record<shell::HomePageLandingMessage>();
    Load();
    EXPECT_TRUE(vm->IsLoading());
    auto hero = Slice(QStringLiteral("COLLECTION"), QStringLiteral("HERO"));
    // The landing message must carry this same number, which shows that it takes its segment from
    // the hero row.
    hero->CollectionProperties()->SetSegmentId(42);
    data::SliceList slices{hero, Slice(QStringLiteral("COLLECTION"), QStringLiteral("HERO"))};
    for (int i = 0; i < 5; ++i) {
        slices.append(Slice(QStringLiteral("COLLECTION"), QStringLiteral("LEVEL")));
    }
    service->Answer(slices);

    EXPECT_FALSE(vm->IsLoading());
    ASSERT_TRUE(vm->HeroSlice());
    EXPECT_EQ(vm->HeroSlice()->Slice(), hero);
    EXPECT_EQ(vm->HeroSlice()->Index(), 0);
    EXPECT_THAT(ShownIndexes(), ElementsAre(1, 2));
    // Stopping 1 ms short and then stepping over the edge pins the delay to exactly 200 ms. The
    // same is done below for the 50 ms step, at 249 and 250 ms.
    services.scheduler->AdvanceBy(199ms);
    EXPECT_THAT(ShownIndexes(), ElementsAre(1, 2));
    services.scheduler->AdvanceBy(1ms);
    EXPECT_THAT(ShownIndexes(), ElementsAre(1, 2, 3));
    services.scheduler->AdvanceBy(49ms);
    EXPECT_THAT(ShownIndexes(), ElementsAre(1, 2, 3));
    services.scheduler->AdvanceBy(1ms);
    EXPECT_THAT(ShownIndexes(), ElementsAre(1, 2, 3, 4));
    services.scheduler->AdvanceBy(50ms);
    // The second hero row never appears below.
    EXPECT_THAT(ShownIndexes(), ElementsAre(1, 2, 3, 4, 5));
    // The chain of timers must end with the last row; a timer left over would keep firing with
    // nothing to add.
    EXPECT_EQ(services.scheduler->PendingTimers(), 0u);

    const auto landings = recorder.Messages<shell::HomePageLandingMessage>();
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_EQ(landings[0].SegmentId(), std::optional<int>(42));
}

// When the second load starts, two of the four rows are still waiting for their timers at 200 and
// 250 ms. If the new load did not stop them, advancing by a full second would bring them into the
// new page.
TEST_F(HomeViewModelTest, ANewLoadStopsTheOldRowsFillingTheNewPage) {
    Load();
    data::SliceList slices;
    for (int i = 0; i < 4; ++i) {
        slices.append(Slice(QStringLiteral("COLLECTION"), QStringLiteral("LEVEL")));
    }
    service->Answer(slices);
    const auto first = vm->Slices();
    Load();
    // The only row gets index 1 although there is no hero, so 0 stays reserved for the hero.
    service->Answer(data::SliceList{slices[0]});
    services.scheduler->AdvanceBy(1s);
    EXPECT_THAT(ShownIndexes(), ElementsAre(1));
    // The second load must bring a new collection, not refill the one the first load made.
    EXPECT_NE(vm->Slices(), first);
}

// An absent list and an empty one must end in the same state. Both passes use one view model, so
// the second also loads over a page that has already been shown.
TEST_F(HomeViewModelTest, AnEmptyOrAbsentReplyShowsAnEmptyPage) {
    for (const auto& reply :
         {std::optional<data::SliceList>(), std::optional<data::SliceList>(data::SliceList{})}) {
        Load();
        service->Answer(reply);
        EXPECT_FALSE(vm->IsLoading());
        // The hero view model exists but holds no slice. This differs from the cleared page, where
        // HeroSlice itself is null.
        ASSERT_TRUE(vm->HeroSlice());
        EXPECT_FALSE(vm->HeroSlice()->Slice());
        ASSERT_TRUE(vm->Slices());
        EXPECT_EQ(vm->Slices()->Count(), 0);
    }
}

TEST_F(HomeViewModelTest, AFailureShowsTheErrorAndIsRetriedOnReturn) {
    MessengerRecorder recorder(services.messenger);
    recorder.Record<shell::HomePageLandingMessage>();
    Load();
    service->Fail();
    EXPECT_FALSE(vm->IsLoading());
    EXPECT_TRUE(vm->IsServiceError());
    // The landing is reported once even though the load failed.
    EXPECT_EQ(recorder.Messages<shell::HomePageLandingMessage>().size(), 1u);
    // The page base binds afresh to a page whose binding failed.
    EXPECT_TRUE(vm->BindingFailed());
}

// The text "Home" is not a HomePageModel, so the view model asks to go back once and sends no
// request.
TEST_F(HomeViewModelTest, AnythingButTheHomeParameterGoesBack) {
    int backs = 0;
    vm->ChildDialogGoBackEvent.Subscribe([&](shell::CoreViewModel*) { ++backs; });
    vm->BindToData(QVariant(QStringLiteral("Home")));
    EXPECT_EQ(service->requests, 0);
    EXPECT_EQ(backs, 1);
}

// The two models differ only in the device family, so that alone decides whether the page may be
// restored from cache.
TEST_F(HomeViewModelTest, TheConsoleNeverRestoresItsHomePage) {
    EXPECT_TRUE(vm->IsCacheAllowed());
    EXPECT_FALSE(Make(true)->IsCacheAllowed());
}

// The tiles are kept in variables because loading changes them in place, and the test looks at
// them again afterwards. The row decides how an episode starts: continue-watching resumes it,
// while another row plays it from the start.
TEST_F(HomeViewModelTest, TilesOpenBrandsAndPlayEpisodesFromTheStartOrResume) {
    Load();
    const auto episodeItem = Item(QStringLiteral("episode"));
    const auto brandItem = Item(QStringLiteral("brand"));
    const auto watchingEpisode = Item(QStringLiteral("episode"));
    service->Answer(data::SliceList{
        Slice(QStringLiteral("CONTINUE_WATCHING"), QStringLiteral("LEVEL"), {watchingEpisode}),
        Slice(QStringLiteral("COLLECTION"), QStringLiteral("LEVEL"), {episodeItem, brandItem}),
    });
    // Both rows are among the first two, so they can be read without advancing the clock. These
    // positions count from 0, unlike Index, which starts at 1 for rows.
    const auto watching = vm->Slices()->At(0);
    const auto other = vm->Slices()->At(1);
    EXPECT_TRUE(watching->IsContinueWatching());
    // Only the continue-watching row keeps the progress of its tiles.
    EXPECT_TRUE(watchingEpisode->Episode()->Resume());
    EXPECT_FALSE(episodeItem->Episode()->Resume());

    watching->NavigateToBrandCommand()->Execute(QVariant::fromValue(watchingEpisode));
    other->NavigateToBrandCommand()->Execute(QVariant::fromValue(episodeItem));
    other->NavigateToBrandCommand()->Execute(QVariant::fromValue(brandItem));
    // A parameter that is not a tile is ignored, so four commands give three navigations.
    other->NavigateToBrandCommand()->Execute(QVariant(QStringLiteral("not an item")));
    ASSERT_EQ(navigated.size(), 3);
    EXPECT_EQ(NavigatedAs<data::PlayableContentWorkflow>(0)->PlayFromStart(), std::optional<bool>(false));
    EXPECT_EQ(NavigatedAs<data::PlayableContentWorkflow>(1)->PlayFromStart(), std::optional<bool>(true));
    // This compares pointers: the target leads back to the very brand object of the tile, not to a
    // copy.
    EXPECT_EQ(NavigatedAs<data::BrandModel>(2), brandItem->Brand());
}

// The kind of row picks the page. Continue-watching opens the personal area with no menu index,
// MYLIST opens it at index 1, and a collection row opens the child page with its own slice and
// index.
TEST_F(HomeViewModelTest, RowPagesOpenThePersonalAreaOrTheChildPage) {
    Load();
    const auto row = Slice(QStringLiteral("COLLECTION"), QStringLiteral("LEVEL"));
    service->Answer(data::SliceList{Slice(QStringLiteral("CONTINUE_WATCHING"), kNone),
                                    Slice(QStringLiteral("MYLIST"), kNone), row});
    // The third row is added only after 200 ms; without this step the loop would run two commands
    // and the size check would fail.
    services.scheduler->AdvanceBy(200ms);
    for (const auto& slice : *vm->Slices()) {
        slice->NavigateToChildViewCommand()->Execute();
    }
    ASSERT_EQ(navigated.size(), 3);
    EXPECT_EQ(NavigatedAs<shell::VaultiaPageModel>(0)->SelectedMenuIndex(), std::nullopt);
    EXPECT_EQ(NavigatedAs<shell::VaultiaPageModel>(1)->SelectedMenuIndex(), std::optional<int>(1));
    const auto child = NavigatedAs<shell::HomeChildModel>(2);
    EXPECT_EQ(child->Slice(), row);
    // The child page gets the row's Index, which counts from 1, so the third row passes 3.
    EXPECT_EQ(child->SliceIndex(), 3);
}

TEST_F(HomeViewModelTest, ClearingTheStateEmptiesThePage) {
    Load();
    service->Answer(data::SliceList{Slice(QStringLiteral("COLLECTION"), QStringLiteral("LEVEL"))});
    vm->ClearCachedState();
    // After clearing, both the rows and the hero are null, whereas an empty reply leaves empty
    // objects in their place.
    EXPECT_FALSE(vm->Slices());
    EXPECT_FALSE(vm->HeroSlice());
    EXPECT_FALSE(vm->IsLoading());
}

// With five tiles, index 4 is the last and index 7 gives null instead of failing.
TEST(ItemCollectionWrapperTest, ReadsPastTheEndAsNone) {
    shell::HomeSliceViewModel row;
    row.SetSlice(
        Slice(QStringLiteral("COLLECTION"), QStringLiteral("LEVEL"),
              {Item(QStringLiteral("brand")), Item(QStringLiteral("brand")), Item(QStringLiteral("brand")),
               Item(QStringLiteral("brand")), Item(QStringLiteral("brand"))}));
    EXPECT_EQ(row.SliceItemsCount(), std::optional<int>(5));
    EXPECT_TRUE(row.SliceItemCollectionWrapper()->Item(4));
    EXPECT_FALSE(row.SliceItemCollectionWrapper()->Item(7));
    // Without a slice the count is absent, not 0, yet the wrapper is still there and can be asked
    // for any tile.
    row.SetSlice(nullptr);
    EXPECT_EQ(row.SliceItemsCount(), std::nullopt);
    EXPECT_FALSE(row.SliceItemCollectionWrapper()->Item(0));
}

// The child page takes its row and index from the parameter. Setting the selected tile is enough
// to open its brand; no command is run.
TEST(HomeChildViewModelTest, BindsTheRowAndOpensChosenBrands) {
    CoreViewModelServices services;
    shell::HomeChildViewModel vm(std::make_shared<shell::DesignModeService>());
    QList<QVariant> navigated;
    vm.SetNavigateTo([&](const QVariant& target) { navigated.append(target); });
    auto model = std::make_shared<shell::HomeChildModel>();
    const auto brandItem = Item(QStringLiteral("brand"));
    model->SetSlice(Slice(QStringLiteral("COLLECTION"), QStringLiteral("LEVEL"),
                          {brandItem, Item(QStringLiteral("episode"))}));
    model->SetSliceIndex(4);
    vm.BindToData(QVariant::fromValue(model));
    EXPECT_EQ(vm.SliceIndex(), 4);
    EXPECT_EQ(vm.SliceItemsCount(), std::optional<int>(2));
    vm.SetSelectedSliceItem(brandItem);
    ASSERT_EQ(navigated.size(), 1);
    EXPECT_EQ(shell::NavigationParameter::ToObject(navigated[0]), brandItem->Brand());

    // A page parameter without a row shows an empty page.
    vm.BindToData(QVariant::fromValue(std::make_shared<shell::HomeChildModel>()));
    EXPECT_EQ(vm.SliceItemsCount(), std::nullopt);
    EXPECT_FALSE(vm.Slice());
}

}  // namespace
}  // namespace rewinda::testing
