/*
 * Builds the container behind IoC and fills it with the application's platform objects, services
 * and view models. The first Initialise runs the whole registration, and later calls only set the
 * flag again. Reset drops the container together with the run-once state, which lets the next
 * Initialise build anew. Some entries are built on the spot during registration, so whatever they
 * resolve must be registered above them. Several factories read the deployment settings, which
 * have to be installed before those factories run.
 */
#include "app/ServiceLocator.h"

#include "app/HttpSettings.h"

#include "analytics/AdobeAnalyticsService.h"
#include "analytics/DataRulesHelper.h"
#include "analytics/TrackingService.h"
#include "data/cms/ads/CmsQzInStreamAdvertisingService.h"
#include "data/cms/ads/CmsQzOnPageAdvertisingService.h"
#include "data/cms/assets/CmsAssetDataProvider.h"
#include "data/cms/config/DeploymentSettings.h"
#include "data/cms/config/UwpApplicationConfigurationDataProvider.h"
#include "data/cms/feeds/UriEncoder.h"
#include "data/cms/providers/CmsAtoZDataProvider.h"
#include "data/cms/providers/CmsCatchUpDataProvider.h"
#include "data/cms/providers/CmsCollectionDataProvider.h"
#include "data/cms/providers/CmsGenreDataProvider.h"
#include "data/cms/providers/CmsQzRecommendsDataProvider.h"
#include "data/cms/providers/CmsSearchDataProvider.h"
#include "data/cms/security/WinRTDecryptor.h"
#include "data/cms/storage/CmsStorageDevice.h"
#include "data/cms/texts/CmsFaqDataProvider.h"
#include "data/cms/texts/CmsHelpDataProvider.h"
#include "data/cms/texts/CmsQzTextProvider.h"
#include "data/foundation/DeviceFamily.h"
#include "data/foundation/IoC.h"
#include "data/foundation/net/NetworkCallbacks.h"
#include "data/foundation/net/UwpVelmoraNetworkRequestMaker.h"
#include "data/foundation/net/VelmoraJsonRequestMaker.h"
#include "data/foundation/net/WebExceptionRetryPolicy.h"
#include "data/gateway/BrandHubService.h"
#include "data/gateway/HomePageService.h"
#include "data/gateway/RecommendationsService.h"
#include "data/gateway/SignInService.h"
#include "data/gateway/TokenService.h"
#include "data/gateway/UserContinueWatchingService.h"
#include "data/gateway/UserFavouritesService.h"
#include "data/gateway/UserHistoryService.h"
#include "data/gateway/UserPlaylistService.h"
#include "data/gateway/UserRemindersService.h"
#include "data/gateway/VaultiaService.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/media/QtMediaEngineFactory.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/DataLocation.h"
#include "platform/storage/JsonLocalSettings.h"
#include "platform/storage/StorageFolder.h"
#include "platform/system/Clock.h"
#include "platform/system/Connectivity.h"
#include "platform/system/Dispatcher.h"
#include "platform/system/Launcher.h"
#include "platform/system/Scheduler.h"
#include "playback/PlayerPageViewModel.h"
#include "shell/navigation/NavigationService.h"
#include "shell/services/AppLocalSettings.h"
#include "shell/services/BitmapImageWrapperFactory.h"
#include "shell/services/BrowserLauncher.h"
#include "shell/services/CopyTextProviderService.h"
#include "shell/services/DateTimeService.h"
#include "shell/services/DeviceIdService.h"
#include "shell/services/DeviceInfo.h"
#include "shell/services/DispatcherHelperService.h"
#include "shell/services/GuidanceSessionListenerService.h"
#include "shell/services/GuidanceSessionService.h"
#include "shell/services/GuidanceSessionTimerService.h"
#include "shell/services/IDesignModeService.h"
#include "shell/services/IValueDebounce.h"
#include "shell/services/InternetConnectionService.h"
#include "shell/services/JsonStorageService.h"
#include "shell/services/LocalSettings.h"
#include "shell/services/ParentalControlService.h"
#include "shell/services/ServerTimeService.h"
#include "shell/services/ToastNotificationDisplayService.h"
#include "shell/services/UserFavouritesRepository.h"
#include "shell/services/UserSignIn.h"
#include "shell/services/WebExceptionDataExtractor.h"
#include "shell/services/WindowCurrentService.h"
#include "shell/viewmodels/home/HomeChildViewModel.h"
#include "shell/viewmodels/home/HomeViewModel.h"
#include "shell/viewmodels/menu/MenuViewModel.h"
#include "shell/viewmodels/search/SearchResultsPageViewModel.h"
#include "shell/workflow/PlayableContentWorkflowImpl.h"
#include "uikit/behaviours/PropertyDebouncer.h"
#include "uikit/behaviours/campaign/CampaignNaming.h"
#include "uikit/behaviours/campaign/ICampaignTextRules.h"

#include <mutex>

namespace rewinda::app {

namespace {

using data::IoC;
using Container = platform::di::Container;

// Everything Reset has to forget besides the container. A once_flag cannot be rearmed or assigned,
// so it lives in an object that is replaced as a whole.
struct State {
    std::once_flag once;
    bool initialised = false;
};

// Returns the owning pointer by reference so that Reset can put a new State in its place. Being a
// function-local static, it is made on first use and does not depend on the initialisation order
// of other globals.
std::unique_ptr<State>& Statics() {
    static auto state = std::make_unique<State>();
    return state;
}

// The platform's own objects that the services of the table are built on.
void RegisterPlatform(Container& c) {
    c.RegisterSingleton<platform::system::QtDispatcher, platform::system::Dispatcher>();
    c.RegisterSingleton<platform::system::QtScheduler, platform::system::Scheduler>();
    c.RegisterSingleton<platform::system::SystemClock, platform::system::Clock>();
    // The limits are read from the deployment when this factory runs, not for each request.
    // Current() is dereferenced here, so a deployment must be installed by then; main does that
    // before it creates the App.
    c.RegisterSingleton<platform::net::HttpClient, platform::net::HttpTransport>([](Container& c) {
        return std::make_shared<platform::net::HttpClient>(
            c.Get<platform::system::Dispatcher>(), HttpSettings::From(*data::DeploymentSettings::Current()));
    });
    c.RegisterSingleton<platform::storage::JsonLocalSettings, platform::storage::LocalSettings>(
        [](Container&) {
            return std::make_shared<platform::storage::JsonLocalSettings>(
                platform::storage::DataLocation::SettingsFile(platform::storage::DataLocation::Root()));
        });
    c.RegisterSingleton<platform::system::QtConnectivity, platform::system::Connectivity>();
    c.RegisterSingleton<platform::system::DesktopLauncher, platform::system::Launcher>();
}

// Registers an object that already exists, under the type named as Service. Callers spell that
// type out: left to deduction, a shared_ptr to an implementation would be registered under the
// implementation's type and not under its interface.
template <typename Service>
void Given(std::shared_ptr<Service> instance) {
    IoC::Register<Service>(std::move(instance));
}

}  // namespace

// May be called repeatedly and from several threads: callers that arrive during the first run wait
// until the registration is complete. It must not be reached from inside RegisterServices, because
// entering call_once again on the same flag never gets through.
void ServiceLocator::Initialise() {
    // If the registration throws, the flag stays unset and the exception leaves Initialise before
    // the next line. A later call then starts over with a new container, so entries of the failed
    // attempt are not mixed in.
    std::call_once(Statics()->once, [] { RegisterServices(); });
    SetInitialised(true);
}

// Reports the plain flag, not whether the registration ran: after SetInitialised(true) alone it
// returns true with nothing registered.
bool ServiceLocator::Initialised() {
    return Statics()->initialised;
}

// Changes only what Initialised reports. After SetInitialised(false) the services stay registered,
// and the next Initialise sets the flag back to true without registering again.
void ServiceLocator::SetInitialised(bool value) {
    Statics()->initialised = value;
}

// Initialises on demand, so it can be the first call made on this class. As a side effect
// Initialised reports true afterwards.
std::shared_ptr<shell::ICopyTextProvider> ServiceLocator::CopyTextProvider() {
    Initialise();
    return IoC::Get<shell::ICopyTextProvider>();
}

// Must not overlap an Initialise on another thread, since the once_flag that call is using is
// destroyed here. Objects that callers still hold through a shared_ptr live on until they let go.
void ServiceLocator::Reset() {
    IoC::Clear();
    // A new State brings an unused once_flag and initialised = false; with the old one the next
    // Initialise would skip the registration and leave IoC empty.
    Statics() = std::make_unique<State>();
}

// Fills a new container from top to bottom. The two ways to register name their types in opposite
// order: IoC::Register takes the interfaces first and the implementation last, while the
// container's own RegisterSingleton and RegisterTransient take the implementation first and its
// interfaces after it.
void ServiceLocator::RegisterServices() {
    // Installed before anything else, because the IoC calls and the direct calls on `container`
    // below have to fill the same container.
    IoC::SetContainer(std::make_shared<Container>());
    auto container = IoC::Container();
    // Comes before the table because the toast display service, built during registration, already
    // resolves the platform's scheduler.
    RegisterPlatform(*container);

    // These two are built by hand because each is registered under more than one type, and the
    // toast service is also passed to a constructor below. Separate make_shared calls would give
    // each type its own object.
    auto navigationService = std::make_shared<shell::NavigationService>();
    auto toastService = std::make_shared<shell::ToastNotificationService>();

    IoC::Register<analytics::ITrackingService, analytics::TrackingService>();
    // Code that asks for the interface and code that asks for the class get the same navigation
    // object.
    Given<shell::INavigationService>(navigationService);
    Given<shell::NavigationService>(navigationService);
    IoC::Register<shell::IBitmapImageWrapperFactory, shell::BitmapImageWrapperFactory>();
    IoC::Register<shell::IDesignModeService, shell::DesignModeService>();
    IoC::Register<shell::IDispatcherHelperService, shell::DispatcherHelperService>();
    IoC::Register<shell::IInternetConnectionService, shell::InternetConnectionService>();
    IoC::Register<shell::IWindowCurrentService, shell::WindowCurrentService>();
    container->RegisterSingleton<shell::DeviceInfo, shell::IDeviceInfo>();
    IoC::Register<shell::IFreeWheelDeviceIdService, shell::FreeWheelDeviceIdService>();
    IoC::Register<shell::IAnalyticsDeviceIdService, shell::AnalyticsDeviceIdService>();
    container
        ->RegisterSingleton<platform::analytics::AnalyticsClient, platform::analytics::IAnalyticsComponent>(
            [](Container& c) {
                // Address, report suite and visitor id are put together once, when the single
                // client is made. The report suite is read from the production key whatever
                // deployment is installed.
                const auto deployment = data::DeploymentSettings::Current();
                platform::analytics::AnalyticsEndpoint endpoint;
                endpoint.url = QUrl(deployment->Text(QStringLiteral("analytics.collectorUrl")));
                endpoint.reportSuiteId = deployment->Text(QStringLiteral("analytics.reportSuite.production"));
                endpoint.visitorId = c.Get<shell::IAnalyticsDeviceIdService>()->DeviceId();
                // The folder is made for this client and is not registered in the container,
                // unlike the four services it is passed with.
                return std::make_shared<platform::analytics::AnalyticsClient>(
                    endpoint, c.Get<platform::net::HttpTransport>(), c.Get<platform::system::Scheduler>(),
                    c.Get<platform::system::Dispatcher>(), c.Get<platform::system::Clock>(),
                    std::make_shared<platform::storage::LocalFolder>());
            });
    IoC::Register<analytics::IAdobeAnalyticsService, analytics::AdobeAnalyticsService>();
    // The kit's campaign labels follow the analytics text rules.
    Given<uikit::ICampaignTextRules>(
        std::make_shared<uikit::FunctionCampaignTextRules>(&analytics::DataRulesHelper::ApplyTextRules));
    // Whoever resolves IValueDebounce shares this one object. Code that needs a debouncer of its
    // own takes the ValueDebounceFactory below.
    container->RegisterSingleton<uikit::PropertyDebouncer, shell::IValueDebounce>(
        [](Container&) { return std::make_shared<uikit::PropertyDebouncer>(); });
    Given<shell::ValueDebounceFactory>(
        std::make_shared<shell::ValueDebounceFactory>([]() -> std::shared_ptr<shell::IValueDebounce> {
            // A new debouncer on each call, so two calls give two separate objects, neither of
            // them the single instance registered above.
            return std::make_shared<uikit::PropertyDebouncer>();
        }));
    IoC::Register<shell::IBrowserLauncher, shell::BrowserLauncher>();
    IoC::Register<shell::IWebExceptionDataExtractor, shell::WebExceptionDataExtractor>();
    IoC::Register<shell::ICopyTextProvider, shell::CopyTextProviderService>();
    // One implementation behind two interfaces; only the last type is the class to construct.
    IoC::Register<shell::IParentalControlService, shell::ICachedParentalControlService,
                  shell::ParentalControlService>();
    IoC::Register<data::IPortableDecryptor, data::WinRTDecryptor>();
    IoC::Register<shell::IUserFavouritesRepository, shell::UserFavouritesRepository>();
    IoC::Register<shell::IUserSignIn, shell::UserSignIn>();
    // The object behind both notification interfaces is also the one handed to the display service
    // below, so all three work on the same toast service.
    Given<shell::IUserNotification>(toastService);
    Given<shell::IUserNotificationProvider>(toastService);
    // Built right here and not on first request, so both Get calls run during registration.
    // IDispatcherHelperService and the scheduler, with whatever they need themselves, must stay
    // registered above this line.
    Given<shell::ToastNotificationDisplayService>(std::make_shared<shell::ToastNotificationDisplayService>(
        toastService, IoC::Get<shell::IDispatcherHelperService>(), IoC::Get<platform::system::Scheduler>()));
    // The default messenger is registered instead of a new one, so code that resolves a messenger
    // and code that uses the default directly share a channel. The request makers and the
    // configuration provider below fetch it from the container.
    Given<platform::mvvm::Messenger>(platform::mvvm::Messenger::Default());
    IoC::Register<data::IGenreDataProvider, data::CmsGenreDataProvider>();
    IoC::Register<data::ICollectionDataProvider, data::CmsCollectionDataProvider>();
    container->RegisterSingleton<data::UwpVelmoraNetworkRequestMaker, data::IVelmoraNetworkRequestMaker>(
        [](Container& c) {
            // Gets the same transport, dispatcher and messenger as the JSON request maker further
            // down, but no retry policy is passed in.
            return std::make_shared<data::UwpVelmoraNetworkRequestMaker>(
                c.Get<platform::net::HttpTransport>(), c.Get<platform::system::Dispatcher>(),
                c.Get<platform::mvvm::Messenger>());
        });
    IoC::Register<data::IUriEncoder, data::UriEncoder>();
    IoC::Register<data::IAssetDataProvider, data::CmsAssetDataProvider>();
    IoC::Register<data::IQzRecommendsDataProvider, data::CmsQzRecommendsDataProvider>();
    IoC::Register<data::IQzOnPageAdvertisingService, data::CmsQzOnPageAdvertisingService>();
    IoC::Register<data::IQzTextProvider, data::CmsQzTextProvider>();
    // A single BrandHubService answers for all three interfaces, so brand, episode and brand hub
    // callers share one object and whatever state it holds.
    container->RegisterSingleton<data::BrandHubService, data::IVelmoraBrandDataProvider,
                                 data::IVelmoraEpisodeDataProvider, data::IBrandHubService>();
    IoC::Register<data::IHomePageService, data::HomePageService>();
    IoC::Register<data::IRecommendationsService, data::RecommendationsService>();
    IoC::Register<data::IQzAtoZDataProvider, data::CmsAtoZDataProvider>();
    IoC::Register<data::INetworkRetryPolicy, data::WebExceptionRetryPolicy>();
    container->RegisterSingleton<data::VelmoraJsonRequestMaker, data::IVelmoraJsonRequestMaker>(
        [](Container& c) {
            return std::make_shared<data::VelmoraJsonRequestMaker>(
                c.Get<data::INetworkRetryPolicy>(), c.Get<platform::net::HttpTransport>(),
                c.Get<platform::system::Dispatcher>(), c.Get<platform::mvvm::Messenger>());
        });
    IoC::Register<data::ICatchUpDataProvider, data::CmsCatchUpDataProvider>();
    IoC::Register<data::ISearchDataProvider, data::CmsSearchDataProvider>();
    // Storage here is built on a RoamingFolder, whereas the analytics client above gets a
    // LocalFolder.
    container->RegisterSingleton<data::CmsStorageDevice, data::ICmsStorageDevice>([](Container& c) {
        return std::make_shared<data::CmsStorageDevice>(std::make_shared<platform::storage::RoamingFolder>(),
                                                        c.Get<platform::system::Dispatcher>());
    });
    IoC::Register<data::IQzInStreamAdvertisingService, data::CmsQzInStreamAdvertisingService>();
    container->RegisterSingleton<data::UwpApplicationConfigurationDataProvider,
                                 data::IApplicationConfigurationDataProvider,
                                 data::IUwpApplicationConfigurationDataProvider>([](Container& c) {
        auto provider = std::make_shared<data::UwpApplicationConfigurationDataProvider>();
        // The constructor takes no dependencies, so both are set before the provider is returned;
        // whoever resolves it never sees it without them. A dependency added as another setter has
        // to be called here too.
        provider->SetNetworkRequestMaker(c.Get<data::IVelmoraNetworkRequestMaker>());
        provider->SetMessenger(c.Get<platform::mvvm::Messenger>());
        return provider;
    });
    IoC::Register<data::IHelpDataProvider, data::CmsHelpDataProvider>();
    IoC::Register<data::IFaqDataProvider, data::CmsFaqDataProvider>();
    container->RegisterSingleton<data::TokenService, data::ITokenService>([](Container& c) {
        auto service = std::make_shared<data::TokenService>(c.Get<platform::system::Clock>());
        // The constructor is given only the clock. Buildup then lets the container complete this
        // existing object, which has to happen before the service is handed out.
        c.Buildup(*service);
        return service;
    });
    IoC::Register<data::ISignInService, data::SignInService>();
    IoC::Register<data::IVaultiaService, data::VaultiaService>();
    IoC::Register<data::IUserHistoryService, data::UserHistoryService>();
    IoC::Register<data::IUserFavouritesService, data::UserFavouritesService>();
    IoC::Register<data::IUserPlaylistService, data::UserPlaylistService>();
    IoC::Register<data::IUserRemindersService, data::UserRemindersService>();
    IoC::Register<data::IUserContinueWatchingService, data::UserContinueWatchingService>();
    IoC::Register<shell::IAppLocalSettings, shell::AppLocalSettings>();
    IoC::Register<shell::ILocalSettings, shell::LocalSettings>();
    // 57 IUserSettings -> UserSettings (single)
    Given<data::IDeviceFamily>(data::DeviceFamily::Current());
    IoC::Register<shell::IGuidanceSessionService, shell::GuidanceSessionService>();
    IoC::Register<shell::IGuidanceSessionTimerService, shell::GuidanceSessionTimerService>();
    IoC::Register<shell::IGuidanceSessionListenerService, shell::GuidanceSessionListenerService>();
    IoC::Register<shell::IJsonStorageService, shell::JsonStorageService>();
    // Not a single instance: every playback request gets its own workflow.
    container->RegisterTransient<shell::PlayableContentWorkflowImpl, shell::IPlayableContentWorkflowImpl>();
    // Page view models: every page that asks gets its own.
    container->RegisterTransient<shell::HomeViewModel>();
    container->RegisterTransient<shell::HomeChildViewModel>();
    container->RegisterTransient<shell::MenuViewModel>();
    container->RegisterTransient<shell::SearchResultsPageViewModel>();
    IoC::Register<data::IDateTimeService, shell::DateTimeService>();
    container->RegisterSingleton<shell::ServerTimeService, shell::IServerTimeService>([](Container& c) {
        // The address is read when the single service is made; settings installed after that have
        // no effect on it until Reset leads to a new graph.
        const QUrl endpoint(data::DeploymentSettings::Current()->Text(QStringLiteral("serverTimeUrl")));
        return std::make_shared<shell::ServerTimeService>(c.Get<platform::net::HttpTransport>(), endpoint);
    });
    container
        ->RegisterSingleton<platform::media::QtMediaEngineFactory, platform::media::IMediaEngineFactory>();
    // Each request gets a new view model, while the storage device put into it is the container's
    // single one. Sign-in goes through the constructor and the rest into members, so a service
    // member added to the class stays unset until it is assigned here as well.
    container->RegisterTransient<playback::PlayerPageViewModel>([](Container& c) {
        auto vm = std::make_shared<playback::PlayerPageViewModel>(c.Get<shell::IUserSignIn>());
        vm->AssetDataProvider = c.Get<data::IAssetDataProvider>();
        vm->InStreamAdvertisingService = c.Get<data::IQzInStreamAdvertisingService>();
        vm->RecommendationsService = c.Get<data::IRecommendationsService>();
        vm->StorageDevice = c.Get<data::ICmsStorageDevice>();
        vm->UserHistoryService = c.Get<data::IUserHistoryService>();
        vm->DateTimeService = c.Get<data::IDateTimeService>();
        vm->FreeWheelDeviceIdService = c.Get<shell::IFreeWheelDeviceIdService>();
        return vm;
    });
}

}  // namespace rewinda::app
