/*
 * Builds the application's whole service graph from a stub deployment and checks what the
 * container hands out. The tests separate bindings that must be one shared object, even when
 * reached through different interfaces, from those that must be new on every request. Initialise
 * and Reset bracket each test, so no test sees the services of another.
 */
#include <gtest/gtest.h>

#include "analytics/ITrackingService.h"
#include "app/ServiceLocator.h"
#include "app/ViewModelLocator.h"
#include "data/cms/ads/IQzInStreamAdvertisingService.h"
#include "data/cms/assets/IAssetDataProvider.h"
#include "data/cms/config/DeploymentSettings.h"
#include "data/cms/config/UwpApplicationConfigurationDataProvider.h"
#include "data/cms/providers/ICatchUpDataProvider.h"
#include "data/cms/providers/IGenreDataProvider.h"
#include "data/cms/providers/IVelmoraBrandDataProvider.h"
#include "data/cms/providers/IVelmoraEpisodeDataProvider.h"
#include "data/cms/texts/IFaqDataProvider.h"
#include "data/foundation/IDateTimeService.h"
#include "data/foundation/IoC.h"
#include "data/foundation/net/NetworkCallbacks.h"
#include "data/gateway/IBrandHubService.h"
#include "data/gateway/ISignInService.h"
#include "data/gateway/ITokenService.h"
#include "shell/navigation/IPlayableContentWorkflowImpl.h"
#include "shell/navigation/NavigationService.h"
#include "shell/services/BrowserLauncher.h"
#include "shell/services/CopyTextProviderService.h"
#include "shell/services/DeviceIdService.h"
#include "shell/services/IDeviceInfo.h"
#include "shell/services/IGuidanceSessionListenerService.h"
#include "shell/services/IGuidanceSessionService.h"
#include "shell/services/IGuidanceSessionTimerService.h"
#include "shell/services/IInternetConnectionService.h"
#include "shell/services/IJsonStorageService.h"
#include "shell/services/ILocalSettings.h"
#include "shell/services/IUserFavouritesRepository.h"
#include "shell/services/IUserNotification.h"
#include "shell/services/IUserSignIn.h"
#include "shell/services/IValueDebounce.h"
#include "shell/services/ParentalControlService.h"
#include "shell/services/ServerTimeService.h"
#include "shell/services/ToastNotificationDisplayService.h"
#include "support/StubDeployment.h"

using rewinda::data::IoC;
using namespace rewinda;

namespace {

// The deployment is installed before Initialise, and the Reset in between removes a graph that
// another test may have left behind.
struct LocatorFixture : ::testing::Test {
    void SetUp() override {
        data::DeploymentSettings::Install(
            std::make_shared<const data::DeploymentSettings>(data::DeploymentSettings::FromJson(
                rewinda::testing::StubDeploymentJson(), QStringLiteral("stub"))));
        app::ServiceLocator::Reset();
        app::ServiceLocator::Initialise();
    }
    void TearDown() override { app::ServiceLocator::Reset(); }
};

}  // namespace

TEST_F(LocatorFixture, SharedBindingsAreOneObject) {
    EXPECT_TRUE(app::ServiceLocator::Initialised());
    auto notification = IoC::Get<shell::IUserNotification>();
    auto provider = IoC::Get<shell::IUserNotificationProvider>();
    // A dynamic_cast to void* yields the address of the complete object. Two interfaces of one
    // object may sit at different offsets, so this is how they are shown to belong together.
    EXPECT_EQ(dynamic_cast<void*>(notification.get()), dynamic_cast<void*>(provider.get()));
    EXPECT_EQ(IoC::Get<shell::NavigationService>(), IoC::Get<shell::NavigationService>());
    // The concrete pointer is first converted to the interface, so both sides are the same type
    // and include the same offset.
    EXPECT_EQ(static_cast<shell::INavigationService*>(IoC::Get<shell::NavigationService>().get()),
              IoC::Get<shell::INavigationService>().get());
    // Code that uses Messenger::Default() and code that asks the container must meet on one
    // messenger, or a message sent on one would miss listeners on the other.
    EXPECT_EQ(IoC::Get<platform::mvvm::Messenger>(), platform::mvvm::Messenger::Default());
    auto configuration = IoC::Get<data::IApplicationConfigurationDataProvider>();
    auto uwpConfiguration = IoC::Get<data::IUwpApplicationConfigurationDataProvider>();
    EXPECT_EQ(dynamic_cast<void*>(configuration.get()), dynamic_cast<void*>(uwpConfiguration.get()));
    EXPECT_EQ(IoC::Get<shell::ILocalSettings>(), IoC::Get<shell::ILocalSettings>());
    EXPECT_EQ(IoC::Get<shell::ToastNotificationDisplayService>(),
              IoC::Get<shell::ToastNotificationDisplayService>());
}

TEST_F(LocatorFixture, EveryBoundServiceResolves) {
    // A non-null pointer is enough for most of these; the test is about bindings that can be
    // built, not about what the services do.
    EXPECT_TRUE(IoC::Get<shell::IDeviceInfo>());
    EXPECT_TRUE(IoC::Get<shell::IInternetConnectionService>());
    EXPECT_TRUE(IoC::Get<shell::IBrowserLauncher>());
    EXPECT_TRUE(IoC::Get<shell::IUserSignIn>());
    EXPECT_TRUE(IoC::Get<shell::IJsonStorageService>());
    EXPECT_TRUE(IoC::Get<data::IDateTimeService>());
    EXPECT_TRUE(IoC::Get<data::ISignInService>());
    EXPECT_TRUE(IoC::Get<data::ITokenService>());
    EXPECT_TRUE(IoC::Get<data::IGenreDataProvider>());
    EXPECT_TRUE(IoC::Get<data::IAssetDataProvider>());
    EXPECT_TRUE(IoC::Get<data::ICatchUpDataProvider>());
    EXPECT_TRUE(IoC::Get<data::IQzInStreamAdvertisingService>());
    EXPECT_TRUE(IoC::Get<data::IFaqDataProvider>());
    EXPECT_EQ(IoC::Get<analytics::ITrackingService>(), IoC::Get<analytics::ITrackingService>());
    EXPECT_FALSE(IoC::Get<shell::IAnalyticsDeviceIdService>()->DeviceId().isEmpty());
    EXPECT_TRUE(app::ServiceLocator::CopyTextProvider());
    // The endpoint is not part of the interface, so the concrete class is needed. The cast gives
    // null if another class is bound, which the assertion catches before the pointer is used.
    auto server = std::dynamic_pointer_cast<shell::ServerTimeService>(IoC::Get<shell::IServerTimeService>());
    ASSERT_TRUE(server);
    // Only the end of the path is compared, leaving host and leading folders to the deployment.
    EXPECT_TRUE(server->Endpoint().path().endsWith(QStringLiteral("currentTime.json")));
}

TEST_F(LocatorFixture, GuidanceAndFavouritesServicesAreSingleObjects) {
    auto parental = IoC::Get<shell::IParentalControlService>();
    auto cached = IoC::Get<shell::ICachedParentalControlService>();
    ASSERT_TRUE(parental && cached);
    EXPECT_EQ(dynamic_cast<void*>(parental.get()), dynamic_cast<void*>(cached.get()));
    // A static_cast has no run-time check, so this line depends on ParentalControlService being
    // the bound class.
    EXPECT_TRUE(static_cast<shell::ParentalControlService*>(parental.get())->StorageDevice());
    EXPECT_EQ(IoC::Get<shell::IUserFavouritesRepository>(), IoC::Get<shell::IUserFavouritesRepository>());
    // One timer for everybody, so that the session one part starts is the one the others see.
    EXPECT_EQ(IoC::Get<shell::IGuidanceSessionTimerService>(),
              IoC::Get<shell::IGuidanceSessionTimerService>());
    EXPECT_EQ(IoC::Get<shell::IGuidanceSessionListenerService>(),
              IoC::Get<shell::IGuidanceSessionListenerService>());
    EXPECT_EQ(IoC::Get<shell::IGuidanceSessionService>(), IoC::Get<shell::IGuidanceSessionService>());
    // Every playback request gets a workflow of its own.
    EXPECT_NE(IoC::Get<shell::IPlayableContentWorkflowImpl>(),
              IoC::Get<shell::IPlayableContentWorkflowImpl>());
}

TEST_F(LocatorFixture, ResetBuildsAFreshGraph) {
    // Holding the old settings keeps their memory in use, so the new object can't reuse the
    // address and make the comparison below misleading.
    auto before = IoC::Get<shell::ILocalSettings>();
    app::ServiceLocator::Reset();
    EXPECT_FALSE(app::ServiceLocator::Initialised());
    app::ServiceLocator::Initialise();
    EXPECT_NE(IoC::Get<shell::ILocalSettings>(), before);
}

namespace {
// A minimal view model whose Inject alias names its dependencies in the order the constructor
// takes them.
struct SomeViewModel {
    std::shared_ptr<shell::ILocalSettings> settings;
    using Inject = platform::di::Deps<shell::ILocalSettings>;
    explicit SomeViewModel(std::shared_ptr<shell::ILocalSettings> s) : settings(std::move(s)) {}
};
}  // namespace

TEST_F(LocatorFixture, EveryViewModelReadIsANewObjectBuiltFromTheContainer) {
    // Both results stay alive until compared, so different addresses prove different objects.
    auto first = app::ViewModelLocator::CreateViewModel<SomeViewModel>();
    auto second = app::ViewModelLocator::CreateViewModel<SomeViewModel>();
    EXPECT_NE(first, second);
    // The view model is new, but the settings inside it are the container's shared ones.
    EXPECT_EQ(first->settings, IoC::Get<shell::ILocalSettings>());
}

TEST_F(LocatorFixture, DebouncerIsSharedWhileItsFactoryMakesANewOneEachCall) {
    EXPECT_EQ(IoC::Get<shell::IValueDebounce>(), IoC::Get<shell::IValueDebounce>());
    // The container returns a pointer to a callable, so two things are checked before the call:
    // that the pointer is set and that the callable isn't empty.
    const auto factory = IoC::Get<shell::ValueDebounceFactory>();
    ASSERT_TRUE(factory && *factory);
    const auto first = (*factory)();
    const auto second = (*factory)();
    ASSERT_TRUE(first && second);
    // Unlike the shared debouncer above, each call of the factory must give its caller a separate
    // object.
    EXPECT_NE(first, second);
}
