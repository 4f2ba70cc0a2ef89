/*
 * Sends menu selections and sign-in state changes to a brand page and checks which section its
 * frame shows, where focus goes and when the keyboard is put away. SetUp puts fakes in the IoC
 * container, builds the page on the fixture's window and frame, then answers the brand service by
 * hand, so a test starts with a bound page and a filled menu. Navigations of the frame are logged
 * in `shown`, which the timing test reads while it steps the virtual clock. The section table
 * calls the debounced handler directly and so needs no clock.
 */
#include <gtest/gtest.h>

#include <QQuickWindow>

#include <memory>

#include "data/foundation/IoC.h"
#include "data/foundation/models/BrandModel.h"
#include "platform/xaml/Frame.h"
#include "platform/xaml/InputPane.h"
#include "shell/services/IDesignModeService.h"
#include "shell/viewmodels/brand/BrandDoubles.h"
#include "shell/viewmodels/brand/BrandHubViewModel.h"
#include "support/FakeInputPane.h"
#include "views/base/CoreViewFixture.h"
#include "views/brand/BrandHubView.h"

namespace rewinda::testing {
namespace {

using namespace Qt::StringLiterals;
using data::IoC;

// A brand page built in C++ over fake services, with a section frame whose section pages are plain
// recording pages; the section delay runs on virtual time.
class BrandHubViewTest : public CoreViewFixture {
protected:
    void SetUp() override {
        CoreViewFixture::SetUp();
        IoC::Register<shell::IDesignModeService>(std::make_shared<shell::DesignModeService>());
        IoC::Register<data::IBrandHubService>(brandService);
        IoC::Register<data::ICollectionDataProvider>(std::make_shared<brand::FakeCollectionProvider>());
        IoC::Register<data::IQzOnPageAdvertisingService>(std::make_shared<brand::FakeAdvertising>());
        IoC::Register<shell::IUserSignIn>(std::make_shared<brand::FakeSignIn>());
        IoC::Register<shell::IUserFavouritesRepository>(std::make_shared<brand::FakeFavourites>());
        IoC::Register<shell::IUserNotification>(std::make_shared<brand::FakeNotification>());
        IoC::Register<data::IDeviceFamily>(device);
        const QUrl section =
            QUrl::fromLocalFile(QStringLiteral(REWINDA_SOURCE_DIR "/tests/views/base/qml/TestCorePage.qml"));
        // The four section names resolve to one and the same QML page, so sections are told apart
        // by the frame's CurrentSourcePageType and not by what they display.
        for (const char* type : {"BrandHubWatchView", "BrandHubEpisodesView", "BrandHubPeopleAlsoWatchedView",
                                 "BrandHubVaultiaView"}) {
            registry.Register(QString::fromLatin1(type), section);
        }
        page = std::make_unique<views::BrandHubView>(window->contentItem());
        page->SetContentFrame(frame);
        // The type is appended at the moment of navigation, so `shown` keeps both order and
        // repeats: a section navigated to twice would be listed twice.
        QObject::connect(frame, &platform::xaml::Frame::navigated, frame,
                         [this] { shown.append(frame->CurrentSourcePageType()); });
        // One series of one episode on the console: Add to My List, Watch, More Like This.
        device->xbox = true;
        auto brandModel = std::make_shared<data::BrandModel>();
        brandModel->SetBrandWebSafeTitle(u"the-ferryman-s-daughter"_s);
        auto detail = std::make_shared<data::BrandDetail>();
        detail->SetModel(brandModel);
        detail->SetEpisodes({std::make_shared<data::EpisodeModel>()});
        vm()->BindToData(QVariant::fromValue(brandModel));
        // The detail is delivered by calling the stored callback, after BindToData, so the menu is
        // complete when SetUp returns and no test has to wait for it.
        brandService->lastCallback(detail);
        // Three items and a series kept for the table below.
        series = std::make_shared<shell::SeriesModel>();
        series->SetTitle(u"Series 1"_s);
    }
    void TearDown() override {
        // The page was built on the fixture's window and frame, so it is destroyed before the base
        // class tears down.
        page.reset();
        CoreViewFixture::TearDown();
    }

    shell::BrandHubViewModel* vm() const { return page->BrandViewModel(); }
    // The index must lie inside the menu. The pointer is borrowed from the menu's own item and
    // does not keep it alive.
    QObject* Item(int index) const { return vm()->MenuItems().at(index).get(); }

    std::shared_ptr<brand::FakeBrandHubService> brandService = std::make_shared<brand::FakeBrandHubService>();
    std::shared_ptr<brand::FakeDevice> device = std::make_shared<brand::FakeDevice>();
    std::unique_ptr<views::BrandHubView> page;
    std::shared_ptr<shell::SeriesModel> series;
    QStringList shown;
};

// Selections come at 0, 200 and 400 ms, and each new one restarts the 300 ms wait. At 699 ms
// nothing has been shown; at 700 ms, 300 ms after the last selection, the frame navigates once.
// Without the restart the first section would have appeared at 300 ms.
TEST_F(BrandHubViewTest, RapidSelectionsShowOnlyTheLastSectionOnce) {
    ASSERT_EQ(vm()->MenuItems().size(), 3);
    shell::SeriesMenuItem seriesItem(series);
    page->onMenuSelectionChanged(Item(1));
    scheduler.AdvanceBy(std::chrono::milliseconds(200));
    page->onMenuSelectionChanged(&seriesItem);
    scheduler.AdvanceBy(std::chrono::milliseconds(200));
    page->onMenuSelectionChanged(Item(2));
    scheduler.AdvanceBy(std::chrono::milliseconds(299));
    EXPECT_TRUE(shown.isEmpty());
    scheduler.AdvanceBy(std::chrono::milliseconds(1));
    Settle();
    EXPECT_EQ(shown, QStringList{u"BrandHubPeopleAlsoWatchedView"_s});
}

TEST_F(BrandHubViewTest, EachKindOfItemHasItsSection) {
    // These two items are not in the page's menu. They are handed straight to the handler, which
    // picks the section from the kind of item it gets.
    shell::SeriesMenuItem seriesItem(series);
    shell::BrandHubMenuItem plain(u"Other"_s);
    const std::vector<std::pair<QObject*, QString>> rows{
        {Item(0), u"BrandHubVaultiaView"_s},
        {Item(1), u"BrandHubWatchView"_s},
        {&seriesItem, u"BrandHubEpisodesView"_s},
        {Item(2), u"BrandHubPeopleAlsoWatchedView"_s},
    };
    for (const auto& [item, expected] : rows) {
        SCOPED_TRACE(expected.toStdString());
        // This is the step behind the delay, so no time has to be advanced; Settle lets the
        // navigation finish.
        page->MenuSelectionChangedDebounced(item);
        Settle();
        ASSERT_NE(frame->Content(), nullptr);
        EXPECT_EQ(frame->CurrentSourcePageType(), expected);
        // The section frame keeps no history.
        EXPECT_EQ(frame->BackStackDepth(), 0);
        auto* section = qobject_cast<views::CoreView*>(frame->Content());
        ASSERT_NE(section, nullptr);
        // The section's view model records its calls. One entry containing "Bind" shows that the
        // section was given its data as well as put on screen.
        EXPECT_FALSE(ViewModelOf(section)->calls.filter(u"Bind"_s).isEmpty());
    }
    // An item without a section, or none at all, must empty the frame. The Watch section is opened
    // first so that the empty frame is a result of the selection and not a leftover. The casts
    // give both list entries the same type, which the loop needs.
    for (QObject* item : {static_cast<QObject*>(&plain), static_cast<QObject*>(nullptr)}) {
        page->MenuSelectionChangedDebounced(Item(1));
        Settle();
        page->MenuSelectionChangedDebounced(item);
        EXPECT_EQ(frame->Content(), nullptr);
    }
}

// Opening the embedded sign-in form hands it the focus; closing it, in whatever way, puts the
// on-screen keyboard away.
TEST_F(BrandHubViewTest, SignInStatesMoveTheFocusAndPutTheKeyboardAway) {
    FakeInputPane keyboard;
    platform::xaml::InputPane::SetForCurrentView(&keyboard);
    QQuickItem form(window->contentItem());
    form.setActiveFocusOnTab(true);
    page->SetSignInView(&form);

    page->signInVisualStateChanged(u"SigningInVisualState"_s);
    EXPECT_TRUE(form.hasActiveFocus());
    // Opening the form must not hide the keyboard, so the count stays at 0 here and rises only
    // with the closing state.
    EXPECT_EQ(keyboard.hides, 0);
    page->signInVisualStateChanged(u"NotSigningInVisualState"_s);
    EXPECT_EQ(keyboard.hides, 1);

    // Without a form there is nothing to focus, and the keyboard still goes away.
    page->SetSignInView(nullptr);
    page->signInVisualStateChanged(u"SigningInVisualState"_s);
    page->signInVisualStateChanged(u"NotSigningInVisualState"_s);
    EXPECT_EQ(keyboard.hides, 2);
    // `keyboard` lives on this test's stack and was registered by address, so it is taken out
    // before it goes out of scope.
    platform::xaml::InputPane::SetForCurrentView(nullptr);
}

}  // namespace
}  // namespace rewinda::testing
