/*
 * Tests the app menu: its three entry lists, the selection and its debounce, navigation that
 * starts elsewhere, and the search box. The fakes let a test play the outside world through
 * Arrive, Answer, Fail and the scheduler. Effects are read from navigated, from the count of
 * history clears and from recorded messages. The menu tests call OnLoaded first, after which Home
 * is selected and opened, so their navigation counts start at one. The search tests need no menu
 * and leave that call out.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>

#include "data/cms/ads/IQzOnPageAdvertisingService.h"
#include "shell/messages/SearchMessages.h"
#include "shell/navigation/NavigationParameter.h"
#include "shell/navigation/models/CatchUpPageModel.h"
#include "shell/navigation/models/HomePageModel.h"
#include "shell/navigation/models/VaultiaPageModel.h"
#include "shell/viewmodels/menu/MenuViewModel.h"
#include "support/MessengerRecorder.h"
#include "tests/shell/viewmodels/ViewModelTestDoubles.h"

namespace rewinda::testing {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

// Stands in for page navigation: it has no frame, counts the history clears and raises the
// navigated event when a test asks for it.
class FakeNavigationService final : public shell::INavigationService {
public:
    // The view model has to subscribe to the same event object that Arrive raises, so this returns
    // a reference to the member.
    NavigatedEvent& Navigated() override { return navigated; }
    void ClearHistory() override { ++historyClears; }
    platform::xaml::Frame* CurrentFrame() const override { return nullptr; }
    void SetCurrentFrame(platform::xaml::Frame*) override {}

    // The event carries the parameter as serialized text, so the view model must turn it back into
    // a model to know which page was reached. The page name is what search reports later give as
    // the place of the search.
    void Arrive(const QVariant& parameter, bool back, const QString& page = QStringLiteral("page")) {
        const QString text = shell::NavigationParameter::SerializeNavigationParameter(parameter);
        navigated.Raise(nullptr, data::NavigatedEventArgs(text, page, back));
    }
    NavigatedEvent navigated;
    int historyClears = 0;
};

// Writes the requested size into the path, so a test can read from an image source which size was
// asked for: 132 by 32 gives /sponsor/132x32. The other lookups return an empty URL.
class SponsorAdvertising final : public data::IQzOnPageAdvertisingService {
public:
    QUrl GetConsoleSponsorshipUri() override { return {}; }
    QUrl GetAppSponsorshipUri(int width, int height) override {
        return QUrl(QStringLiteral("http://127.0.0.1/sponsor/%1x%2").arg(width).arg(height));
    }
    QUrl GetBrandSponsorshipUri(const std::shared_ptr<data::EpisodeModel>&) override { return {}; }
    QUrl GetBrandSponsorshipUri(const QString&, const QString&, int, int) override { return {}; }
    QUrl GetCollectionSponsorshipUri(const std::shared_ptr<data::CollectionModel>&,
                                     data::SupportedCollectionSponsorImageDimensions) override {
        return {};
    }
};

// Delivers the last value of a burst 300 ms after it, on virtual time.
class ScheduledDebounce final : public shell::IValueDebounce {
public:
    explicit ScheduledDebounce(std::shared_ptr<ManualScheduler> scheduler)
        : scheduler(std::move(scheduler)) {}
    // Stopping first drops the waiting action and starts the 300 ms again, so of several quick
    // calls only the last one runs. The timer refers to this object, which therefore has to live
    // until the timer fires or Stop is called.
    void DebounceAction(std::function<void()> action) override {
        Stop();
        pending = scheduler->Schedule(300ms, [this, action] {
            // The id is cleared before the action runs, so an action that debounces again does not
            // cancel a timer that has already fired, and the new id is not wiped afterwards.
            pending.reset();
            action();
        });
    }
    // Drops the waiting action without running it, and does nothing when none is waiting.
    void Stop() override {
        if (pending) {
            scheduler->Cancel(*pending);
            pending.reset();
        }
    }
    // The delay is on at all times; SetIsActive is ignored, so it cannot be turned off through
    // this double.
    bool IsActive() const override { return true; }
    void SetIsActive(bool) override {}
    std::shared_ptr<ManualScheduler> scheduler;
    std::optional<platform::system::Scheduler::TimerId> pending;
};

class MenuViewModelTest : public ::testing::Test {
protected:
    void SetUp() override { vm = Make(false); }

    // Builds a model for either device over the shared navigation and search fakes. The factory
    // lambda holds its own reference to the scheduler, so debouncers made later run on the same
    // virtual clock.
    std::unique_ptr<shell::MenuViewModel> Make(bool xbox) {
        auto scheduler = services.scheduler;
        auto factory = std::make_shared<shell::ValueDebounceFactory>(
            [scheduler] { return std::make_shared<ScheduledDebounce>(scheduler); });
        auto model = std::make_unique<shell::MenuViewModel>(
            std::make_shared<shell::DesignModeService>(), factory, navigation, search,
            std::make_shared<SponsorAdvertising>(), std::make_shared<FakeDeviceFamily>(xbox));
        model->SetMessengerInstance(services.messenger);
        // Targets are stored as text: the class name when the target leads to an object, otherwise
        // the plain value. That lets tests compare navigations as strings without casting.
        model->SetNavigateTo([this](const QVariant& target) {
            const auto object = shell::NavigationParameter::ToObject(target);
            navigated.append(object ? QString::fromLatin1(object->metaObject()->className())
                                    : target.toString());
        });
        return model;
    }

    static QStringList Texts(const QList<std::shared_ptr<data::MenuItem>>& items) {
        QStringList texts;
        for (const auto& item : items) {
            texts.append(item->Text());
        }
        return texts;
    }

    QStringList SearchResultBrands() const {
        QStringList names;
        for (const auto& item : *vm->SearchResults()) {
            names.append(item->Brand()->BrandWebSafeTitle());
        }
        return names;
    }

    CoreViewModelServices services;
    std::shared_ptr<FakeNavigationService> navigation = std::make_shared<FakeNavigationService>();
    std::shared_ptr<FakeSearchDataProvider> search = std::make_shared<FakeSearchDataProvider>();
    std::unique_ptr<shell::MenuViewModel> vm;
    QStringList navigated;
};

// The lists hold nine, eight and seven entries. The wide one leaves out "Vaultia" and starts with
// "Search"; the narrow one has neither of them.
TEST_F(MenuViewModelTest, BuildsTheThreeMenusAndOpensHome) {
    vm->OnLoaded();
    EXPECT_THAT(
        Texts(vm->XboxMenuItems()->Items()),
        ElementsAre(QStringLiteral("Vaultia"), QStringLiteral("Home"), QStringLiteral("Categories"),
                    QStringLiteral("Box Sets"), QStringLiteral("Catch Up"), QStringLiteral("Search"),
                    QStringLiteral("A-Z"), QStringLiteral("Settings"), QStringLiteral("Help & Info")));
    EXPECT_THAT(Texts(vm->WideScreenMenuItems()),
                ElementsAre(QStringLiteral("Search"), QStringLiteral("Home"), QStringLiteral("Categories"),
                            QStringLiteral("Box Sets"), QStringLiteral("Catch Up"), QStringLiteral("A-Z"),
                            QStringLiteral("Settings"), QStringLiteral("Help & Info")));
    EXPECT_THAT(Texts(vm->NarrowScreenMenuItems()),
                ElementsAre(QStringLiteral("Home"), QStringLiteral("Categories"), QStringLiteral("Box Sets"),
                            QStringLiteral("Catch Up"), QStringLiteral("A-Z"), QStringLiteral("Settings"),
                            QStringLiteral("Help & Info")));
    // One entry object stands in every list that holds it; the two search entries differ.
    EXPECT_EQ(vm->XboxMenuItems()->At(1), vm->NarrowScreenMenuItems()[0]);
    EXPECT_NE(vm->XboxMenuItems()->At(5), vm->WideScreenMenuItems()[0]);
    EXPECT_EQ(vm->SelectedMenuItem()->Text(), QStringLiteral("Home"));
    // Selecting Home during loading opens the page exactly once.
    EXPECT_THAT(navigated, ElementsAre(QStringLiteral("rewinda::shell::HomePageModel")));
    EXPECT_EQ(vm->AppHorizontalSponsorImageSource().path(), QStringLiteral("/sponsor/132x32"));
    EXPECT_EQ(vm->AppVerticalSponsorImageSource().path(), QStringLiteral("/sponsor/64x92"));
    // This source stays empty off the console, where the horizontal and vertical images are filled
    // instead.
    EXPECT_TRUE(vm->AppSponsorImageSource().isEmpty());
    EXPECT_EQ(navigation->historyClears, 0);
}

// Loading twice must leave nine entries, not eighteen. The two loads and the one choice below
// account for the three history clears.
TEST_F(MenuViewModelTest, TheConsoleMenuIsBuiltOnceAndEveryChoiceClearsHistory) {
    // Replaces the model from SetUp, which was built for another device.
    vm = Make(true);
    vm->OnLoaded();
    vm->OnLoaded();
    EXPECT_EQ(vm->XboxMenuItems()->Count(), 9);
    // The console asks for a single image in a size of its own.
    EXPECT_EQ(vm->AppSponsorImageSource().path(), QStringLiteral("/sponsor/400x144"));
    vm->SetSelectedMenuItem(vm->XboxMenuItems()->At(2));
    EXPECT_EQ(navigation->historyClears, 3);
}

// Choosing the wide search entry leaves Home selected and opens nothing. The view still has to
// hear about the property, or its highlight would stay on the search entry while the model says
// Home.
TEST_F(MenuViewModelTest, TheWideSearchEntryKeepsTheSelection) {
    vm->OnLoaded();
    const auto home = vm->SelectedMenuItem();
    QStringList raised;
    QObject::connect(vm.get(), &platform::mvvm::ObservableObject::propertyChanged, vm.get(),
                     [&](const QString& name) { raised.append(name); });
    vm->SetSelectedMenuItem(vm->WideScreenMenuItems()[0]);
    EXPECT_EQ(vm->SelectedMenuItem(), home);
    // The notifications are queued, so nothing is raised inside the setter; they come once the
    // event loop runs.
    EXPECT_TRUE(raised.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_THAT(raised,
                ElementsAre(QStringLiteral("SelectedMenuItem"), QStringLiteral("SelectedMenuItemDebounce")));
    // The one navigation is the opening of Home by OnLoaded.
    EXPECT_EQ(navigated.size(), 1);
}

// The first click hits Home, which is selected, and opens it again. The second hits Categories,
// which is not selected, and the click command alone does not open it. With the opening by
// OnLoaded that makes two navigations.
TEST_F(MenuViewModelTest, ClickingTheSelectedEntryOpensItAfresh) {
    vm->OnLoaded();
    // The cast makes the variant hold a plain QObject pointer; without it the variant would carry
    // the type of the menu entry's own pointer.
    vm->MenuClickCommand()->Execute(QVariant::fromValue(static_cast<QObject*>(vm->SelectedMenuItem().get())));
    vm->MenuClickCommand()->Execute(
        QVariant::fromValue(static_cast<QObject*>(vm->NarrowScreenMenuItems()[1].get())));
    EXPECT_EQ(navigated.size(), 2);
}

// Both values are set at the same virtual time, Categories and then Box Sets. Nothing changes at
// 299 ms; at 300 ms Box Sets is selected. Categories is never opened, so there are two navigations
// with Home included.
TEST_F(MenuViewModelTest, DebouncedSelectionAppliesTheLastOfABurst) {
    vm->OnLoaded();
    vm->SetSelectedMenuItemDebounce(vm->NarrowScreenMenuItems()[1]);
    vm->SetSelectedMenuItemDebounce(vm->NarrowScreenMenuItems()[2]);
    services.scheduler->AdvanceBy(299ms);
    EXPECT_EQ(vm->SelectedMenuItem()->Text(), QStringLiteral("Home"));
    services.scheduler->AdvanceBy(1ms);
    EXPECT_EQ(vm->SelectedMenuItem()->Text(), QStringLiteral("Box Sets"));
    EXPECT_EQ(navigated.size(), 2);
}

// Arriving at Catch Up in the forward direction leaves the selection alone, while coming back to
// it moves the selection. The personal area is followed on a forward arrival too.
TEST_F(MenuViewModelTest, FollowsNavigationStartedElsewhere) {
    vm->OnLoaded();
    navigation->Arrive(QVariant::fromValue(std::make_shared<shell::CatchUpPageModel>()), false);
    EXPECT_EQ(vm->SelectedMenuItem()->Text(), QStringLiteral("Home"));
    navigation->Arrive(QVariant::fromValue(std::make_shared<shell::CatchUpPageModel>()), true);
    EXPECT_EQ(vm->SelectedMenuItem()->Text(), QStringLiteral("Catch Up"));
    navigation->Arrive(QVariant::fromValue(std::make_shared<shell::VaultiaPageModel>()), false);
    EXPECT_EQ(vm->SelectedMenuItem()->Text(), QStringLiteral("Vaultia"));
    // Only the console clears the history for the personal area.
    EXPECT_EQ(navigation->historyClears, 0);
    // Following a navigation must not start another one, so the count stays at the single opening
    // of Home.
    EXPECT_EQ(navigated.size(), 1);
}

// The text "a " has one character after trimming and sends nothing, "  ab " is sent as "ab", and
// sixty characters are cut to fifty. Three inputs therefore give two requests.
TEST_F(MenuViewModelTest, SearchesTrimmedTruncatedQueriesOfTwoOrMoreCharacters) {
    vm->SetQueryText(QStringLiteral("a "));
    vm->SetQueryText(QStringLiteral("  ab "));
    vm->SetQueryText(QString(60, QLatin1Char('x')));
    EXPECT_THAT(search->Terms(), ElementsAre(QStringLiteral("ab"), QString(50, QLatin1Char('x'))));
}

// The two queries differ only in case and outer space, yet each sends its own request. Requests
// are numbered from 0 in the order sent, and the answer to the first is dropped because a newer
// one is under way.
TEST_F(MenuViewModelTest, ShowsBrandsOfTheLatestAnswerOnly) {
    vm->SetQueryText(QStringLiteral("ab"));
    vm->SetQueryText(QStringLiteral("AB "));
    search->Answer(0, Brands(2));
    EXPECT_EQ(vm->SearchResults()->Count(), 0);
    // Eight entries are shown in full, while the limited list stops at six.
    search->Answer(1, Brands(8, 2));
    EXPECT_EQ(vm->SearchResults()->Count(), 8);
    EXPECT_EQ(vm->LimitedSearchResults()->Count(), 6);
    EXPECT_FALSE(vm->IsNothingToShow());
    // A repeated answer replaces what is shown.
    search->Answer(1, Brands(3));
    EXPECT_EQ(vm->SearchResults()->Count(), 3);
    // This answer yields no entry to show, which counts as nothing to show even though the request
    // succeeded.
    search->Answer(1, Brands(0, 1));
    EXPECT_TRUE(vm->IsNothingToShow());
    // A failed request leaves the page reporting that there is nothing to show.
    search->Fail(1);
    EXPECT_TRUE(vm->IsNothingToShow());
}

// A search counts as abandoned when its text is shortened or the search ends, and as successful
// when a result is chosen. Shortening "abc" to "ab" reports "abc" with its four results;
// shortening further to "a" reports nothing more. Ending the search adds a second report, marked
// as sent on exit.
TEST_F(MenuViewModelTest, ReportsAbandonedAndChosenSearches) {
    MessengerRecorder recorder(services.messenger);
    recorder.Record<shell::UnsuccessfullSearchMessage>().Record<shell::SuccessfullSearchMessage>();
    // The reports name the page last arrived at, so this must come before the search.
    navigation->Arrive(QVariant::fromValue(std::make_shared<shell::HomePageModel>()), false,
                       QStringLiteral("home"));
    vm->SetQueryText(QStringLiteral("abc"));
    search->Answer(0, Brands(4));
    vm->SetQueryText(QStringLiteral("ab"));
    vm->SetQueryText(QStringLiteral("a"));
    auto abandoned = recorder.Messages<shell::UnsuccessfullSearchMessage>();
    ASSERT_EQ(abandoned.size(), 1u);
    EXPECT_EQ(abandoned[0].SearchTerm(), QStringLiteral("abc"));
    EXPECT_EQ(abandoned[0].NumberOfResults(), 4);
    EXPECT_EQ(abandoned[0].PageName(), QStringLiteral("home"));
    EXPECT_FALSE(abandoned[0].IsSentOnExit());

    vm->OnSearchEnd();
    abandoned = recorder.Messages<shell::UnsuccessfullSearchMessage>();
    ASSERT_EQ(abandoned.size(), 2u);
    EXPECT_TRUE(abandoned[1].IsSentOnExit());
    vm->SetQueryText(QStringLiteral(""));

    vm->SetQueryText(QStringLiteral("xyz"));
    // The number is 2 because "abc" and "ab" took 0 and 1, and "a" was too short to send.
    search->Answer(2, Brands(2));
    vm->SelectSearchItemCommand()->Execute(
        QVariant::fromValue(static_cast<QObject*>(vm->SearchResults()->At(1).get())));
    vm->OnSearchEnd();
    // A chosen result closes the visit, so ending the search afterwards adds no abandoned report.
    EXPECT_EQ(recorder.Messages<shell::UnsuccessfullSearchMessage>().size(), 2u);
    const auto chosen = recorder.Messages<shell::SuccessfullSearchMessage>();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].BrandName(), QStringLiteral("brand-1"));
    EXPECT_EQ(chosen[0].NumberOfResults(), 2);
    EXPECT_EQ(navigated.last(), QStringLiteral("rewinda::data::BrandModel"));
}

// Each call leaves out one required service, and the exception must name it. The design mode
// service is null in all four calls, yet it is never the one named.
TEST_F(MenuViewModelTest, RejectsMissingServicesByName) {
    auto factory = std::make_shared<shell::ValueDebounceFactory>(
        [this] { return std::make_shared<ScheduledDebounce>(services.scheduler); });
    const auto advertising = std::make_shared<SponsorAdvertising>();
    const auto device = std::make_shared<FakeDeviceFamily>();
    // Gives an empty name when nothing is thrown, so a missing check fails the comparison.
    // Exceptions of another type pass through and fail the test.
    const auto nameOf = [](const std::function<void()>& make) {
        try {
            make();
        } catch (const data::ArgumentNullException& e) {
            return e.ParamName();
        }
        return QString();
    };
    EXPECT_EQ(
        nameOf([&] { shell::MenuViewModel(nullptr, nullptr, navigation, search, advertising, device); }),
        QStringLiteral("debouncerFact"));
    EXPECT_EQ(nameOf([&] { shell::MenuViewModel(nullptr, factory, nullptr, search, advertising, device); }),
              QStringLiteral("navigationService"));
    EXPECT_EQ(nameOf([&] { shell::MenuViewModel(nullptr, factory, navigation, search, nullptr, device); }),
              QStringLiteral("onPageAdvertisingService"));
    EXPECT_EQ(
        nameOf([&] { shell::MenuViewModel(nullptr, factory, navigation, search, advertising, nullptr); }),
        QStringLiteral("deviceFamily"));
}

}  // namespace
}  // namespace rewinda::testing
