/*
 * Checks which address, key or identifier is chosen for each environment, and how
 * VelmoraCmsSettings and Settings expose those choices. A table of cases runs the individual
 * lookups through one parameterised test, covering both answers and failure messages. The
 * remaining tests work on static settings: their state at first use, after switching environment,
 * and after a switch that fails. The fixture installs the distinct deployment before each test, so
 * an expected host name shows which entry of the settings was read.
 */
#include <gtest/gtest.h>

#include <functional>

#include "DeploymentFixture.h"
#include "data/cms/config/ConvivaHelper.h"
#include "data/cms/config/QzEnvironment.h"
#include "data/cms/config/Settings.h"
#include "data/cms/config/VelmoraAnalyticsPublisherTargetEnvironmentHelper.h"
#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/cms/config/VelmoraFreeWheelSettings.h"
#include "data/cms/config/VelmoraRegistrationServiceRootUri.h"
#include "data/cms/config/VelmoraServiceEncryptionKeys.h"
#include "data/cms/config/VelmoraServiceKeys.h"
#include "data/cms/config/VelmoraServiceRootUri.h"
#include "data/foundation/Exception.h"

namespace rewinda::data {
namespace {

using E = QzEnvironment;
// Stands for an environment the lookups do not know. Where a message includes the environment,
// this one appears as the number 9, while a known one appears by name.
const E kOutOfRange = static_cast<E>(9);

class EnvironmentSettingsTest : public ::testing::Test {
protected:
    // Runs before each test body, so the settings are in place before the first lookup.
    void SetUp() override { testing::InstallDistinctDeployment(); }
};

// One row of the table. A row sets either expected or failure and leaves the other null, and the
// test uses expected to decide which outcome to check.
struct LookupCase {
    const char* name;
    std::function<QString(E)> lookup;
    E environment;
    const char* expected;  // null: fails with `failure`
    const char* failure;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in its
// output, instead of a dump of the struct's bytes.
void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << c.name;
}

// Combines the deployment set-up with the table parameter, so each row runs as a separate test
// with its own SetUp.
class EnvironmentLookupTest : public EnvironmentSettingsTest,
                              public ::testing::WithParamInterface<LookupCase> {};

TEST_P(EnvironmentLookupTest, AnswersOrFailsWithItsMessage) {
    const LookupCase& c = GetParam();
    if (c.expected) {
        EXPECT_EQ(c.lookup(c.environment), QString::fromUtf8(c.expected));
        return;
    }
    try {
        c.lookup(c.environment);
        // Reached when the lookup returns normally. FAIL records the failure and returns from the
        // test; it does not throw, so the handler below is not involved.
        FAIL() << "expected a failure";
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8(c.failure));
        EXPECT_EQ(e.ParamName(), QStringLiteral("environment"));
    }
}

// Lookups that take an environment and return text are used as plain function pointers, which
// std::function accepts. The others are wrapped in lambdas that supply the extra flag or turn a
// number or bytes into a QString, so that one table can hold them all.
const auto kFeed = &VelmoraServiceRootUri::GetRootUriForEnvironment;
const auto kWeb = &VelmoraRegistrationServiceRootUri::GetRootUriForEnvironment;
const auto kAuth = &VelmoraServiceRootUri::GetRootUriForAuthenticationService;
const auto kParental = &VelmoraServiceRootUri::GetRootUriForParentalControlService;
const auto kPds = &VelmoraServiceRootUri::GetPdsServiceRootUriForEnvironment;
const auto kSponsor = &VelmoraServiceRootUri::GetSponsorhipRootForEnvironment;
const auto kFwSecure = [](E e) { return VelmoraServiceRootUri::GetFwSponsorshipRootForEnvironment(e, true); };
const auto kFwPlain = [](E e) { return VelmoraServiceRootUri::GetFwSponsorshipRootForEnvironment(e, false); };
const auto kProfile = &VelmoraFreeWheelSettings::GetFwProfileForEnvironment;
const auto kNetworkId = [](E e) {
    return QString::number(VelmoraFreeWheelSettings::GetFwNetworkIdForEnvironment(e));
};
const auto kServiceKey = &VelmoraServiceKeys::GetServiceKeyForEnvironment;
// The key is raw bytes; Latin-1 maps each byte to one character, so nothing is lost in the
// comparison.
const auto kStreamKey = [](E e) {
    return QString::fromLatin1(VelmoraServiceEncryptionKeys::GetEncryptionKeyForEnvironment(e));
};
const auto kStreamIv = [](E e) {
    return QString::fromLatin1(VelmoraServiceEncryptionKeys::GetIVForEnvironment(e));
};
const auto kReportSuite =
    &VelmoraAnalyticsPublisherTargetEnvironmentHelper::GetTargetUriFragmentForEnvironment;
const auto kCustomer = &ConvivaHelper::GetConvivaCustomerIdForEnvironment;
const auto kImage = &VelmoraFreeWheelSettings::GetFwImageProfileForEnvironment;

INSTANTIATE_TEST_SUITE_P(
    Table, EnvironmentLookupTest,
    ::testing::Values(
        LookupCase{"FeedProd", kFeed, E::PROD, "https://catalogue-PROD.example/pmlsd/", nullptr},
        LookupCase{"FeedInt", kFeed, E::INT, "https://catalogue-INT.example/pmlsd/", nullptr},
        LookupCase{"FeedStub", kFeed, E::STUB, "https://stub.example/StubService.Web_deploy/Testdata/pmlsd/",
                   nullptr},
        LookupCase{"FeedPre", kFeed, E::STUBPREFREEWHEEL,
                   "https://stub.example/StubService_PreFreewheel.Web_deploy/Testdata/pmlsd/", nullptr},
        LookupCase{"FeedBad", kFeed, kOutOfRange, nullptr, "No base url exists for requested environment"},
        LookupCase{"WebTest", kWeb, E::TEST, "https://web-TEST.example/", nullptr},
        LookupCase{"WebStub", kWeb, E::STUB, "https://stub.example/StubService.Web_deploy/Testdata/",
                   nullptr},
        LookupCase{
            "AuthStage", kAuth, E::STAGE,
            "https://authentication-STAGE.example/xbox.authentication/services/activefederationservice.svc/"
            "2013/03/",
            nullptr},
        LookupCase{
            "AuthTest", kAuth, E::TEST,
            "https://testServices.example/xbox.authentication.test/services/activefederationservice.svc/2013/"
            "03/",
            nullptr},
        LookupCase{
            "AuthStub", kAuth, E::STUB,
            "https://testServices.example/xbox.authentication/services/activefederationservice.svc/2013/03/",
            nullptr},
        LookupCase{"AuthPre", kAuth, E::STUBPREFREEWHEEL, nullptr,
                   "No RPS Authentication base url exists for requested environment STUBPREFREEWHEEL"},
        LookupCase{"AuthBad", kAuth, kOutOfRange, nullptr,
                   "No RPS Authentication base url exists for requested environment 9"},
        LookupCase{"ParentalInt", kParental, E::INT,
                   "https://integrationServices.example/xbox.parentalcontrol.integration/services/"
                   "parentalcontrolservice.svc/2013/03/",
                   nullptr},
        LookupCase{
            "ParentalStub", kParental, E::STUB,
            "https://testServices.example/xbox.remotestorage/services/parentalcontrolservice.svc/2013/03/",
            nullptr},
        LookupCase{"ParentalPre", kParental, E::STUBPREFREEWHEEL, nullptr,
                   "No RPS Parental Control base url exists for requested environment STUBPREFREEWHEEL"},
        LookupCase{"PdsStubIsInt", kPds, E::STUB, "https://personalData-INT.example/", nullptr},
        LookupCase{"PdsPre", kPds, E::STUBPREFREEWHEEL, nullptr,
                   "No PDS base url exists for requested environment STUBPREFREEWHEEL"},
        LookupCase{"SponsorProd", kSponsor, E::PROD,
                   "http://127.0.0.1:8765/RealMedia/ads/adstream_nx.ads/rewinda.live/", nullptr},
        LookupCase{"SponsorBadIsNonProd", kSponsor, kOutOfRange,
                   "http://127.0.0.1:8765/RealMedia/ads/adstream_nx.ads/rewinda.preview/", nullptr},
        LookupCase{"FwSecureProd", kFwSecure, E::PROD, "http://127.0.0.1:8765", nullptr},
        LookupCase{"FwPlainBad", kFwPlain, kOutOfRange, nullptr,
                   "No matching id exists for requested environment"},
        LookupCase{"NetworkIdProd", kNetworkId, E::PROD, "481516", nullptr},
        LookupCase{"NetworkIdStub", kNetworkId, E::STUB, "234223", nullptr},
        LookupCase{"ProfileTest", kProfile, E::TEST, "234223:rewinda_console_live", nullptr},
        LookupCase{"ProfileBad", kProfile, kOutOfRange, nullptr,
                   "No matching profile exists for requested environment"},
        LookupCase{"ImageAny", kImage, kOutOfRange, "g_image2", nullptr},
        LookupCase{"KeyStage", kServiceKey, E::STAGE, "0b7e4d2c9a1f4e6b8d3c5a7e9f1b2c4d", nullptr},
        LookupCase{"KeyBad", kServiceKey, kOutOfRange, nullptr, "No key exists for requested environment"},
        LookupCase{"StreamKeyPreIsStub", kStreamKey, E::STUBPREFREEWHEEL, "StubTokenKey0001", nullptr},
        LookupCase{"StreamIvBad", kStreamIv, kOutOfRange, nullptr, "No IV exists for requested environment"},
        LookupCase{"SuiteInt", kReportSuite, E::INT, "rewinda-dev-suite", nullptr},
        LookupCase{"SuiteBad", kReportSuite, kOutOfRange, nullptr,
                   "No target uri fragment for requested environment"},
        LookupCase{"CustomerProd", kCustomer, E::PROD, "rewinda-vq-prod", nullptr},
        LookupCase{"CustomerStage", kCustomer, E::STAGE, "rewinda-vq-test", nullptr}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

TEST_F(EnvironmentSettingsTest, FirstUseIsProductionWithoutRemoteValues) {
    // Each test runs in a process of its own, so this is the first use of the settings.
    EXPECT_EQ(VelmoraCmsSettings::VelmoraPmlsdServiceRoot(),
              QStringLiteral("https://catalogue-PROD.example/pmlsd/"));
    EXPECT_EQ(VelmoraCmsSettings::VelmoraServiceKey(), QStringLiteral("5f0c2a9e7b3d4168a0e1c7b29d4f6a83"));
    // Nothing has set these values yet. The home page and sponsorship root are checked as null,
    // the help address just as empty.
    EXPECT_TRUE(VelmoraCmsSettings::HomePageUrl().isNull());
    EXPECT_TRUE(VelmoraCmsSettings::HelpUrl().isEmpty());
    EXPECT_TRUE(VelmoraCmsSettings::VelmoraFreeWheelSponsorshipRoot().isNull());
    EXPECT_EQ(VelmoraCmsSettings::AccountLinkingStartupPromptMaxCount(), 0);
    // Stops here if there is no client, because the next line dereferences it. The client exists
    // from the start but has not been initialised.
    ASSERT_TRUE(VelmoraCmsSettings::PlatformClient());
    EXPECT_FALSE(VelmoraCmsSettings::PlatformClient()->Initialised());
}

TEST_F(EnvironmentSettingsTest, StubDropsTheServiceKeyAndUsesTheStubPair) {
    // Taken before the switch, so that the later comparison shows that configuring an environment
    // replaces the client.
    const auto before = VelmoraCmsSettings::PlatformClient();
    VelmoraCmsSettings::ConfigureForEnvironment(E::STUB);
    // The service key is cleared under STUB, whereas a production start has one.
    EXPECT_TRUE(VelmoraCmsSettings::VelmoraServiceKey().isNull());
    EXPECT_EQ(VelmoraCmsSettings::VelmoraPdsServiceRoot(),
              QStringLiteral("https://personalData-INT.example/"));
    EXPECT_EQ(VelmoraCmsSettings::VelmoraAisEncryptionKey(), QByteArrayLiteral("StubTokenKey0001"));
    EXPECT_EQ(VelmoraCmsSettings::VelmoraAisInitialisationVector(), QByteArrayLiteral("StubTokenIV00001"));
    EXPECT_EQ(VelmoraCmsSettings::FwProfile(), QStringLiteral("234223:rewinda_console_live"));
    EXPECT_NE(VelmoraCmsSettings::PlatformClient(), before);
    // The settings are static and outlive the test, so production is put back for whatever runs
    // next in the same process.
    VelmoraCmsSettings::ConfigureForEnvironment(E::PROD);
}

TEST_F(EnvironmentSettingsTest, FailedConfigureChangesNothing) {
    // Starting from TEST rather than the production default means that a failed switch which reset
    // the settings to production would be noticed too.
    VelmoraCmsSettings::ConfigureForEnvironment(E::TEST);
    // Set by hand and not derived from the environment, so the loop also shows that a failed
    // switch keeps such values.
    VelmoraCmsSettings::SetHomePageUrl(QStringLiteral("https://gateway.example/home"));
    const QString feedRoot = VelmoraCmsSettings::VelmoraPmlsdServiceRoot();
    const auto client = VelmoraCmsSettings::PlatformClient();
    // The two fail at different points. An unknown environment has no feed address at all, but
    // STUBPREFREEWHEEL has one and lacks others, such as PDS. A switch that stored each value as
    // it was looked up would therefore leave a new feed root behind, so the values must all be
    // found before any is stored.
    for (const E bad : {E::STUBPREFREEWHEEL, kOutOfRange}) {
        EXPECT_THROW(VelmoraCmsSettings::ConfigureForEnvironment(bad), ArgumentException);
        EXPECT_EQ(VelmoraCmsSettings::VelmoraPmlsdServiceRoot(), feedRoot);
        EXPECT_EQ(VelmoraCmsSettings::PlatformClient(), client);
        EXPECT_EQ(VelmoraCmsSettings::HomePageUrl(), QStringLiteral("https://gateway.example/home"));
    }
    VelmoraCmsSettings::ConfigureForEnvironment(E::PROD);
}

TEST_F(EnvironmentSettingsTest, ClientDefaultsComeFromTheDeployment) {
    // The {0} placeholder is still in the text: the setting is a template, and whoever uses it
    // fills in the value.
    EXPECT_EQ(Settings::FullAvatarUrlTemplate(),
              QStringLiteral("https://avatar.example/avatar/{0}/avatar-body.png"));
    EXPECT_EQ(Settings::ContentProviderAuthenticatedUrn(),
              QUrl(QStringLiteral("http://127.0.0.1:8765/urn/authenticated")));
    // The device id has no default; it is null until SetDeviceId stores one, and the getter then
    // returns that value.
    EXPECT_TRUE(Settings::DeviceId().isNull());
    Settings::SetDeviceId(QStringLiteral("device-1"));
    EXPECT_EQ(Settings::DeviceId(), QStringLiteral("device-1"));
}

}  // namespace
}  // namespace rewinda::data
