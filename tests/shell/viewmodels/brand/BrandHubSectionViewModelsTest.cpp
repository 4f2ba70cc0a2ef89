/*
 * Tests the view models of the brand page sections: watch, episodes, people also watched and
 * Vaultia. Sections are bound with a QVariant, and those that need stored progress or favourites
 * then wait for a double to answer, so the tests check the state both before and after the answer.
 * The section parameters are also sent through the navigation serialiser, because the frame's
 * history stores them in that form. The Vaultia tests add a lifetime: it follows sign-in and
 * favourites changes until its navigation action is removed or it is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/cms/storage/Progress.h"
#include "data/cms/storage/QzUserModel.h"
#include "data/foundation/Exception.h"
#include "data/foundation/IoC.h"
#include "data/foundation/models/SeriesModel.h"
#include "shell/navigation/NavigationParameter.h"
#include "shell/viewmodels/brand/BrandDoubles.h"
#include "shell/viewmodels/brand/BrandHubEpisodesViewModel.h"
#include "shell/viewmodels/brand/BrandHubPeopleAlsoWatchedViewModel.h"
#include "shell/viewmodels/brand/BrandHubVaultiaModel.h"
#include "shell/viewmodels/brand/BrandHubVaultiaViewModel.h"
#include "shell/viewmodels/brand/BrandHubWatchViewModel.h"
#include "shell/viewmodels/brand/SeriesModel.h"
#include "support/FakeDateTimeService.h"
#include "support/ViewModelDoubles.h"

namespace rewinda::testing::brand {
namespace {

using namespace Qt::StringLiterals;
using data::IoC;

// Only the asset id is set, as that is what stored progress is matched against.
std::shared_ptr<data::EpisodeModel> Episode(const QString& assetId) {
    auto episode = std::make_shared<data::EpisodeModel>();
    episode->SetMediaAssetId(assetId);
    return episode;
}

class SectionViewModelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The device clock is a day behind the server: only the server's counts.
        clock->Set(data::DateTime(2026, 12, 29, 12, 0, 0, 0, data::DateTimeKind::Utc));
        // The distance is a full day so that an age measured with the wrong clock lands on the
        // other side of the limit.
        clock->serverOffset = data::TimeSpan::FromDays(1);
    }
    void TearDown() override { IoC::Clear(); }

    void StoreProgress(const QString& assetId, data::TimeSpan age) {
        // The user is created on demand, so a test that stores nothing leaves it null, which the
        // view models see as no stored data.
        if (!storage->user) {
            storage->user = std::make_shared<data::CmsQzUserModel>();
        }
        auto progress = std::make_shared<data::CmsProgress>();
        progress->SetMediaAssetId(assetId);
        // The age counts back from server time; a negative age gives an update that lies in the
        // future.
        progress->SetLastUpdateDate(clock->ServerNow() - age);
        storage->user->ProgressList().append(progress);
    }

    CoreViewModelServices services;
    std::shared_ptr<QueuedDispatcherHelper> dispatcher = services.dispatcher;
    std::shared_ptr<FakeStorage> storage = std::make_shared<FakeStorage>();
    std::shared_ptr<FakeDateTimeService> clock = std::make_shared<FakeDateTimeService>();
    std::shared_ptr<FakeSignIn> signIn = std::make_shared<FakeSignIn>();
    std::shared_ptr<FakeFavourites> favourites = std::make_shared<FakeFavourites>();
};

TEST_F(SectionViewModelsTest, WatchOffersResumeForProgressOfAtMostThirtyDays) {
    // A null storedAsset means that nothing is stored for the row, and its age is then unused.
    struct Case {
        const char* name;
        const char* storedAsset;
        data::TimeSpan age;
        const char* expected;
    };
    const auto hours = [](int days, int h) {
        return data::TimeSpan::FromDays(days) + data::TimeSpan::FromHours(h);
    };
    // The age counts in whole days: 30 days and 23 hours still make 30 and allow resuming, 31 days
    // do not. The 31-day row also tells the clocks apart, since the device clock would make it 30
    // days and offer "Resume". Asset ids are compared with case.
    const std::vector<Case> cases{
        {"today", "a1", hours(0, 2), "Resume"},
        {"30 days 23 hours", "a1", hours(30, 23), "Resume"},
        {"31 days", "a1", hours(31, 0), "Play"},
        {"updated in the future", "a1", -hours(2, 0), "Resume"},
        {"another episode's progress", "b2", hours(1, 0), "Play"},
        {"asset id differs in case", "A1", hours(1, 0), "Play"},
        {"no stored data", nullptr, {}, "Play"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // StoreProgress() appends, so without this reset a row would also see the progress of the
        // rows before it.
        storage->user.reset();
        if (c.storedAsset != nullptr) {
            StoreProgress(QString::fromUtf8(c.storedAsset), c.age);
        }
        shell::BrandHubWatchViewModel vm(nullptr, storage, clock);
        vm.BindToData(QVariant::fromValue(Episode(u"a1"_s)));
        EXPECT_EQ(vm.PlayTextString(), u"Play");  // nothing stored is known yet
        storage->Answer();
        EXPECT_EQ(vm.PlayTextString(), QString::fromUtf8(c.expected));
        EXPECT_EQ(storage->gamerIds.last(), u"0");
    }
}

TEST_F(SectionViewModelsTest, WatchRereadsProgressWhenLoadedAndRefusesOtherData) {
    shell::BrandHubWatchViewModel vm(nullptr, storage, clock);
    vm.BindToData(QVariant::fromValue(Episode(u"a1"_s)));
    storage->Answer();
    EXPECT_FALSE(vm.IsResumeable());
    StoreProgress(u"a1"_s, data::TimeSpan::FromDays(3));
    int raised = 0;
    // Connected after the first answer, so raised counts only the change caused by the second
    // read.
    QObject::connect(&vm, &shell::BrandHubWatchViewModel::playTextStringChanged, [&] { ++raised; });
    // Loading again starts a new read; the progress stored since the first one is noticed only
    // through it.
    vm.OnLoaded();
    storage->Answer();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(vm.IsResumeable());

    // An empty parameter and one of the wrong type fail with different exceptions. The second is
    // caught by hand because its message is checked as well.
    EXPECT_THROW(vm.BindToData(QVariant()), data::ArgumentNullException);
    try {
        vm.BindToData(QVariant::fromValue(std::make_shared<data::BrandModel>()));
        // Reached only if nothing was thrown, which would otherwise let the test pass unnoticed.
        ADD_FAILURE();
    } catch (const data::ArgumentException& e) {
        EXPECT_EQ(e.Message(), u"Expected EpisodeModel object.");
    }
    // Storage and clock are both required, and their absence is reported at construction, not at
    // the first read.
    EXPECT_THROW(shell::BrandHubWatchViewModel(nullptr, nullptr, clock), data::ArgumentNullException);
    EXPECT_THROW(shell::BrandHubWatchViewModel(nullptr, storage, nullptr), data::ArgumentNullException);
}

TEST_F(SectionViewModelsTest, EpisodesTakeTheSeriesAndTheStoredProgress) {
    auto series = std::make_shared<shell::SeriesModel>();
    series->SetEpisodes({Episode(u"a1"_s), Episode(u"a2"_s)});
    series->SetLatestProgId(u"1-0101-002"_s);
    // The three colours differ so that ThemeCta() can be tied to one of them, the third.
    auto theme = std::make_shared<data::ThemeModel>(data::ThemeModel{u"#1"_s, u"#2"_s, u"#3"_s});
    series->SetTheme(theme);
    StoreProgress(u"a2"_s, data::TimeSpan::FromDays(1));

    shell::BrandHubEpisodesViewModel vm(nullptr, storage);
    vm.BindToData(QVariant::fromValue(series));
    EXPECT_EQ(vm.Episodes(), series->Episodes());
    EXPECT_EQ(vm.LatestProgId(), u"1-0101-002");
    EXPECT_EQ(vm.ThemeCta(), u"#3");
    // The series fields are there right after binding, but the progress already stored is not
    // visible until storage answers.
    EXPECT_TRUE(vm.GetProgressList().isEmpty());
    storage->Answer();
    ASSERT_EQ(vm.GetProgressList().size(), 1);

    // When the page loads again, the list is read again and applied on the UI thread.
    dispatcher->immediate = false;
    StoreProgress(u"a1"_s, data::TimeSpan::FromDays(2));
    vm.OnLoaded();
    storage->Answer();
    // The storage double now holds two entries and has answered, but the view model keeps its own
    // list of one until the queued update runs.
    EXPECT_EQ(vm.GetProgressList().size(), 1);
    dispatcher->RunAll();
    EXPECT_EQ(vm.GetProgressList().size(), 2);

    EXPECT_THROW(vm.BindToData(QVariant()), data::ArgumentNullException);
    try {
        vm.BindToData(QVariant::fromValue(Episode(u"a1"_s)));
        ADD_FAILURE();
    } catch (const data::ArgumentException& e) {
        EXPECT_EQ(e.Message(), u"Expected SeriesModel object.");
    }
}

TEST_F(SectionViewModelsTest, MoreLikeThisWrapsTheBrandsInOrder) {
    QList<std::shared_ptr<data::BrandModel>> brands;
    for (const QString& title : {u"a"_s, u"b"_s, u"c"_s}) {
        brands.append(std::make_shared<data::BrandModel>());
        brands.last()->SetBrandWebSafeTitle(title);
    }
    shell::BrandHubPeopleAlsoWatchedViewModel vm(nullptr);
    vm.BindToData(QVariant::fromValue(brands));
    ASSERT_EQ(vm.Brands().size(), 3);
    for (int i = 0; i < 3; ++i) {
        // The wrapped pointer is compared with the brand at the same index, which checks the order
        // and that the brands were not copied.
        EXPECT_EQ(vm.Brands().at(i)->WrappedValue(), brands.at(i));
    }
    // As the section frame hands it over: through the frame's history.
    QVariant stored;
    // After the round trip the brands need not be the same objects, so the check below compares a
    // title instead of pointers.
    ASSERT_TRUE(shell::NavigationParameter::TryDeserializeNavigationParameter(
        shell::NavigationParameter::SerializeNavigationParameter(QVariant::fromValue(brands)), stored));
    vm.BindToData(stored);
    ASSERT_EQ(vm.Brands().size(), 3);
    EXPECT_EQ(vm.Brands().at(2)->WrappedValue()->BrandWebSafeTitle(), u"c");

    EXPECT_THROW(vm.BindToData(QVariant()), data::ArgumentNullException);
    EXPECT_THROW(vm.BindToData(QVariant::fromValue(Episode(u"a1"_s))), data::ArgumentException);
    // A plain list is accepted only if its elements are brands; a list holding an episode is
    // refused like a single episode.
    EXPECT_THROW(vm.BindToData(QVariantList{QVariant::fromValue(Episode(u"a1"_s))}), data::ArgumentException);
}

TEST_F(SectionViewModelsTest, SectionParametersSurviveTheFrameHistory) {
    auto series = std::make_shared<shell::SeriesModel>();
    series->SetTitle(u"Series 2"_s);
    series->SetSeriesNumber(2);
    series->SetEpisodes({Episode(u"a1"_s), Episode(u"a2"_s)});
    QVariant decoded;
    ASSERT_TRUE(shell::NavigationParameter::TryDeserializeNavigationParameter(
        shell::NavigationParameter::SerializeNavigationParameter(QVariant::fromValue(series)), decoded));
    // value() gives a null pointer if the decoded type does not match, so the assertion below
    // checks the type as well. The episodes inside the series must survive too.
    const auto back = decoded.value<std::shared_ptr<shell::SeriesModel>>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Title(), u"Series 2");
    ASSERT_EQ(back->Episodes().size(), 2);
    EXPECT_EQ(back->Episodes().at(1)->MediaAssetId(), u"a2");
    // The catalogue's series record keeps its own name.
    auto catalogue = std::make_shared<data::SeriesModel>();
    // Two classes are called SeriesModel, one in shell and one in data. This one must come back as
    // the data type and not be mistaken for the section parameter above.
    ASSERT_TRUE(shell::NavigationParameter::TryDeserializeNavigationParameter(
        shell::NavigationParameter::SerializeNavigationParameter(QVariant::fromValue(catalogue)), decoded));
    EXPECT_TRUE(decoded.value<std::shared_ptr<data::SeriesModel>>());

    auto vaultia = std::make_shared<shell::BrandHubVaultiaModel>();
    vaultia->SetBrandWebSafeTitle(u"night-desk"_s);
    ASSERT_TRUE(shell::NavigationParameter::TryDeserializeNavigationParameter(
        shell::NavigationParameter::SerializeNavigationParameter(QVariant::fromValue(vaultia)), decoded));
    EXPECT_EQ(decoded.value<std::shared_ptr<shell::BrandHubVaultiaModel>>()->BrandWebSafeTitle(),
              u"night-desk");
}

class VaultiaSectionTest : public SectionViewModelsTest {
protected:
    void Bind() {
        auto model = std::make_shared<shell::BrandHubVaultiaModel>();
        model->SetBrandWebSafeTitle(u"night-desk"_s);
        vm->BindToData(QVariant::fromValue(model));
        // A function that does nothing is enough to stand for a section in use; an empty one, as
        // passed in the sign-in test, makes the section stop following changes.
        vm->SetNavigateTo([](const QVariant&) {});
    }
    void SetUp() override {
        SectionViewModelsTest::SetUp();
        vm = std::make_unique<shell::BrandHubVaultiaViewModel>(signIn, favourites);
    }
    void TearDown() override {
        // The view model goes first, while the container and the doubles are still there.
        vm.reset();
        SectionViewModelsTest::TearDown();
    }
    // Held by pointer so that a test can destroy the section midway and check that later events
    // and answers do no harm.
    std::unique_ptr<shell::BrandHubVaultiaViewModel> vm;
};

TEST_F(VaultiaSectionTest, SignedInViewerSeesWhetherTheBrandIsInMyList) {
    Bind();
    EXPECT_TRUE(vm->IsSignedIn());
    // Binding starts exactly one read for a signed-in viewer; its answer decides the listing.
    ASSERT_EQ(favourites->reads.size(), 1u);
    favourites->reads.back().SetResult(FakeFavourites::ListOf({u"harbour-lights"_s, u"night-desk"_s}));
    EXPECT_TRUE(vm->IsBrandInMyList());

    // Removed elsewhere: the change is followed. Titles compare exactly.
    favourites->changed.Raise();
    ASSERT_EQ(favourites->reads.size(), 2u);
    favourites->reads.back().SetResult(FakeFavourites::ListOf({u"Night-Desk"_s}));
    EXPECT_FALSE(vm->IsBrandInMyList());

    // A failing read shows the brand as not listed and reads nothing more.
    favourites->changed.Raise();
    // List the brand again first, so that the change to false after the failure can be seen.
    favourites->reads.back().SetResult(FakeFavourites::ListOf({u"night-desk"_s}));
    EXPECT_TRUE(vm->IsBrandInMyList());
    favourites->changed.Raise();
    favourites->reads.back().SetFailure(data::MakeError<data::WebException>(u"down"_s));
    EXPECT_FALSE(vm->IsBrandInMyList());
    // One read from binding and three from the change events; the failure caused no retry.
    EXPECT_EQ(favourites->reads.size(), 4u);
}

TEST_F(VaultiaSectionTest, SignInChangesAreFollowedUntilTheSectionIsLeft) {
    signIn->signedIn = false;
    Bind();
    EXPECT_FALSE(vm->IsSignedIn());
    // Signed out, there is no list to ask for, so binding reads nothing until sign-in changes.
    EXPECT_TRUE(favourites->reads.empty());

    signIn->Change(true);
    EXPECT_TRUE(vm->IsSignedIn());
    ASSERT_EQ(favourites->reads.size(), 1u);
    favourites->reads.back().SetResult(FakeFavourites::ListOf({u"night-desk"_s}));
    EXPECT_TRUE(vm->IsBrandInMyList());

    // Signing out drops the listing at once, without a read.
    signIn->Change(false);
    EXPECT_FALSE(vm->IsSignedIn());
    EXPECT_FALSE(vm->IsBrandInMyList());

    // After this, both events are ignored: the section still reports signed out although the
    // service says otherwise, and the count stays at one.
    vm->SetNavigateTo({});
    signIn->Change(true);
    favourites->changed.Raise();
    EXPECT_FALSE(vm->IsSignedIn());
    EXPECT_EQ(favourites->reads.size(), 1u);

    // Binding again attaches once; a destroyed section hears nothing.
    Bind();
    Bind();
    // The count is taken after both bindings, whatever they read themselves. A single change must
    // then add one read; a second subscription left by the repeated binding would add two.
    const auto reads = favourites->reads.size();
    favourites->changed.Raise();
    EXPECT_EQ(favourites->reads.size(), reads + 1);
    vm.reset();
    favourites->changed.Raise();
    signIn->Change(false);
    EXPECT_EQ(favourites->reads.size(), reads + 1);
}

TEST_F(VaultiaSectionTest, AnswerAfterTheSectionIsGoneIsDropped) {
    Bind();
    // The copy shares its state with the read the section is waiting for, so it can still be
    // completed after the section is destroyed.
    auto pending = favourites->reads.back();
    vm.reset();
    pending.SetResult(FakeFavourites::ListOf({u"night-desk"_s}));
    // There is no state left to check; the test passes by getting here without the answer touching
    // the destroyed section.
    SUCCEED();
}

TEST_F(VaultiaSectionTest, ClearingForgetsTheState) {
    Bind();
    favourites->reads.back().SetResult(FakeFavourites::ListOf({u"night-desk"_s}));
    vm->ClearCachedState();
    // The sign-in double still says signed in, so false here shows that the section's own state
    // was cleared.
    EXPECT_FALSE(vm->IsSignedIn());
    EXPECT_FALSE(vm->IsBrandInMyList());
    EXPECT_TRUE(vm->BrandWebSafeTitle().isNull());
    // Data of the wrong type is still refused after clearing.
    EXPECT_THROW(vm->BindToData(QVariant::fromValue(Episode(u"a1"_s))), data::ArgumentException);
}

}  // namespace
}  // namespace rewinda::testing::brand
