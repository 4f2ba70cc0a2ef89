/*
 * Tests the search results page, from the query to the shown brands, the busy and error states and
 * the usage reports. A test opens the page with a query or changes the text, then answers or fails
 * a request by its number, counted from 0 in the order sent. Keeping answers in the test's hands
 * makes it possible to deliver them late or out of order. Reports are read from the messenger, and
 * opened brands from navigated.
 */
#include <gmock/gmock.h>

#include "shell/messages/SearchMessages.h"
#include "shell/navigation/models/SearchModel.h"
#include "shell/viewmodels/search/SearchResultsPageViewModel.h"
#include "support/MessengerRecorder.h"
#include "tests/shell/viewmodels/ViewModelTestDoubles.h"

namespace rewinda::testing {
namespace {

using ::testing::ElementsAre;

class SearchResultsPageViewModelTest : public ::testing::Test {
protected:
    SearchResultsPageViewModelTest() {
        vm.SetMessengerInstance(services.messenger);
        vm.SetNavigateTo([this](const QVariant& target) { navigated.append(target); });
    }

    // Binds the page as a navigation would, with the query inside the page parameter.
    void Open(const QString& query) {
        auto model = std::make_shared<shell::SearchModel>();
        model->SetQueryText(query);
        vm.BindToData(QVariant::fromValue(model));
    }

    CoreViewModelServices services;
    // Must stay above vm, whose initializer uses it; members are built in the order they are
    // declared.
    std::shared_ptr<FakeSearchDataProvider> search = std::make_shared<FakeSearchDataProvider>();
    shell::SearchResultsPageViewModel vm{search, std::make_shared<shell::DesignModeService>()};
    QList<QVariant> navigated;
};

// One character is left after trimming, so no request is sent. The page is then neither busy, nor
// filled, nor empty.
TEST_F(SearchResultsPageViewModelTest, AShortQueryMakesNoRequestAndShowsNoState) {
    Open(QStringLiteral(" a "));
    EXPECT_TRUE(search->requests.isEmpty());
    EXPECT_FALSE(vm.HasResults());
    EXPECT_FALSE(vm.IsNothingToShow());
    EXPECT_FALSE(vm.IsWorking());
}

TEST_F(SearchResultsPageViewModelTest, IsBusyUntilTheAnswerAndShowsItsBrands) {
    int updates = 0;
    vm.SearchResultsUpdated.Subscribe([&](QObject*) { ++updates; });
    Open(QStringLiteral("  ab "));
    EXPECT_THAT(search->Terms(), ElementsAre(QStringLiteral("ab")));
    EXPECT_TRUE(vm.IsWorking());
    search->Answer(0, Brands(3, 2));
    EXPECT_FALSE(vm.IsWorking());
    EXPECT_EQ(vm.Results().size(), 3);
    EXPECT_TRUE(vm.HasResults());
    EXPECT_FALSE(vm.IsNothingToShow());
    // One answer raises the update event once, however many brands it brings.
    EXPECT_EQ(updates, 1);

    vm.SetQueryText(QStringLiteral("zz"));
    search->Answer(1, Brands(0, 1));
    EXPECT_TRUE(vm.IsNothingToShow());
    EXPECT_FALSE(vm.HasResults());
}

// "abc" is sent while "ab" is still open. The late answer to "ab" must not fill the page, and it
// must not end the busy state either, since request 1 is still running. A late failure is dropped
// in the same way and shows no error.
TEST_F(SearchResultsPageViewModelTest, AStaleAnswerIsDroppedAndLeavesTheNewerRequestBusy) {
    Open(QStringLiteral("ab"));
    vm.SetQueryText(QStringLiteral("abc"));
    search->Answer(0, Brands(5));
    EXPECT_TRUE(vm.Results().isEmpty());
    EXPECT_TRUE(vm.IsWorking());
    search->Fail(0);
    EXPECT_FALSE(vm.IsServiceError());
    search->Answer(1, Brands(2));
    EXPECT_EQ(vm.Results().size(), 2);
    EXPECT_FALSE(vm.IsWorking());
}

TEST_F(SearchResultsPageViewModelTest, AnAnswerMatchesTheQueryIgnoringCaseAndOuterSpace) {
    Open(QStringLiteral("AB "));
    // Calls the captured callback directly, bypassing the Answer helper.
    search->requests[0].callback(Brands(1));
    EXPECT_EQ(vm.Results().size(), 1);
}

// A failure is a state of its own: neither results nor the empty message may show beside the
// error.
TEST_F(SearchResultsPageViewModelTest, AFailureShowsTheErrorAndEndsTheBusyState) {
    Open(QStringLiteral("abc"));
    search->Fail(0);
    EXPECT_TRUE(vm.IsServiceError());
    EXPECT_FALSE(vm.IsWorking());
    EXPECT_FALSE(vm.HasResults());
    EXPECT_FALSE(vm.IsNothingToShow());
    vm.SetQueryText(QStringLiteral("abcd"));
    // The error goes away as soon as a new query is set, before any answer to it.
    EXPECT_FALSE(vm.IsServiceError());
}

// Sixty characters are cut to fifty for the request, and the answer still counts as matching the
// longer query. The label shows the cut text followed by three dots, inside curly quotes.
TEST_F(SearchResultsPageViewModelTest, LongQueriesAreSentAndLabelledShortened) {
    const QString query(60, QLatin1Char('q'));
    Open(query);
    EXPECT_THAT(search->Terms(), ElementsAre(QString(50, QLatin1Char('q'))));
    search->Answer(0, Brands(1));
    EXPECT_EQ(vm.Results().size(), 1);
    EXPECT_EQ(vm.QueryTextLabel(),
              QChar(0x2018) + QString(50, QLatin1Char('q')) + QStringLiteral("...") + QChar(0x2019));
    vm.SetQueryText(QString());
    EXPECT_EQ(vm.QueryTextLabel(), QString(QChar(0x2018)) + QChar(0x2019));
    // Starts as true so that the check below proves the function writes false for text that fits.
    bool truncated = true;
    EXPECT_EQ(shell::SearchResultsPageViewModel::TruncateString(QStringLiteral("abc"), 50, truncated),
              QStringLiteral("abc"));
    EXPECT_FALSE(truncated);
}

// Shortening "abc" to "ab" reports "abc" with three results, and going on to "a" adds nothing.
// Leaving the page then reports "a", marked as sent on exit.
TEST_F(SearchResultsPageViewModelTest, ReportsEachSearchVisitOnce) {
    MessengerRecorder recorder(services.messenger);
    recorder.Record<shell::UnsuccessfullSearchMessage>().Record<shell::SuccessfullSearchMessage>();
    Open(QStringLiteral("abc"));
    search->Answer(0, Brands(3));
    vm.SetQueryText(QStringLiteral("ab"));
    vm.SetQueryText(QStringLiteral("a"));
    vm.OnNavigatingFrom();
    const auto abandoned = recorder.Messages<shell::UnsuccessfullSearchMessage>();
    ASSERT_EQ(abandoned.size(), 2u);
    EXPECT_EQ(abandoned[0].SearchTerm(), QStringLiteral("abc"));
    EXPECT_EQ(abandoned[0].NumberOfResults(), 3);
    EXPECT_EQ(abandoned[0].PageName(), QStringLiteral("search"));
    EXPECT_FALSE(abandoned[0].IsSentOnExit());
    EXPECT_EQ(abandoned[1].SearchTerm(), QStringLiteral("a"));
    EXPECT_TRUE(abandoned[1].IsSentOnExit());

    vm.SetQueryText(QStringLiteral("xyz"));
    // "abc" and "ab" took requests 0 and 1 and "a" sent none, so "xyz" is request 2.
    search->Answer(2, Brands(2));
    ASSERT_EQ(vm.Results().size(), 2);
    vm.NavigateToBrandHubCommand()->Execute(
        QVariant::fromValue(static_cast<QObject*>(vm.Results()[1].get())));
    vm.OnNavigatingFrom();
    // A chosen brand ends the visit, so leaving afterwards adds no abandoned report.
    EXPECT_EQ(recorder.Messages<shell::UnsuccessfullSearchMessage>().size(), 2u);
    const auto chosen = recorder.Messages<shell::SuccessfullSearchMessage>();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].BrandName(), QStringLiteral("brand-1"));
    ASSERT_EQ(navigated.size(), 1);
}

// Going back shows the kept results without asking again, which is why there is still one request
// at the end. A new arrival with an empty model clears the query and sends nothing.
TEST_F(SearchResultsPageViewModelTest, BackKeepsTheQueryAndOtherArrivalsStartAfresh) {
    Open(QStringLiteral("abc"));
    search->Answer(0, Brands(2));
    vm.RebindFromCachedState(QVariant(), shell::NavigationMode::Back);
    EXPECT_EQ(vm.QueryText(), QStringLiteral("abc"));
    EXPECT_EQ(vm.Results().size(), 2);
    vm.RebindFromCachedState(QVariant::fromValue(std::make_shared<shell::SearchModel>()),
                             shell::NavigationMode::New);
    EXPECT_TRUE(vm.QueryText().isNull());
    EXPECT_EQ(search->requests.size(), 1);
}

TEST(SearchResultsPageViewModelConstruction, RejectsAMissingProvider) {
    CoreViewModelServices services;
    EXPECT_THROW(shell::SearchResultsPageViewModel(nullptr, nullptr), data::ArgumentNullException);
}

}  // namespace
}  // namespace rewinda::testing
