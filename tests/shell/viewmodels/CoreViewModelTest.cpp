/*
 * Exercises the base behaviour of shell::CoreViewModel through RecordingViewModel, a double whose
 * Take() hands over the hooks that ran since it was last called. The fixture puts fake services
 * into the static IoC container and collects propertyChanged names in raised, so a test can check
 * hook order, notifications and dispatcher work separately. Work meant for the UI thread goes to a
 * queued dispatcher and has no effect until RunAll(), unless its immediate flag is set. The
 * sponsor image and the platform client version outlive a single view model, so they are reset
 * around the tests that touch them.
 */
#include <gmock/gmock.h>

#include "data/cms/ads/IQzOnPageAdvertisingService.h"
#include "data/cms/config/DeploymentSettings.h"
#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/foundation/IoC.h"
#include "support/MessengerRecorder.h"
#include "support/StubDeployment.h"
#include "support/ViewModelDoubles.h"

namespace rewinda::testing {
namespace {

using data::IoC;
using shell::NavigationMode;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The payload shows that a replayed message keeps its contents: the test sends 7, which the
// default of 0 cannot produce.
struct LandingMessage {
    int page = 0;
};
struct OtherLandingMessage {};

// Tests steer the console address through sponsor; the other lookups return an empty QUrl.
class FakeOnPageAdvertising final : public data::IQzOnPageAdvertisingService {
public:
    QUrl GetConsoleSponsorshipUri() override { return sponsor; }
    QUrl GetAppSponsorshipUri(int, int) override { return {}; }
    QUrl GetBrandSponsorshipUri(const std::shared_ptr<data::EpisodeModel>&) override { return {}; }
    QUrl GetBrandSponsorshipUri(const QString&, const QString&, int, int) override { return {}; }
    QUrl GetCollectionSponsorshipUri(const std::shared_ptr<data::CollectionModel>&,
                                     data::SupportedCollectionSponsorImageDimensions) override {
        return {};
    }
    QUrl sponsor;
};

class CoreViewModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Empty the container first, so that registrations from an earlier test cannot be found by
        // this one. The vm member already exists here, because fixture members are initialised
        // before SetUp() runs, so its constructor cannot rely on what is registered below.
        IoC::Clear();
        data::DeploymentSettings::Install(std::make_shared<const data::DeploymentSettings>(
            data::DeploymentSettings::FromJson(StubDeploymentJson(), QStringLiteral("stub.json"))));
        IoC::Register<shell::IInternetConnectionService>(connection);
        IoC::Register<data::IQzOnPageAdvertisingService>(advertising);
        // The image belongs to the class and not to vm, so one left by another test would be
        // returned without a new request.
        shell::CoreViewModel::ResetApplicationSponsorImage();
        vm.SetMessengerInstance(messenger);
        // Connected last, so names raised during the set-up do not end up in raised.
        QObject::connect(&vm, &platform::mvvm::ObservableObject::propertyChanged, &vm,
                         [this](const QString& name) { raised.append(name); });
    }
    void TearDown() override {
        shell::CoreViewModel::ResetApplicationSponsorImage();
        IoC::Clear();
    }

    std::shared_ptr<QueuedDispatcherHelper> dispatcher = std::make_shared<QueuedDispatcherHelper>();
    std::shared_ptr<FakeImageFactory> images = std::make_shared<FakeImageFactory>();
    std::shared_ptr<FakeConnection> connection = std::make_shared<FakeConnection>();
    std::shared_ptr<FakeOnPageAdvertising> advertising = std::make_shared<FakeOnPageAdvertising>();
    std::shared_ptr<platform::mvvm::Messenger> messenger = std::make_shared<platform::mvvm::Messenger>();
    // Declared after dispatcher and images because members are initialised in declaration order
    // and the constructor takes both.
    RecordingViewModel vm{dispatcher, images};
    QStringList raised;
};

TEST_F(CoreViewModelTest, StartsWithCacheAllowedAndNoErrors) {
    EXPECT_TRUE(vm.IsCacheAllowed());
    EXPECT_FALSE(vm.BindingFailed());
    EXPECT_FALSE(vm.IsCmsError());
    EXPECT_TRUE(vm.VisualStateName().isNull());
}

TEST_F(CoreViewModelTest, EachErrorFlagWriteRaisesItselfAndTheCombinedFlag) {
    // The flag is already false, yet both names are raised: a write notifies without comparing the
    // old value.
    vm.SetIsServiceError(false);
    EXPECT_THAT(raised, ElementsAre(u"IsServiceError", u"IsCmsError"));
    raised.clear();

    // The combined flag is the logical OR of the other two. The rows run on one view model, so
    // each also checks that the previous row's values are replaced.
    const struct {
        bool service, connection, cms;
    } table[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    for (const auto& row : table) {
        vm.SetIsServiceError(row.service);
        vm.SetIsConnectionError(row.connection);
        EXPECT_EQ(vm.IsCmsError(), row.cms);
    }
    // Four rows with two setters each give eight; the first write is not counted because raised
    // was cleared after it.
    EXPECT_EQ(raised.count(u"IsCmsError"_qs), 8);
}

TEST_F(CoreViewModelTest, FreshBindingClearsThenReadsTheCacheBeforeTheSubclassBinds) {
    // Dispatched work now runs at once, so the checks below need no RunAll().
    dispatcher->immediate = true;
    // Start from a used state, with a visual state and an error, so that the reset done by the
    // binding can be seen.
    vm.SetVisualStateName(QStringLiteral("Loaded"));
    vm.SetIsServiceError(true);
    raised.clear();

    auto cache = shell::NewObjectDictionary();
    cache->insert(QStringLiteral("k"), QStringLiteral("v"));
    vm.BindToData(QStringLiteral("p"), cache);
    // Clearing has to come first, or it would wipe what the cache has just restored; the subclass
    // then binds on top of the restored values.
    EXPECT_THAT(vm.Take(), ElementsAre(u"Clear", u"Read v", u"Bind p"));
    EXPECT_TRUE(vm.VisualStateName().isNull());
    EXPECT_FALSE(vm.IsCmsError());
    EXPECT_EQ(raised.first(), u"VisualStateName");

    // Without a cache the read step is skipped, while clearing and binding still happen.
    vm.BindToData(QStringLiteral("q"), nullptr);
    EXPECT_THAT(vm.Take(), ElementsAre(u"Clear", u"Bind q"));
}

TEST_F(CoreViewModelTest, RebindingReadsTheCacheAfterTheSubclass) {
    auto cache = shell::NewObjectDictionary();
    cache->insert(QStringLiteral("k"), QStringLiteral("w"));
    // The order is the reverse of a fresh binding, and nothing is cleared. The digit is the
    // navigation mode as a number: Back is recorded as 1 and Forward as 2.
    vm.RebindFromCachedState(QStringLiteral("p"), NavigationMode::Back, cache);
    EXPECT_THAT(vm.Take(), ElementsAre(u"Rebind p 1", u"Read w"));
    vm.RebindFromCachedState(QStringLiteral("p"), NavigationMode::Forward, nullptr);
    EXPECT_THAT(vm.Take(), ElementsAre(u"Rebind p 2"));
}

TEST_F(CoreViewModelTest, ServiceFailureSetsItsStateOnTheUiThread) {
    // The connection state at the time of the failure picks the flag: offline gives a connection
    // error, online a service error, and the other flag stays false.
    const struct {
        bool offline, connectionError, serviceError;
    } table[] = {{true, true, false}, {false, false, true}};
    for (const auto& row : table) {
        connection->offline = row.offline;
        // Put all three flags back, so the second row cannot pass on values left by the first.
        vm.SetIsConnectionError(false);
        vm.SetIsServiceError(false);
        vm.SetBindingFailed(false);

        // The handler only queues its work: the flags must still be false here and change when
        // RunAll() plays the queue.
        vm.CmsExceptionHandler(data::MakeError<data::IOException>());
        EXPECT_FALSE(vm.BindingFailed()) << "written off the UI thread";
        EXPECT_FALSE(vm.IsCmsError());
        dispatcher->RunAll();
        EXPECT_TRUE(vm.BindingFailed());
        EXPECT_EQ(vm.IsConnectionError(), row.connectionError);
        EXPECT_EQ(vm.IsServiceError(), row.serviceError);
    }
    vm.ClearCmsException();
    dispatcher->RunAll();
    EXPECT_FALSE(vm.IsCmsError());
    EXPECT_TRUE(vm.BindingFailed()) << "clearing the error state leaves the binding's result";
}

TEST_F(CoreViewModelTest, CachedLandingMessageIsSentAgainAsItsOwnTypeOnRebind) {
    MessengerRecorder recorder(messenger);
    recorder.Record<LandingMessage>().Record<OtherLandingMessage>();

    // Nothing has been cached yet, so this call has no message to send.
    vm.TrackNavigationFromCache();
    // The second argument decides whether the message is kept for replay. With false it is sent
    // once, and the next TrackNavigationFromCache() adds nothing to the count.
    vm.TrackNavigation(OtherLandingMessage{}, false);
    vm.TrackNavigationFromCache();
    EXPECT_EQ(recorder.Count<OtherLandingMessage>(), 1) << "an uncached message is not replayed";

    vm.TrackNavigation(LandingMessage{7}, true);
    // Rebinding replays the cached message even with an empty parameter and no cache dictionary:
    // one direct send plus one replay make two.
    vm.RebindFromCachedState(QVariant(), NavigationMode::Back, nullptr);
    ASSERT_EQ(recorder.Count<LandingMessage>(), 2);
    EXPECT_EQ(recorder.Last<LandingMessage>()->page, 7);
}

TEST_F(CoreViewModelTest, PageRequestsAreRaisedOnTheUiThreadOnlyWhenSomeoneListens) {
    // With no subscriber a request does not even reach the dispatcher, so the queue stays empty.
    vm.GoBack();
    vm.ShowChildModalDialog(QStringLiteral("x"), true);
    EXPECT_THAT(dispatcher->queued, IsEmpty());

    QStringList heard;
    vm.ShowChildModalDialogEvent.Subscribe(
        [&](shell::CoreViewModel* sender, const shell::ShowChildModalDialogEventArgs& e) {
            // The bools are formatted as numbers, so "show x 1 1" means that the dialog is modal
            // and the sender is this view model.
            heard.append(
                QStringLiteral("show %1 %2 %3").arg(e.Parameter.toString()).arg(e.Modal).arg(sender == &vm));
        });
    // These events share one type, so pointers to members let a single loop subscribe to them. The
    // name tells in heard which event fired, which would expose a request wired to the wrong
    // event.
    const struct {
        shell::CoreViewModel::RequestEvent shell::CoreViewModel::*event;
        const char* name;
    } events[] = {{&shell::CoreViewModel::CloseChildModalDialogEvent, "closeChild"},
                  {&shell::CoreViewModel::CloseParentModalDialogEvent, "closeParent"},
                  {&shell::CoreViewModel::ChildDialogGoBackEvent, "goBack"},
                  {&shell::CoreViewModel::RefreshDataEvent, "refresh"},
                  {&shell::CoreViewModel::RefreshParentDataEvent, "refreshParent"}};
    // The name is copied into the handler because e is gone when the event is raised; heard is
    // captured by reference and outlives the RunAll() below.
    for (const auto& e : events) {
        (vm.*e.event).Subscribe([&heard, name = e.name, this](shell::CoreViewModel* sender) {
            heard.append(QString::fromLatin1(name) +
                         (sender == &vm ? QStringLiteral(" from vm") : QString()));
        });
    }
    vm.ShowChildModalDialog(QStringLiteral("x"), true);
    vm.CloseChildModalDialog();
    vm.CloseParentModalDialog();
    vm.GoBack();
    vm.RefreshData();
    vm.RefreshParentData();
    EXPECT_THAT(heard, IsEmpty());
    dispatcher->RunAll();
    // The queue keeps the order of the calls, not the order in which the handlers were subscribed.
    EXPECT_THAT(heard, ElementsAre(u"show x 1 1", u"closeChild from vm", u"closeParent from vm",
                                   u"goBack from vm", u"refresh from vm", u"refreshParent from vm"));
}

TEST_F(CoreViewModelTest, SettingTheNavigationActionTellsTheViewModel) {
    vm.SetNavigateTo([](const QVariant&) {});
    // An empty function is reported too, as "none", so the subclass learns when its action is
    // taken away.
    vm.SetNavigateTo({});
    EXPECT_THAT(vm.Take(), ElementsAre(u"NavigateTo set", u"NavigateTo none"));
}

TEST_F(CoreViewModelTest, SponsorImageIsAskedForOnceAfterThePlatformClientIsInitialised) {
    advertising->sponsor = QUrl(QStringLiteral("http://127.0.0.1/ad/sponsor.png"));
    // No version means that the platform client is not initialised. The null result of this early
    // call must not be remembered, since the same view model gets an image as soon as a version is
    // set.
    data::VelmoraCmsSettings::PlatformClient()->SetVelmoraPlatformClientVersion(std::nullopt);
    EXPECT_EQ(vm.ApplicationSponsorImage(), nullptr);
    EXPECT_THAT(images->requested, IsEmpty());

    data::VelmoraCmsSettings::PlatformClient()->SetVelmoraPlatformClientVersion(1.0);
    const auto image = vm.ApplicationSponsorImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->UriSource(), advertising->sponsor);
    // The second view model is given the same factory, so a repeated request would raise the count
    // to two.
    RecordingViewModel later(dispatcher, images);
    EXPECT_EQ(later.ApplicationSponsorImage(), image) << "a later view model keeps the retrieved image";
    EXPECT_EQ(images->requested.size(), 1);
    // The client is shared by the process, so the version is withdrawn before the next test.
    data::VelmoraCmsSettings::PlatformClient()->SetVelmoraPlatformClientVersion(std::nullopt);
}

TEST_F(CoreViewModelTest, PlaceholderSponsorPixelIsCleared) {
    advertising->sponsor = QUrl(QStringLiteral("http://127.0.0.1/ad/pixel.gif"));
    data::VelmoraCmsSettings::PlatformClient()->SetVelmoraPlatformClientVersion(1.0);
    ASSERT_NE(vm.ApplicationSponsorImage(), nullptr);
    // The size is known only once the image has opened, so the image is first handed out and then
    // dropped when it turns out to be 1 by 1.
    images->last->SetOpened(QSize(1, 1));
    EXPECT_EQ(vm.ApplicationSponsorImage(), nullptr);
    data::VelmoraCmsSettings::PlatformClient()->SetVelmoraPlatformClientVersion(std::nullopt);
}

// The sponsor member is left as an empty QUrl, so the result is null although the client has a
// version.
TEST_F(CoreViewModelTest, NoSponsorAddressGivesABlankImage) {
    data::VelmoraCmsSettings::PlatformClient()->SetVelmoraPlatformClientVersion(1.0);
    EXPECT_EQ(vm.ApplicationSponsorImage(), nullptr);
    data::VelmoraCmsSettings::PlatformClient()->SetVelmoraPlatformClientVersion(std::nullopt);
}

}  // namespace
}  // namespace rewinda::testing
