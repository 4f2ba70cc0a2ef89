/*
 * Fetches the remote configuration from the stub through the provider and checks what arrives in
 * the settings classes. Read() starts the fetch, pumps until a callback has run and turns the
 * outcome into a bool, leaving any error in lastError. The theme, welcome and service settings are
 * static and outlive a single read, so the tests reset them or plant known old values first; that
 * is how an entry that was written can be told from one left alone. The cases cover one file per
 * environment, files with gaps or clashes, and a refused key.
 */
#include <gtest/gtest.h>

#include <typeindex>

#include "RequestStubFixture.h"
#include "data/cms/config/ThemeSettings.h"
#include "data/cms/config/UwpApplicationConfigurationDataProvider.h"
#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/cms/config/WelcomeSettings.h"
#include "data/foundation/Localization.h"
#include "data/foundation/net/UwpVelmoraNetworkRequestMaker.h"
#include "support/EventLoop.h"

namespace rewinda::data {
namespace {

using testing::FailureCallbackRan;
using testing::PumpFor;
using testing::PumpUntil;

// A regular expression, hence the escaped dot in 1.2; the closing .* matches the file of whichever
// environment is read.
const QString kFiles = QStringLiteral("/properties/1\\.2/.*");

class RemoteConfigurationStubTest : public testing::RequestStubFixture {
protected:
    // The base goes first because it installs the stub's deployment. Themes are static and would
    // otherwise leak in from an earlier test, and the provider is default-constructed, so it needs
    // its request maker and messenger before the first Read().
    void SetUp() override {
        RequestStubFixture::SetUp();
        ThemeSettings::Reset();
        provider.SetNetworkRequestMaker(
            std::make_shared<UwpVelmoraNetworkRequestMaker>(http, dispatcher, messenger));
        provider.SetMessenger(messenger);
    }

    // True when the success callback ran, false when the failure callback did.
    bool Read() {
        // Empty means that neither callback has run, which is what the pump waits on; a plain bool
        // could not tell pending from failed.
        std::optional<bool> outcome;
        provider.GetConfiguration([&] { outcome = true; },
                                  [&](const Error& e) {
                                      lastError = e;
                                      outcome = false;
                                      // Goes through the same messenger as the error message, so
                                      // the recorder can show which of the two came first.
                                      messenger->Send(FailureCallbackRan{});
                                  });
        EXPECT_TRUE(PumpUntil([&] { return outcome.has_value(); }));
        // Gives a surplus request or message time to appear before the caller counts them.
        PumpFor(std::chrono::milliseconds(50));
        // After a time-out the expectation above has already failed the test, and false is
        // returned.
        return outcome.value_or(false);
    }

    // Joins plain text instead of going through QUrl, so placeholders such as {0} stay as written.
    QString StubUrl(const char* path) const { return Stub().BaseUrl() + QLatin1String(path); }

    UwpApplicationConfigurationDataProvider provider;
};

// The environment decides both the file name and the key: STAGE asks for
// rewinda-uwp-properties-stage.xml and sends the key stored under "STAGE".
TEST_F(RemoteConfigurationStubTest, EachEnvironmentReadsItsOwnFileWithItsOwnKey) {
    const QJsonObject deployment = testing::StubDeploymentJson();
    const QJsonObject keys = deployment[QStringLiteral("keys")][QStringLiteral("configuration")].toObject();
    struct Case {
        QzEnvironment environment;
        const char* name;
        const char* suffix;
    };
    for (const Case c :
         {Case{QzEnvironment::PROD, "PROD", "prod"}, Case{QzEnvironment::STAGE, "STAGE", "stage"},
          Case{QzEnvironment::TEST, "TEST", "test"}, Case{QzEnvironment::INT, "INT", "int"}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Stub().Reset());
        ThemeSettings::Reset();
        // Emptied in each round, so the check of the home page below proves that this round's read
        // filled it in.
        VelmoraCmsSettings::SetHomePageUrl(QString());
        provider.activeEnvironment = c.environment;
        ASSERT_TRUE(Read()) << (lastError ? lastError->Message().toStdString() : std::string());

        const QJsonArray requests = Stub().Requests(kFiles);
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(
            requests[0][QStringLiteral("path")].toString(),
            QStringLiteral("/properties/1.2/rewinda-uwp-properties-%1.xml").arg(QLatin1String(c.suffix)));
        EXPECT_EQ(Header(requests[0], "X-Qz-API-Key"), keys[QLatin1String(c.name)].toString());
        EXPECT_EQ(provider.CurrentConfiguration()->Environment, c.environment);
        EXPECT_TRUE(VelmoraCmsSettings::VelmoraPmlsdServiceRoot().startsWith(Stub().BaseUrl()));
        EXPECT_EQ(VelmoraCmsSettings::HomePageUrl(), StubUrl("/gateway/home"));
        EXPECT_EQ(recorder.Total(), 0);
    }

    // These run once, after the loop, on the settings as they stand when the last environment,
    // INT, has been read.
    EXPECT_EQ(VelmoraCmsSettings::BrandHubUrl(), StubUrl("/gateway/brands/{0}"));
    EXPECT_EQ(VelmoraCmsSettings::HistoryPutUrl(), StubUrl("/gateway/user/history/{0}?resumeSeconds={1}"));
    EXPECT_EQ(VelmoraCmsSettings::ApigeeTokenAuthHeader(),
              deployment[QStringLiteral("gateway")][QStringLiteral("tokenAuthHeader")].toString());
    EXPECT_EQ(VelmoraCmsSettings::HelpUrl(), QUrl(StubUrl("/web/xbox/help.xml")));
    EXPECT_EQ(WelcomeSettings::WelcomeLaunchThreshold(), 3);
    EXPECT_EQ(WelcomeSettings::SubsequentWelcomeMessageLine4(), QStringLiteral("Press play to carry on."));
    EXPECT_EQ(provider.CurrentConfiguration()->Get(QStringLiteral("MinClientVersion")),
              QStringLiteral("1.0.0.0"));
    EXPECT_EQ(ThemeSettings::GetThemeIds().size(), 9);
    const auto bare = ThemeSettings::GetTheme(QStringLiteral("harbour-lights"));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->Background1, QStringLiteral("#0d2538"));
    EXPECT_EQ(bare->Cta, QStringLiteral("#f2c14e"));
    EXPECT_EQ(ThemeSettings::DefaultTheme(), ThemeSettings::GetTheme(QStringLiteral("default")));
}

// Separates content that rejects the whole read from content that is tolerated: a missing home
// page or a duplicate key fails, while missing themes, a missing welcome part or an unreadable
// threshold do not.
TEST_F(RemoteConfigurationStubTest, FixtureVariantsSucceedOrFailAsTheirContentDemands) {
    // A marker no fixture supplies: where it is still found after the read, the entry was not
    // written.
    const QString stale = QStringLiteral("https://stale.example/");
    struct Case {
        const char* set;
        bool succeeds;
    };
    for (const Case c : {Case{"missing-home-page", false}, Case{"duplicate-key", false},
                         Case{"no-themes", true}, Case{"capital-default-theme", true},
                         Case{"no-welcome", true}, Case{"unreadable-welcome-threshold", true}}) {
        const QString set = QString::fromLatin1(c.set);
        SCOPED_TRACE(c.set);
        ASSERT_TRUE(Stub().Reset());
        ASSERT_TRUE(Stub().SelectFixtureSet(set));
        recorder.Clear();
        ThemeSettings::Reset();
        VelmoraCmsSettings::SetBrandHubUrl(stale);
        VelmoraCmsSettings::SetHomePageUrl(stale);
        // Differs from the 3 that the regular file delivers, so a threshold of 7 afterwards means
        // it was left untouched.
        WelcomeSettings::SetWelcomeLaunchThreshold(7);
        WelcomeSettings::SetInitialWelcomeMessageLine1(stale);

        EXPECT_EQ(Read(), c.succeeds);
        EXPECT_EQ(Stub().Requests(kFiles).size(), 1) << "a file the reader rejects is not asked for again";

        if (!c.succeeds) {
            EXPECT_EQ(recorder.Order(), (std::vector<std::type_index>{typeid(NavigateToErrorMessage),
                                                                      typeid(FailureCallbackRan)}));
            EXPECT_EQ(recorder.Last<NavigateToErrorMessage>()->Data()->Title(),
                      Localization::GetByLocalizationKey(QStringLiteral("ErrorPromptServerErrorTitle")));
            // Holds for both failing sets, so a failed read does not leave the settings as they
            // were: the new themes stay.
            EXPECT_FALSE(ThemeSettings::GetThemeIds().isEmpty())
                << "themes are stored before entries are read";
        } else {
            EXPECT_EQ(recorder.Total(), 0);
            EXPECT_EQ(VelmoraCmsSettings::HomePageUrl(), StubUrl("/gateway/home"));
        }

        // Entries are applied one by one and not rolled back. The brand hub comes before the
        // missing home page and already has its new value, while the home page keeps the old one.
        if (set == u"missing-home-page") {
            EXPECT_NE(ErrorAs<KeyNotFoundException>(lastError), nullptr);
            EXPECT_EQ(VelmoraCmsSettings::BrandHubUrl(), StubUrl("/gateway/brands/{0}"))
                << "read before the gap";
            EXPECT_EQ(VelmoraCmsSettings::HomePageUrl(), stale) << "the gap and after keep their old value";
        } else if (set == u"duplicate-key") {
            // Here the failure comes before the first entry is applied, so even the brand hub
            // keeps its old value.
            EXPECT_EQ(VelmoraCmsSettings::BrandHubUrl(), stale) << "a rejected model applies no entry";
        } else if (set == u"no-themes") {
            // The fallback theme is handed out by DefaultTheme() but not listed among the ids.
            EXPECT_TRUE(ThemeSettings::GetThemeIds().isEmpty());
            ASSERT_TRUE(ThemeSettings::DefaultTheme());
            EXPECT_EQ(ThemeSettings::DefaultTheme()->Background1, QStringLiteral("#2b3137"));
            EXPECT_EQ(ThemeSettings::DefaultTheme()->Cta, QStringLiteral("#42688B"));
        } else if (set == u"capital-default-theme") {
            // Theme ids are case-sensitive, so "default" and "Default" exist side by side. The
            // lower-case one has the same Cta as the fallback in the case above, and the file's
            // own "Default" takes over as the default theme.
            const auto lower = ThemeSettings::GetTheme(QStringLiteral("default"));
            const auto upper = ThemeSettings::GetTheme(QStringLiteral("Default"));
            ASSERT_TRUE(lower && upper);
            EXPECT_EQ(lower->Cta, QStringLiteral("#42688B"));
            EXPECT_EQ(upper->Cta, QStringLiteral("#f2aa4c"));
            EXPECT_EQ(ThemeSettings::DefaultTheme(), upper) << "the later of the two wins";
        } else if (set == u"no-welcome") {
            EXPECT_EQ(WelcomeSettings::WelcomeLaunchThreshold(), 7);
            EXPECT_EQ(WelcomeSettings::InitialWelcomeMessageLine1(), stale);
        } else if (set == u"unreadable-welcome-threshold") {
            // Only the unreadable value is skipped: the threshold stays at 7 while the first
            // welcome line is replaced.
            EXPECT_EQ(WelcomeSettings::WelcomeLaunchThreshold(), 7);
            EXPECT_EQ(WelcomeSettings::InitialWelcomeMessageLine1(), QStringLiteral("Welcome to Rewinda."));
        }
    }
}

// A 403 is retried like other failed statuses: three sends, then one message and the failure
// callback.
TEST_F(RemoteConfigurationStubTest, WrongServiceKeyIsRefusedThriceAndReported) {
    QJsonObject deployment = testing::StubDeploymentJson(Stub().BaseUrl());
    // QJsonObject has value semantics, so keys and configuration are copies. The change has to be
    // written back from the inside out, configuration into keys and keys into deployment, or it
    // would be lost.
    QJsonObject keys = deployment[QStringLiteral("keys")].toObject();
    QJsonObject configuration = keys[QStringLiteral("configuration")].toObject();
    // Only the PROD key is replaced. That is enough because activeEnvironment is not set here and
    // the provider starts out on PROD.
    configuration.insert(QStringLiteral("PROD"), QStringLiteral("Xx0Xx0Xx0Xx0Xx0Xx0Xx0Xx0Xx0Xx0Xx"));
    keys.insert(QStringLiteral("configuration"), configuration);
    deployment.insert(QStringLiteral("keys"), keys);
    // Replaces the deployment installed by SetUp(), and must come before Read() for the wrong key
    // to be sent.
    InstallDeployment(deployment);
    VelmoraCmsSettings::SetHomePageUrl(QString());

    EXPECT_FALSE(Read());
    const QJsonArray requests = Stub().Requests(kFiles);
    EXPECT_EQ(requests.size(), 3);
    for (const QJsonValue& request : requests) {
        EXPECT_EQ(request[QStringLiteral("status")].toInt(), 403);
    }
    ASSERT_NE(ErrorAs<WebException>(lastError), nullptr);
    EXPECT_EQ(ErrorAs<WebException>(lastError)->StatusCode(), 403);
    EXPECT_EQ(recorder.Order(),
              (std::vector<std::type_index>{typeid(NavigateToErrorMessage), typeid(FailureCallbackRan)}));
    EXPECT_EQ(recorder.Last<NavigateToErrorMessage>()->Data()->Title(),
              Localization::GetByLocalizationKey(QStringLiteral("ErrorPromptServerErrorTitle")));
    // Stricter than a check for emptiness: the null string set before the read must still be
    // there, so not even an empty value was written.
    EXPECT_TRUE(VelmoraCmsSettings::HomePageUrl().isNull());
    EXPECT_TRUE(ThemeSettings::GetThemeIds().isEmpty());
}

}  // namespace
}  // namespace rewinda::data
