/*
 * Runs the real search page in a shown window and checks where focus lands, when the on-screen
 * keyboard is shown or hidden, and what leaving does to the query. Open navigates to the page and
 * answers its search request with a chosen number of brands. FocusField and Key then act as the
 * user, moving focus in from outside the page and raising keys on whatever holds it. The fake pane
 * counts across a whole test, so its counters are zeroed before the steps they measure.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "data/foundation/IoC.h"
#include "platform/xaml/FocusManager.h"
#include "platform/xaml/InputPane.h"
#include "platform/xaml/RoutedEvents.h"
#include "shell/navigation/NavigationParameter.h"
#include "shell/navigation/models/SearchModel.h"
#include "shell/services/IDesignModeService.h"
#include "shell/viewmodels/search/SearchResultsPageViewModel.h"
#include "support/FakeInputPane.h"
#include "tests/shell/viewmodels/ViewModelTestDoubles.h"
#include "views/ViewsModule.h"
#include "views/base/CoreViewFixture.h"
#include "views/search/SearchResultsPageView.h"

namespace rewinda::testing {
namespace {

using platform::xaml::FocusManager;
using platform::xaml::FocusState;
using platform::xaml::VirtualKey;

// The real search layout in a shown window, opened with a query whose answer the test gives.
class SearchResultsPageViewTest : public CoreViewFixture {
protected:
    void SetUp() override {
        CoreViewFixture::SetUp();
        views::ViewsModule::EnsureRegistered();
        platform::xaml::InputPane::SetForCurrentView(&pane);
        data::IoC::Register<data::ISearchDataProvider>(search);
        data::IoC::Register<shell::IDesignModeService>(std::make_shared<shell::DesignModeService>());
        registry.Register(QStringLiteral("SearchResultsPageView"),
                          QUrl(QStringLiteral("qrc:/qt/qml/Rewinda/Views/SearchResultsPageView.qml")));
        outside.setParentItem(window->contentItem());
        window->show();
        // Focus tests need a window that is really up, and show() only asks for one. A failed
        // ASSERT in SetUp also keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        FocusManager::SetCurrentWindow(window.get());
    }
    void TearDown() override {
        FocusManager::SetCurrentWindow(nullptr);
        // `outside` is a member of the fixture, so it is detached from the window's item tree
        // before the base class tears down. The fake pane stays registered until that teardown is
        // over.
        outside.setParentItem(nullptr);
        CoreViewFixture::TearDown();
        platform::xaml::InputPane::SetForCurrentView(nullptr);
    }

    // Opens the page for "night" and answers with `results` brands.
    void Open(int results) {
        auto model = std::make_shared<shell::SearchModel>();
        model->SetQueryText(QStringLiteral("night"));
        Go(QStringLiteral("SearchResultsPageView"),
           shell::NavigationParameter::SerializeNavigationParameter(QVariant::fromValue(model)));
        ASSERT_NE(Page(), nullptr);
        ASSERT_FALSE(search->requests.isEmpty());
        // Requests pile up in one list when a test opens the page several times, so the newest one
        // is answered: on the second request that is index 1.
        search->Answer(int(search->requests.size()) - 1, Brands(results));
        QCoreApplication::processEvents();
        Settle();
        ASSERT_EQ(int(Page()->Vm()->Results().size()), results);
    }
    views::SearchResultsPageView* Page() const {
        // Null when the frame shows some other page. Named() uses the result unchecked, so it may
        // be called only while the search page is open.
        return qobject_cast<views::SearchResultsPageView*>(frame->Content());
    }
    QQuickItem* Named(const char* name) const {
        return qobject_cast<QQuickItem*>(Page()->FindName(QString::fromLatin1(name)));
    }
    QQuickItem* FirstResult() const {
        auto* grid = Named("itemGridView");
        // Null when the grid is not found or has no current item, so tests that expect a result
        // assert on it first.
        return grid ? grid->property("currentItem").value<QQuickItem*>() : nullptr;
    }
    QQuickItem* Focused() const { return FocusManager::GetFocusedElement(window.get()); }
    // Focus arriving in the field from outside the page.
    void FocusField() {
        // Focus is first moved away, so the field really gains it even if it already had it;
        // otherwise no focus change would occur and nothing would ask for the keyboard.
        outside.forceActiveFocus();
        ASSERT_TRUE(FocusManager::Focus(Named("searchTextBox"), FocusState::Keyboard));
        Settle();
    }
    // A key as the input layer routes it to the focused element; true when it was marked handled.
    bool Key(VirtualKey key) {
        platform::xaml::KeyRoutedEventArgs args(key, key, Focused());
        platform::xaml::RoutedEvents::RaiseKey(Focused(), args, true);
        Settle();
        return args.Handled();
    }

    FakeInputPane pane;
    QQuickItem outside;  // somewhere else in the window to take focus from
    std::shared_ptr<FakeSearchDataProvider> search = std::make_shared<FakeSearchDataProvider>();
};

TEST_F(SearchResultsPageViewTest, KeysInTheFieldMoveFocusToTheResultsOrKeepItInTheField) {
    struct Case {
        const char* name;
        int results;
        VirtualKey key;
        bool handled;
        int hides;
        bool onFirstResult;  // else focus stays in (or comes back to) the field
    };
    // Down is marked handled even with nothing below the field and leaves the keyboard alone.
    // Enter is left unhandled but hides the keyboard once, with or without results.
    const Case cases[] = {
        {"Down with results", 3, VirtualKey::Down, true, 0, true},
        {"Down without results", 0, VirtualKey::Down, true, 0, false},
        {"Enter with results", 3, VirtualKey::Enter, false, 1, true},
        {"Enter without results: the empty grid hands focus back", 0, VirtualKey::Enter, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pane is shared by the rows, so its count starts again for each; the page itself is
        // opened anew.
        pane.hides = 0;
        Open(c.results);
        FocusField();
        EXPECT_EQ(Key(c.key), c.handled);
        EXPECT_EQ(pane.hides, c.hides);
        if (c.onFirstResult) {
            ASSERT_NE(FirstResult(), nullptr);
            EXPECT_EQ(Focused(), FirstResult());
            EXPECT_EQ(Named("itemGridView")->property("currentIndex").toInt(), 0);
        } else {
            EXPECT_EQ(Focused(), Named("searchTextBox"));
        }
    }
}

TEST_F(SearchResultsPageViewTest, TheFieldShowsTheKeyboardAndClosingItLandsOnTheFirstResult) {
    Open(0);
    pane.shows = 0;
    FocusField();
    EXPECT_EQ(pane.shows, 1);
    // Close() plays the keyboard being dismissed. With no results focus stays in the field; with
    // two, as below, it moves to the first result.
    pane.Close();  // nothing to land on
    EXPECT_EQ(Focused(), Named("searchTextBox"));

    Open(2);
    pane.shows = 0;
    FocusField();
    EXPECT_EQ(pane.shows, 1);
    pane.Close();
    EXPECT_EQ(Focused(), FirstResult());
}

TEST_F(SearchResultsPageViewTest, FocusGivenToThePageGoesToTheFieldThroughTheContainer) {
    Open(2);
    outside.forceActiveFocus();
    Settle();
    pane.shows = 0;
    Page()->forceActiveFocus();  // as the menu does when it enters its content
    Settle();
    EXPECT_EQ(Focused(), Named("searchTextBox"));
    // Focus reaches the field by way of the page, so the test asks for at least one show and not
    // for an exact number.
    EXPECT_GE(pane.shows, 1);
    auto* container = Named("multiLevelMenuContainer");
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(container->property("isView").toBool());
}

TEST_F(SearchResultsPageViewTest, LeavingDisablesTheFieldAndKeepsTheQueryOnlyForABrand) {
    struct Case {
        const char* target;
        QString query;
    };
    // Going to a brand page keeps "night"; going to the page named "A" clears it. QString treats
    // null and empty as equal, so a query cleared in either way matches.
    const Case cases[] = {{"BrandHubView", QStringLiteral("night")}, {"A", QStringLiteral("")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        Open(2);
        // The page is examined after the frame has moved on. QPointer does not keep it alive, but
        // turns null if it is destroyed.
        QPointer<views::SearchResultsPageView> page = Page();
        EXPECT_TRUE(page->IsSearchEnabled());
        ASSERT_TRUE(frame->Navigate(QString::fromLatin1(c.target), {}));
        EXPECT_FALSE(page->IsSearchEnabled());
        EXPECT_EQ(page->Vm()->QueryText(), c.query);
    }
}

}  // namespace
}  // namespace rewinda::testing
