/*
 * Runs the client's gateway services against a stub served over real HTTP and checks both what the
 * callers receive and what the stub recorded. One stub is started for the whole suite, while
 * settings, HTTP client, request maker and token service are built anew before each test. Calls
 * are asynchronous: a test starts one, waits until a callback sets a local variable, then asserts.
 * The services made by the fixture share one token service, so a sign-in through one of them
 * decides which token the others send. A test that replaces the token service must therefore also
 * remake the services that are to use it.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>

#include <functional>
#include <map>

#include "data/cms/config/DeploymentSettings.h"
#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/foundation/IDateTimeService.h"
#include "data/foundation/IoC.h"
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
#include "platform/net/HttpClient.h"
#include "platform/system/Dispatcher.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/StubDeployment.h"
#include "support/StubService.h"

namespace rewinda::data {
namespace {

using namespace Qt::StringLiterals;
using testing::PumpUntil;

// The sign-in test spells out the request body with these two values percent-encoded, so a change
// here has to be repeated there.
constexpr const char* kViewer = "mira.kestrel@example.com";
constexpr const char* kPassword = "Harbour-Lights-42";

// Takes server time straight from the device's UTC clock, so no time request joins the traffic the
// tests count. The completion callback runs before UpdateServerTimeAsync returns and has to be
// non-empty, since calling an empty std::function throws.
class UtcDateTimeService final : public IDateTimeService {
public:
    DateTime Now() const override { return DateTime::FromQDateTime(QDateTime::currentDateTime()); }
    DateTime UtcNow() const override { return DateTime::FromQDateTime(QDateTime::currentDateTimeUtc()); }
    DateTime ServerNow() const override { return UtcNow(); }
    void UpdateServerTimeAsync(std::function<void()> completed) override { completed(); }
};

// The client's gateway settings, taken from the stub's own configuration template so that the paths the
// client calls are the ones the stub's configuration files announce.
void ConfigureGatewayFromStub(const QString& baseUrl) {
    // REWINDA_SOURCE_DIR has to expand to a string literal, because it is joined to the path by
    // literal concatenation at compile time.
    QFile file(QStringLiteral(REWINDA_SOURCE_DIR "/stubservice/fixtures/configuration/properties.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Keyed by XML element name, so the position or nesting of an element in the template does not
    // matter. A newly used gateway path needs its element in the template as well as its entry
    // here, or the count below fails.
    const std::map<QString, std::function<void(QString)>> setters{
        {u"ApigeeTokenRequestUrl"_s, &VelmoraCmsSettings::SetApigeeTokenRequestUrl},
        {u"ApigeeRevokeTokenRequestUrl"_s, &VelmoraCmsSettings::SetApigeeRevokeTokenRequestUrl},
        {u"BrandHubUrl"_s, &VelmoraCmsSettings::SetBrandHubUrl},
        {u"WatchNextUrl"_s, &VelmoraCmsSettings::SetWatchNextUrl},
        {u"HomePageUrl"_s, &VelmoraCmsSettings::SetHomePageUrl},
        {u"VaultiaUrl"_s, &VelmoraCmsSettings::SetVaultiaUrl},
        {u"HistoryGetUrl"_s, &VelmoraCmsSettings::SetHistoryGetUrl},
        {u"HistoryPostUrl"_s, &VelmoraCmsSettings::SetHistoryPostUrl},
        {u"HistoryPutUrl"_s, &VelmoraCmsSettings::SetHistoryPutUrl},
        {u"HistoryDeleteAllUrl"_s, &VelmoraCmsSettings::SetHistoryDeleteAllUrl},
        {u"HistoryDeleteItemUrl"_s, &VelmoraCmsSettings::SetHistoryDeleteItemUrl},
        {u"PlaylistGetUrl"_s, &VelmoraCmsSettings::SetPlaylistGetUrl},
        {u"PlaylistPostUrl"_s, &VelmoraCmsSettings::SetPlaylistPostUrl},
        {u"PlaylistDeleteAllUrl"_s, &VelmoraCmsSettings::SetPlaylistDeleteAllUrl},
        {u"PlaylistDeleteItemUrl"_s, &VelmoraCmsSettings::SetPlaylistDeleteItemUrl},
        {u"FavouritesGetUrl"_s, &VelmoraCmsSettings::SetFavouritesGetUrl},
        {u"FavouritesPostUrl"_s, &VelmoraCmsSettings::SetFavouritesPostUrl},
        {u"FavouritesDeleteAllUrl"_s, &VelmoraCmsSettings::SetFavouritesDeleteAllUrl},
        {u"FavouritesDeleteItemUrl"_s, &VelmoraCmsSettings::SetFavouritesDeleteItemUrl},
        {u"RemindersGetUrl"_s, &VelmoraCmsSettings::SetRemindersGetUrl},
        {u"RemindersPostUrl"_s, &VelmoraCmsSettings::SetRemindersPostUrl},
        {u"RemindersDeleteAllUrl"_s, &VelmoraCmsSettings::SetRemindersDeleteAllUrl},
        {u"RemindersDeleteItemUrl"_s, &VelmoraCmsSettings::SetRemindersDeleteItemUrl},
        {u"ContinueWatchingGetUrl"_s, &VelmoraCmsSettings::SetContinueWatchingGetUrl},
    };
    std::size_t found = 0;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            const auto setter = setters.find(xml.name().toString());
            if (setter != setters.end()) {
                // readElementText moves the reader past the closing tag, so the loop resumes after
                // the element. With a base URL B, the text "{stub}/x" is stored as "B/x". A child
                // element inside one of these would put the reader into its error state and end
                // the loop.
                setter->second(xml.readElementText().replace(u"{stub}"_s, baseUrl));
                ++found;
            }
        }
    }
    // There are 24 setters. An element that is absent leaves 23 matches, and one that appears
    // twice gives 25, so both fail here instead of surfacing later as a puzzling request to an
    // empty or wrong path.
    ASSERT_EQ(found, setters.size());
    // The header is read from the deployment JSON and not from the XML template. Qt turns a
    // missing key into an empty object or string, so a renamed key would show up as refused token
    // requests, not as an error on this line.
    VelmoraCmsSettings::SetApigeeTokenAuthHeader(testing::StubDeploymentJson(baseUrl)
                                                     .value(u"gateway"_s)
                                                     .toObject()
                                                     .value(u"tokenAuthHeader"_s)
                                                     .toString());
}

// The leading :: is needed: inside rewinda, plain testing finds rewinda::testing, which holds the
// stub and the fakes, and not GoogleTest's namespace.
class GatewayIntegrationTest : public ::testing::Test {
protected:
    // Starts the stub once, as the tests share it through the static pointer. What a test leaves
    // behind in it is dealt with by the Reset in SetUp.
    static void SetUpTestSuite() {
        stub = new testing::StubService();
        QString error;
        ASSERT_TRUE(stub->Start(&error)) << error.toStdString();
    }
    static void TearDownTestSuite() {
        stub->Stop();
        delete stub;
        stub = nullptr;
    }

    // The order matters. Reset comes first so that request counts and lists start afresh, the
    // settings need the base URL of the running stub, and Make at the end reads both maker and
    // tokens, which must be set by then.
    void SetUp() override {
        ASSERT_TRUE(stub->Reset());
        DeploymentSettings::Install(std::make_shared<const DeploymentSettings>(
            DeploymentSettings::FromJson(testing::StubDeploymentJson(stub->BaseUrl()), u"stub.json"_s)));
        ConfigureGatewayFromStub(stub->BaseUrl());
        // Clearing before registering drops whatever an earlier test left in the process-wide
        // container; TearDown clears it again so that this clock does not reach later tests.
        IoC::Clear();
        IoC::Register<IDateTimeService>(std::make_shared<UtcDateTimeService>());
        auto dispatcher = std::make_shared<platform::system::QtDispatcher>();
        http = std::make_shared<platform::net::HttpClient>(dispatcher);
        maker = std::make_shared<VelmoraJsonRequestMaker>(std::make_shared<WebExceptionRetryPolicy>(), http,
                                                          dispatcher);
        tokens = std::make_shared<TokenService>();
        tokens->SetJsonRequestMaker(maker);
        signIn = Make<SignInService>();
    }
    void TearDown() override { IoC::Clear(); }

    // Takes maker and tokens as they are at the moment of the call. After swapping tokens, a test
    // has to call this again for the services that should follow the new one.
    template <typename Service>
    std::shared_ptr<Service> Make() {
        auto service = std::make_shared<Service>();
        service->SetJsonRequestMaker(maker);
        service->SetTokenService(tokens);
        return service;
    }

    // Leaves the shared token service holding the viewer's token. The error callback does nothing,
    // so a refused sign-in appears as a wait that runs out and a null result; callers that need
    // the token assert on it.
    std::shared_ptr<UserToken> SignInAsViewer() {
        std::shared_ptr<UserToken> token;
        signIn->SignIn(
            QString::fromUtf8(kViewer), QString::fromUtf8(kPassword),
            [&](const std::shared_ptr<UserToken>& t) { token = t; }, [](const auto&) {});
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and compiles
        // only in a void function. The same holds for the waits in the helpers below.
        EXPECT_TRUE(PumpUntil([&] { return token != nullptr; }));
        return token;
    }

    // Runs `start` with a callback and an error continuation and waits for one of them.
    template <typename T, typename Start>
    std::optional<T> Await(Start start, Error* failure = nullptr) {
        // Stays empty when the call fails or the wait runs out. T may itself be optional, as for
        // the home page: then an empty outer value means an error, and an empty inner one means
        // that the success callback delivered no page.
        std::optional<T> result;
        bool done = false;
        // The value is stored before the flag is raised, as the wait ends on the flag alone. A
        // separate flag is needed because an error leaves the result empty.
        start([&](const T& value) { result = value, done = true; },
              [&](const Error& error) {
                  // Callers that do not care about the reason pass no pointer, and the error is
                  // dropped.
                  if (failure) {
                      *failure = error;
                  }
                  done = true;
              });
        EXPECT_TRUE(PumpUntil([&] { return done; }));
        return result;
    }
    // The counterpart of Await for calls that report success without a value. A refusal gives
    // false quietly, while a wait that runs out also gives false but fails the test, so
    // EXPECT_FALSE on it proves a real refusal.
    bool AwaitDone(const std::function<void(std::function<void()>, ErrorCallback)>& start) {
        bool ok = false;
        bool done = false;
        start([&] { ok = done = true; }, [&](const Error&) { done = true; });
        EXPECT_TRUE(PumpUntil([&] { return done; }));
        return ok;
    }
    // Application tokens, password sign-ins and refreshes all post to this one path, so each of
    // them adds to the count.
    int TokenRequests() const { return stub->Requests(u"/gateway/oauth/token"_s).size(); }

    // Static because the suite-level functions have no fixture object; the other members are
    // rebuilt for each test.
    static inline testing::StubService* stub = nullptr;
    std::shared_ptr<platform::net::HttpClient> http;
    std::shared_ptr<VelmoraJsonRequestMaker> maker;
    std::shared_ptr<TokenService> tokens;
    std::shared_ptr<SignInService> signIn;
};

TEST_F(GatewayIntegrationTest, SignsInWithAFixtureViewerAndRefreshesWithTheStoredToken) {
    const auto token = SignInAsViewer();
    ASSERT_TRUE(token);
    EXPECT_EQ(token->DisplayName(), u"Mira Kestrel"_s);
    EXPECT_FALSE(token->RefreshToken().isEmpty());
    EXPECT_TRUE(signIn->IsSignedIn());
    // The first recorded token request is the password sign-in, since nothing before it in this
    // test needed a token.
    const QJsonObject request = stub->Requests(u"/gateway/oauth/token"_s).first().toObject();
    EXPECT_EQ(request.value(u"body"_s).toString(),
              u"username=mira.kestrel%40example.com&password=Harbour-Lights-42&grant_type=password"_s);

    // A fresh client that only remembers the refresh token.
    tokens = std::make_shared<TokenService>();
    // The fresh TokenService needs its request maker before use, and signIn has to be made again
    // to be tied to it. The old token survives only in the local variable.
    tokens->SetJsonRequestMaker(maker);
    signIn = Make<SignInService>();
    std::shared_ptr<UserToken> refreshed;
    // The overload with a single string takes a refresh token; the one above with two takes a user
    // name and a password.
    signIn->SignIn(
        token->RefreshToken(), [&](const auto& t) { refreshed = t; }, [](const auto&) {});
    ASSERT_TRUE(PumpUntil([&] { return refreshed != nullptr; }));
    // The matching user id shows that the refresh token led back to the same account.
    EXPECT_EQ(refreshed->UserUuid(), token->UserUuid());
}

TEST_F(GatewayIntegrationTest, SignInErrorsCarryTheGatewayCodes) {
    struct Case {
        std::function<void(AuthenticationErrorCallback)> start;
        int status;
        const char* code;
    };
    // The password x&y=z holds the characters that divide form fields: sent unencoded it would
    // read as password x plus a field y with the value z. The success callbacks are empty, as
    // these sign-ins are expected to fail.
    const Case cases[] = {
        {[&](AuthenticationErrorCallback e) {
             signIn->SignIn(QString::fromUtf8(kViewer), u"wrong"_s, {}, e);
         },
         401, "invalid_grant"},
        {[&](AuthenticationErrorCallback e) { signIn->SignIn(u"nobody@example.com"_s, u"x&y=z"_s, {}, e); },
         401, "invalid_grant"},
        {[&](AuthenticationErrorCallback e) { signIn->SignIn(u"rt-never-issued"_s, {}, e); }, 401,
         "invalid_grant"},
    };
    for (const Case& c : cases) {
        std::shared_ptr<AuthenticationError> error;
        c.start([&](const std::shared_ptr<AuthenticationError>& e) { error = e; });
        ASSERT_TRUE(PumpUntil([&] { return error != nullptr; }));
        EXPECT_EQ(error->StatusCode(), c.status);
        EXPECT_EQ(error->ErrorCode(), QString::fromUtf8(c.code));
        EXPECT_FALSE(error->ErrorMessage().isEmpty());
        // Besides the decoded code and message, the error must still carry the underlying web
        // exception.
        ASSERT_NE(ErrorAs<WebException>(error->Exception()), nullptr);
        EXPECT_FALSE(signIn->IsSignedIn());
    }

    // The gateway is not reachable at all: only the failure is carried.
    stub->AddFault({{u"path"_s, u"/gateway/oauth/token"_s}, {u"dropConnection"_s, true}, {u"count"_s, 1}});
    std::shared_ptr<AuthenticationError> error;
    signIn->SignIn(u"a"_s, u"b"_s, {}, [&](const auto& e) { error = e; });
    ASSERT_TRUE(PumpUntil([&] { return error != nullptr; }));
    // With the connection dropped there is no HTTP reply to take a status or a code from, so the
    // status is 0 and the code is null, not merely empty.
    EXPECT_EQ(error->StatusCode(), 0);
    EXPECT_TRUE(error->ErrorCode().isNull());
    EXPECT_TRUE(error->Exception());
}

TEST_F(GatewayIntegrationTest, CachesTheTokenAndRefreshesItAtExpiry) {
    // The client's cache follows a device clock the test moves; the gateway keeps its own clock.
    auto deviceClock = std::make_shared<testing::FakeClock>(QDateTime::currentDateTimeUtc());
    // The token service gets the fake clock, so its cache ages only when the test advances it. The
    // refresh token stays good at the gateway because no gateway time has passed.
    tokens = std::make_shared<TokenService>(deviceClock);
    tokens->SetJsonRequestMaker(maker);
    auto home = Make<HomePageService>();
    const auto fetchHome = [&] {
        return Await<std::optional<SliceList>>([&](auto ok, auto fail) { home->GetHomePage(ok, fail); });
    };
    const auto first = fetchHome();
    ASSERT_TRUE(first.has_value() && first->has_value());
    EXPECT_GE((*first)->size(), 3);
    EXPECT_EQ((**first)[0]->CollectionProperties()->Template(), u"BOXSET"_s);
    ASSERT_TRUE(fetchHome().has_value());
    // Two page fetches but one token request: the second fetch used the cached application token.
    EXPECT_EQ(TokenRequests(), 1);

    signIn = Make<SignInService>();
    SignInAsViewer();
    auto favourites = Make<UserFavouritesService>();
    const auto fetchFavourites = [&] {
        return Await<QList<std::shared_ptr<FavouriteItemModel>>>(
            [&](auto ok, auto fail) { favourites->Get(ok, fail); });
    };
    ASSERT_TRUE(fetchFavourites().has_value());
    // Moves to 3579 seconds after the sign-in, the last second at which the cached token is still
    // used. The count stays at 2: one application token and one sign-in.
    deviceClock->AdvanceMs((3600 - 20 - 1) * 1000LL);
    ASSERT_TRUE(fetchFavourites().has_value());
    EXPECT_EQ(TokenRequests(), 2);

    // One more second makes 3580, that is 3600 less 20, and the token now counts as expired. The
    // next fetch has to refresh first, which makes the third token request.
    deviceClock->AdvanceMs(1000);
    ASSERT_TRUE(fetchFavourites().has_value());
    const QJsonArray tokenRequests = stub->Requests(u"/gateway/oauth/token"_s);
    ASSERT_EQ(tokenRequests.size(), 3);
    EXPECT_EQ(tokenRequests[0].toObject().value(u"body"_s).toString(), u"grant_type=client_credentials"_s);
    // Index 2 is the request made at expiry. It must use the refresh token and not fall back to
    // application credentials, which would lose the viewer's lists.
    EXPECT_TRUE(
        tokenRequests[2].toObject().value(u"body"_s).toString().endsWith(u"&grant_type=refresh_token"_s));
}

TEST_F(GatewayIntegrationTest, SignOutRevokesSoTheRefreshTokenIsRefused) {
    const auto token = SignInAsViewer();
    ASSERT_TRUE(token);
    bool revoked = false;
    signIn->SignOut([&] { revoked = true; }, {});
    // Checked before waiting: the client is signed out as soon as SignOut returns, whatever the
    // gateway answers later.
    EXPECT_FALSE(signIn->IsSignedIn());
    ASSERT_TRUE(PumpUntil([&] { return revoked; }));

    std::shared_ptr<AuthenticationError> refused;
    // Uses the refresh token kept from before the sign-out, so the refusal comes from the
    // gateway's revocation and not from the client having forgotten it.
    signIn->SignIn(token->RefreshToken(), {}, [&](const auto& e) { refused = e; });
    ASSERT_TRUE(PumpUntil([&] { return refused != nullptr; }));
    EXPECT_EQ(refused->StatusCode(), 401);
    EXPECT_EQ(refused->ErrorCode(), u"invalid_grant"_s);
}

TEST_F(GatewayIntegrationTest, ResourcesRefuseMissingExpiredAndRevokedTokens) {
    // Goes straight to the HTTP client, past the token service, so nothing can refresh or replace
    // the header under test. A null string sends no Authorization header at all.
    const auto get = [&](const QString& authorization) {
        std::optional<int> status;
        platform::net::HttpRequest request;
        request.url = stub->Url(u"/gateway/user/favourites"_s);
        if (!authorization.isNull()) {
            request.headers.append({u"Authorization"_s, authorization});
        }
        http->Send(request, [&](platform::net::HttpResult result) {
            // The status may sit in the response or in the failure depending on the outcome, and
            // the tests compare both alike. If no result arrives, 0 is returned, which matches
            // none of the expected codes.
            status = result.Succeeded() ? result.response.status : result.failure->status;
        });
        EXPECT_TRUE(PumpUntil([&] { return status.has_value(); }));
        return status.value_or(0);
    };
    EXPECT_EQ(get(QString()), 401);
    EXPECT_EQ(get(u"Bearer made-up"_s), 401);

    ServiceToken app;
    tokens->GetToken([&](const ServiceToken& t) { app = t; }, {});
    // Nothing is cached yet, so this token has to be fetched and waited for.
    ASSERT_TRUE(PumpUntil([&] { return !app.AccessToken().isNull(); }));
    EXPECT_EQ(get(app.HttpAuthHeader()), 403);  // an application token is no viewer

    SignInAsViewer();
    ServiceToken viewer;
    // No wait is needed here: the sign-in has just cached the token, and the next line relies on
    // the callback having run already.
    tokens->GetToken([&](const ServiceToken& t) { viewer = t; }, {});
    EXPECT_EQ(get(viewer.HttpAuthHeader()), 200);
    bool revoked = false;
    signIn->SignOut([&] { revoked = true; }, {});
    ASSERT_TRUE(PumpUntil([&] { return revoked; }));
    // The local copy outlives the sign-out, so this sends a token that was accepted a moment ago
    // and is now revoked.
    EXPECT_EQ(get(viewer.HttpAuthHeader()), 401);

    // A new sign-in must follow, as the token has to be issued under this fixture set. The offset
    // then moves the gateway's clock 150 seconds ahead while the client's clock stays put.
    ASSERT_TRUE(stub->SelectFixtureSet(u"short-tokens"_s));
    SignInAsViewer();
    tokens->GetToken([&](const ServiceToken& t) { viewer = t; }, {});
    ASSERT_TRUE(
        stub->SetClockOffset(std::chrono::seconds(90 + 60)));  // the gateway's clock passes the expiry
    EXPECT_EQ(get(viewer.HttpAuthHeader()), 401);
}

TEST_F(GatewayIntegrationTest, FavouritesAndRemindersRoundTripThroughTheGateway) {
    SignInAsViewer();
    auto favourites = Make<UserFavouritesService>();
    using Items = QList<std::shared_ptr<FavouriteItemModel>>;
    // Fetches from the gateway on each call, so it shows the state after the preceding step. A
    // failed fetch yields no titles.
    const auto list = [&] {
        const auto items = Await<Items>([&](auto ok, auto fail) { favourites->Get(ok, fail); });
        QStringList titles;
        for (const auto& item : items.value_or(Items{})) {
            titles << item->Brand()->BrandWebSafeTitle();
        }
        return titles;
    };
    // Order is part of the check, since the next step expects a newly posted brand at the front.
    EXPECT_EQ(list(), (QStringList{u"harbour-lights"_s, u"night-desk"_s, u"salt-and-ember"_s}));

    const auto added = Await<std::shared_ptr<FavouriteItemModel>>(
        [&](auto ok, auto fail) { favourites->Post(u"lantern-hill"_s, ok, fail); });
    ASSERT_TRUE(added.has_value());
    EXPECT_EQ((*added)->Brand()->BrandWebSafeTitle(), u"lantern-hill"_s);
    EXPECT_EQ(list().first(), u"lantern-hill"_s);

    EXPECT_TRUE(AwaitDone([&](auto ok, auto fail) { favourites->DeleteItem(u"night-desk"_s, ok, fail); }));
    EXPECT_FALSE(list().contains(u"night-desk"_s));
    // Deleting the same brand again is refused, because the first deletion already removed it.
    EXPECT_FALSE(AwaitDone([&](auto ok, auto fail) { favourites->DeleteItem(u"night-desk"_s, ok, fail); }));
    EXPECT_TRUE(AwaitDone([&](auto ok, auto fail) { favourites->DeleteAll(ok, fail); }));
    EXPECT_TRUE(list().isEmpty());

    auto reminders = Make<UserRemindersService>();
    const auto reminder = Await<std::shared_ptr<ReminderItemModel>>(
        [&](auto ok, auto fail) { reminders->Post(u"harbour-lights"_s, ok, fail); });
    ASSERT_TRUE(reminder.has_value());
    const auto all = Await<QList<std::shared_ptr<ReminderItemModel>>>(
        [&](auto ok, auto fail) { reminders->Get(ok, fail); });
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->size(), 2);

    // State belongs to the run: a reset brings the fixture lists back.
    ASSERT_TRUE(stub->Reset());
    SignInAsViewer();
    EXPECT_EQ(list().size(), 3);
}

TEST_F(GatewayIntegrationTest, HistoryPlaylistAndContinueWatchingRoundTrip) {
    SignInAsViewer();
    auto history = Make<UserHistoryService>();
    // The position is passed as the number 125, goes out as the query parameter resumeSeconds=125
    // and comes back below as the string "125".
    EXPECT_TRUE(AwaitDone([&](auto ok, auto fail) { history->Put(u"2/0203/001"_s, 125, ok, fail); }));
    const auto put = stub->Requests(u"/gateway/user/history/.*"_s).last().toObject();
    EXPECT_EQ(put.value(u"method"_s).toString(), u"PUT"_s);
    EXPECT_EQ(put.value(u"query"_s).toObject().value(u"resumeSeconds"_s).toString(), u"125"_s);

    const auto episodes =
        Await<QList<std::shared_ptr<EpisodeModel>>>([&](auto ok, auto fail) { history->Get(ok, fail); });
    ASSERT_TRUE(episodes.has_value() && !episodes->isEmpty());
    // The programme just written must lead the history.
    EXPECT_EQ(episodes->first()->ProgrammeId(), u"2/0203/001"_s);
    // Asserted because the next line dereferences the resume data.
    ASSERT_TRUE(episodes->first()->Resume());
    EXPECT_EQ(episodes->first()->Resume()->Seconds(), u"125"_s);
    EXPECT_FALSE(episodes->first()->BrandTitle().isEmpty());
    // The gateway fills in what the client never sent: from the id 2/0203/001 alone come a brand
    // title and an asset id ending in series 3, episode 1.
    EXPECT_TRUE(episodes->first()->MediaAssetId().endsWith(u"-series-3-episode-1"_s));

    EXPECT_TRUE(AwaitDone([&](auto ok, auto fail) { history->DeleteItem(u"2/0203/001"_s, ok, fail); }));
    auto watching = Make<UserContinueWatchingService>();
    const auto items = Await<QList<std::shared_ptr<ContinueWatchingItemModel>>>(
        [&](auto ok, auto fail) { watching->Get(ok, fail); });
    ASSERT_TRUE(items.has_value());
    // An item removed from the history must not turn up in continue watching, so the deletion
    // above has to reach this list too.
    for (const auto& item : *items) {
        EXPECT_NE(item->Episode()->ProgrammeId(), u"2/0203/001"_s);
    }

    auto playlist = Make<UserPlaylistService>();
    const auto posted = Await<std::shared_ptr<EpisodeModel>>(
        [&](auto ok, auto fail) { playlist->Post(u"1/0102/002"_s, ok, fail); });
    ASSERT_TRUE(posted.has_value());
    EXPECT_EQ((*posted)->ProgrammeId(), u"1/0102/002"_s);
    const auto entries = Await<QList<std::shared_ptr<PlaylistItemModel>>>(
        [&](auto ok, auto fail) { playlist->Get(ok, fail); });
    ASSERT_TRUE(entries.has_value());
    // Three entries after the post, the new one included.
    EXPECT_EQ(entries->size(), 3);
    EXPECT_TRUE(AwaitDone([&](auto ok, auto fail) { playlist->DeleteAll(ok, fail); }));
}

TEST_F(GatewayIntegrationTest, BrandPagesWatchNextAndThePersonalAreaPage) {
    auto hub = Make<BrandHubService>();
    const auto detail = Await<std::shared_ptr<BrandDetail>>(
        [&](auto ok, auto fail) { hub->GetBrandDetail(u"harbour-lights"_s, ok, fail); });
    ASSERT_TRUE(detail.has_value());
    EXPECT_EQ((*detail)->Model()->BrandWebSafeTitle(), u"harbour-lights"_s);
    EXPECT_FALSE((*detail)->Episodes().isEmpty());
    EXPECT_FALSE((*detail)->Theme().isEmpty());
    for (const auto& episode : (*detail)->Episodes()) {
        EXPECT_FALSE(episode->AssetInfoServiceUrl().isEmpty());
        EXPECT_EQ(episode->WebSafeBrandNameString(), u"harbour-lights"_s);
    }

    // The name holds a space and a slash, which cannot stand as they are in one path segment. The
    // error is collected through the optional pointer so that its status can be read.
    Error missing;
    EXPECT_FALSE(Await<std::shared_ptr<BrandDetail>>(
                     [&](auto ok, auto fail) { hub->GetBrandDetail(u"no such/brand"_s, ok, fail); }, &missing)
                     .has_value());
    // ErrorAs gives null for another error type, so this guards the dereference below.
    ASSERT_NE(ErrorAs<WebException>(missing), nullptr);
    EXPECT_EQ(ErrorAs<WebException>(missing)->StatusCode(), 404);

    auto recommendations = Make<RecommendationsService>();
    std::optional<QList<std::shared_ptr<RecommendationModel>>> next;
    // GetWatchNext takes no error callback, so the test waits on its own instead of through Await.
    // The id contains #, which unescaped in a URL would begin the fragment and cut off the rest.
    recommendations->GetWatchNext(u"8/0800/001#001"_s, [&](const auto& list) { next = list; });
    ASSERT_TRUE(PumpUntil([&] { return next.has_value(); }));

    // The sign-in comes before the personal page is requested, so that the request carries a
    // viewer's token and not an application one.
    SignInAsViewer();
    auto vaultia = Make<VaultiaService>();
    const auto page =
        Await<std::optional<SliceList>>([&](auto ok, auto fail) { vaultia->GetSlices(ok, fail); });
    ASSERT_TRUE(page.has_value() && page->has_value());
    // Fatal on a wrong size, as the lines below index into the list.
    ASSERT_EQ((*page)->size(), 2);
    EXPECT_EQ((**page)[0]->Type(), u"MYLIST"_s);
    EXPECT_EQ((**page)[0]->SliceItems().size(), 3);
}

}  // namespace
}  // namespace rewinda::data
