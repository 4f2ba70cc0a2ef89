#include <gtest/gtest.h>

#include "data/cms/config/DeploymentSettings.h"
#include "data/cms/config/ThemeSettings.h"
#include "data/cms/config/UwpApplicationConfigurationDataProvider.h"
#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/cms/config/WelcomeSettings.h"
#include "data/foundation/net/NavigateToErrorMessage.h"
#include "data/foundation/net/VelmoraNetworkRequestMaker.h"
#include "platform/mvvm/Messenger.h"
#include "support/EventLoop.h"
#include "support/FakeHttpTransport.h"
#include "support/MessengerRecorder.h"
#include "support/StubDeployment.h"

namespace rewinda::data {
namespace {

using testing::FakeReply;

const char* const kGatewayKeys[] = {"ApigeeTokenRequestUrl",
                                    "ApigeeRevokeTokenRequestUrl",
                                    "BrandHubUrl",
                                    "WatchNextUrl",
                                    "HomePageUrl",
                                    "HistoryGetUrl",
                                    "HistoryPostUrl",
                                    "HistoryPutUrl",
                                    "HistoryDeleteAllUrl",
                                    "HistoryDeleteItemUrl",
                                    "PlaylistGetUrl",
                                    "PlaylistPostUrl",
                                    "PlaylistDeleteAllUrl",
                                    "PlaylistDeleteItemUrl",
                                    "FavouritesGetUrl",
                                    "FavouritesPostUrl",
                                    "FavouritesDeleteAllUrl",
                                    "FavouritesDeleteItemUrl",
                                    "RemindersGetUrl",
                                    "RemindersPostUrl",
                                    "RemindersDeleteAllUrl",
                                    "RemindersDeleteItemUrl",
                                    "ContinueWatchingGetUrl",
                                    "VaultiaUrl"};

QByteArray ConfigFile(const QString& skip = {}, const QString& extra = {}, const QString& themes = {}) {
    QString properties;
    for (const char* key : kGatewayKeys) {
        const QString name = QString::fromLatin1(key);
        if (name != skip) {
            properties += QStringLiteral("<%1>https://gw.example/%1</%1>").arg(name);
        }
    }
    if (skip != u"ApigeeTokenAuthHeader") {
        properties += QStringLiteral("<ApigeeTokenAuthHeader>Basic abc</ApigeeTokenAuthHeader>");
    }
    properties += QStringLiteral("<HelpUrl>https://web.example/help.xml</HelpUrl>") + extra;
    return (QStringLiteral("<Properties><ClientProperties>") + properties +
            QStringLiteral("</ClientProperties><VersionInformation><MinClientVersion>1.2</MinClientVersion>"
                           "</VersionInformation>") +
            themes + QStringLiteral("</Properties>"))
        .toUtf8();
}

class RemoteConfigurationTest : public ::testing::Test {
protected:
    RemoteConfigurationTest()
        : messenger(std::make_shared<platform::mvvm::Messenger>()), recorder(messenger) {
        DeploymentSettings::Install(std::make_shared<const DeploymentSettings>(
            DeploymentSettings::FromJson(testing::StubDeploymentJson(), QStringLiteral("stub.json"))));
        ThemeSettings::Reset();
        auto maker = std::make_shared<VelmoraNetworkRequestMaker>(
            transport, std::make_shared<platform::system::QtDispatcher>(), messenger);
        provider.SetNetworkRequestMaker(maker);
        provider.SetMessenger(messenger);
        recorder.Record<NavigateToErrorMessage>();
    }

    // Runs GetConfiguration against `file`; true when the success callback ran, false when the error did.
    bool Read(const QByteArray& file) {
        transport->SetUnscripted(FakeReply::Ok(file));
        std::optional<bool> outcome;
        provider.GetConfiguration([&] { outcome = true; },
                                  [&](const Error& e) {
                                      error = e;
                                      outcome = false;
                                  });
        EXPECT_TRUE(testing::PumpUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(false);
    }

    std::shared_ptr<testing::FakeHttpTransport> transport = std::make_shared<testing::FakeHttpTransport>();
    std::shared_ptr<platform::mvvm::Messenger> messenger;
    testing::MessengerRecorder recorder;
    UwpApplicationConfigurationDataProvider provider;
    Error error;
    const QUrl url{QStringLiteral("http://127.0.0.1:8765/properties/1.2/rewinda-uwp-properties-prod.xml")};
};

TEST_F(RemoteConfigurationTest, AppliesGatewayWelcomeAndThemes) {
    const QString welcome = QStringLiteral(
        "<WelcomeLaunchThreshold> 3 </WelcomeLaunchThreshold><XboxInitialWelcomeMessageLine1>Hi "
        "<b>there</b></XboxInitialWelcomeMessageLine1>");
    const QString themes = QStringLiteral(
        "<Themes><Theme><Id>default</Id><Background-1>111111</Background-1><Background-2>#222222</"
        "Background-2>"
        "<Cta></Cta></Theme><Theme><Id>Default</Id><Background-1>#333333</Background-1><Background-2>444444"
        "</Background-2><Cta>555555</Cta></Theme></Themes>");
    ASSERT_TRUE(Read(ConfigFile({}, welcome, themes)));

    ASSERT_EQ(transport->Requests().size(), 1u);
    EXPECT_EQ(platform::net::FindHeader(transport->Requests()[0].headers, u"X-Qz-API-Key"),
              QStringLiteral("Rw7Kp2Lm9Qx4Vt6Zb1Nc8Hd3Jf5Gs0Ya"));
    EXPECT_EQ(VelmoraCmsSettings::HomePageUrl(), QStringLiteral("https://gw.example/HomePageUrl"));
    EXPECT_EQ(VelmoraCmsSettings::ApigeeTokenAuthHeader(), QStringLiteral("Basic abc"));
    EXPECT_EQ(VelmoraCmsSettings::HelpUrl(), QUrl(QStringLiteral("https://web.example/help.xml")));
    EXPECT_EQ(VelmoraCmsSettings::FaqUrl(),
              QUrl(QStringLiteral("http://127.0.0.1:8765/devices/faq/xboxone.xml")));
    EXPECT_EQ(WelcomeSettings::WelcomeLaunchThreshold(), 3);
    EXPECT_EQ(WelcomeSettings::XboxInitialWelcomeMessageLine1(), QStringLiteral("Hi there"));
    EXPECT_EQ(provider.CurrentConfiguration()->Get(QStringLiteral("MinClientVersion")),
              QStringLiteral("1.2"));

    EXPECT_EQ(ThemeSettings::GetThemeIds(),
              (QStringList{QStringLiteral("default"), QStringLiteral("Default")}));
    EXPECT_EQ(ThemeSettings::GetTheme(QStringLiteral("default"))->Background1, QStringLiteral("#111111"));
    EXPECT_EQ(ThemeSettings::GetTheme(QStringLiteral("default"))->Cta, QString());
    EXPECT_EQ(ThemeSettings::DefaultTheme(), ThemeSettings::GetTheme(QStringLiteral("Default")));
    EXPECT_EQ(ThemeSettings::DefaultTheme()->Background2, QStringLiteral("#444444"));
    EXPECT_FALSE(ThemeSettings::GetTheme(QString()));
    EXPECT_EQ(recorder.Total(), 0);
}

TEST_F(RemoteConfigurationTest, MissingEntryStopsPartWayAndFails) {
    ASSERT_TRUE(Read(ConfigFile()));
    VelmoraCmsSettings::SetHomePageUrl(QStringLiteral("https://old.example/home"));
    VelmoraCmsSettings::SetBrandHubUrl(QStringLiteral("https://old.example/brand"));
    QByteArray file = ConfigFile(QStringLiteral("HomePageUrl"));
    file.replace("https://gw.example/BrandHubUrl", "https://gw2.example/brand");
    EXPECT_FALSE(Read(file));
    EXPECT_NE(ErrorAs<KeyNotFoundException>(error), nullptr);
    EXPECT_EQ(VelmoraCmsSettings::BrandHubUrl(), QStringLiteral("https://gw2.example/brand"));
    EXPECT_EQ(VelmoraCmsSettings::HomePageUrl(), QStringLiteral("https://old.example/home"));
    ASSERT_EQ(recorder.Count<NavigateToErrorMessage>(), 1);
    EXPECT_EQ(recorder.Last<NavigateToErrorMessage>()->Data()->WebRequestUri(), url);
}

TEST_F(RemoteConfigurationTest, RejectedFilesFail) {
    struct Case {
        const char* name;
        QByteArray file;
    };
    const Case cases[] = {
        {"duplicate key", ConfigFile({}, QStringLiteral("<VaultiaUrl>https://x.example/</VaultiaUrl>"))},
        {"plain http gateway", ConfigFile().replace("https://gw.example/BrandHubUrl", "http://gw.example/b")},
        {"theme without Cta",
         ConfigFile({}, {},
                    QStringLiteral("<Themes><Theme><Id>a</Id><Background-1>1</Background-1>"
                                   "<Background-2>2</Background-2></Theme></Themes>"))},
        {"relative help", ConfigFile().replace("https://web.example/help.xml", "help.xml")},
        {"not xml", QByteArrayLiteral("<Properties>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.Clear();
        EXPECT_FALSE(Read(c.file));
        EXPECT_EQ(recorder.Count<NavigateToErrorMessage>(), 1);
    }
}

TEST_F(RemoteConfigurationTest, AddressesPaddedWithBlanksOrLineBreaksAreTrimmed) {
    QByteArray file = ConfigFile();
    file.replace("<HomePageUrl>https://gw.example/HomePageUrl<", "<HomePageUrl>  https://gw.example/home <");
    file.replace("<VaultiaUrl>https://gw.example/VaultiaUrl<", "<VaultiaUrl>\n\t https://gw.example/v\r\n<");
    file.replace("https://web.example/help.xml", " https://web.example/help.xml\n");
    ASSERT_TRUE(Read(file));
    EXPECT_EQ(VelmoraCmsSettings::HomePageUrl(), QStringLiteral("https://gw.example/home"));
    EXPECT_EQ(VelmoraCmsSettings::VaultiaUrl(), QStringLiteral("https://gw.example/v"));
    EXPECT_EQ(VelmoraCmsSettings::HelpUrl(), QUrl(QStringLiteral("https://web.example/help.xml")));
    EXPECT_EQ(recorder.Total(), 0);
}

TEST_F(RemoteConfigurationTest, ADeeplyNestedFileFailsWithoutBeingBuilt) {
    const int depth = 50000;
    const QByteArray file = ConfigFile(
        {}, QString::fromLatin1(QByteArray("<x>").repeated(depth) + QByteArray("</x>").repeated(depth)));
    EXPECT_FALSE(Read(file));
    EXPECT_NE(ErrorAs<XmlException>(error), nullptr);
    EXPECT_EQ(recorder.Count<NavigateToErrorMessage>(), 1);
}

TEST_F(RemoteConfigurationTest, WelcomeEntriesAreOptionalAndDefaultThemeIsBuiltIn) {
    WelcomeSettings::SetWelcomeLaunchThreshold(5);
    ASSERT_TRUE(Read(ConfigFile({}, QStringLiteral("<WelcomeLaunchThreshold>abc</WelcomeLaunchThreshold>"))));
    EXPECT_EQ(WelcomeSettings::WelcomeLaunchThreshold(), 5);
    ASSERT_TRUE(Read(ConfigFile()));
    EXPECT_EQ(WelcomeSettings::WelcomeLaunchThreshold(), 5);
    EXPECT_TRUE(ThemeSettings::GetThemeIds().isEmpty());
    ASSERT_TRUE(ThemeSettings::DefaultTheme());
    EXPECT_EQ(ThemeSettings::DefaultTheme()->Cta, QStringLiteral("#42688B"));
}

TEST_F(RemoteConfigurationTest, AReplyAfterTheReaderIsGoneIsDropped) {
    transport->SetUnscripted(FakeReply::Ok(ConfigFile()));
    bool called = false;
    {
        UwpApplicationConfigurationDataProvider shortLived;
        shortLived.SetNetworkRequestMaker(std::make_shared<VelmoraNetworkRequestMaker>(
            transport, std::make_shared<platform::system::QtDispatcher>(), messenger));
        shortLived.SetMessenger(messenger);
        shortLived.GetConfiguration([&] { called = true; }, [&](const Error&) { called = true; });
    }
    testing::PumpUntil([&] { return transport->PendingCompletions() == 0; });
    testing::PumpFor(std::chrono::milliseconds(20));
    EXPECT_FALSE(called);
    EXPECT_EQ(recorder.Count<NavigateToErrorMessage>(), 0u);
}

TEST(ConfigurationUrlTest, OnlyHttpsOrLoopbackIsAccepted) {
    using P = CmsApplicationConfigurationDataProvider;
    EXPECT_TRUE(P::IsAcceptedUrl(QUrl(QStringLiteral("https://gw.example/a"))));
    EXPECT_TRUE(P::IsAcceptedUrl(QUrl(QStringLiteral("http://127.0.0.1:9/a"))));
    EXPECT_TRUE(P::IsAcceptedUrl(QUrl(QStringLiteral("http://[::1]/a"))));
    EXPECT_TRUE(P::IsAcceptedUrl(QUrl(QStringLiteral("http://localhost/a"))));
    EXPECT_FALSE(P::IsAcceptedUrl(QUrl(QStringLiteral("http://gw.example/a"))));
    EXPECT_FALSE(P::IsAcceptedUrl(QUrl(QStringLiteral("ftp://127.0.0.1/a"))));
    EXPECT_FALSE(P::IsAcceptedUrl(QUrl(QStringLiteral("/relative"))));
    EXPECT_EQ(P::ParseColourString(QStringLiteral("2b3137")), QStringLiteral("#2b3137"));
    EXPECT_EQ(P::ParseColourString(QStringLiteral("#2b3137")), QStringLiteral("#2b3137"));
    EXPECT_EQ(P::ParseColourString(QString()), QString());
}

}  // namespace
}  // namespace rewinda::data
