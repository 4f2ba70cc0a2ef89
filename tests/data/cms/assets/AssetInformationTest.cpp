/*
 * Checks how the XML reply for an asset becomes an AssetInformation object, from its status down
 * to the adverts and their breaks. Most tests pass literal XML through Read straight to
 * CmsAssetDataProvider::ExtractAssetInfo with a decryptor that counts its calls; the last one
 * drives a provider against a served reply. Encrypted addresses are made at run time by Token from
 * the key and vector in VelmoraCmsSettings, so they follow whichever environment is configured.
 * Between them the tests separate values that fall back to a default, values that fail the whole
 * read, and breaks that are dropped on their own.
 */
#include <gtest/gtest.h>

#include "../providers/ProviderTest.h"
#include "data/cms/assets/CmsAssetDataProvider.h"
#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/cms/security/WinRTDecryptor.h"
#include "platform/security/AesCbc.h"

namespace rewinda::testing {
namespace {

using namespace data;

// The token the service would send for `address`: PKCS#7-padded, AES-CBC with the key in force, Base64.
QByteArray Token(const QByteArray& address) {
    QByteArray plain = address;
    const int pad = 16 - plain.size() % 16;
    plain.append(QByteArray(pad, char(pad)));
    return platform::security::AesCbc::Encrypt(VelmoraCmsSettings::VelmoraAisEncryptionKey(),
                                               VelmoraCmsSettings::VelmoraAisInitialisationVector(), plain)
        .toBase64();
}

// Forwards to a real WinRTDecryptor, so decryption is truly exercised, and counts the requests on
// the way. The count lets a test tell a token that was skipped from one that was decrypted.
class CountingDecryptor final : public IPortableDecryptor {
public:
    QString DecryptText(const QByteArray& iv, const QByteArray& key,
                        const QString& cipherText) const override {
        // Counted before forwarding, so an attempt that throws is included.
        ++calls;
        return WinRTDecryptor().DecryptText(iv, key, cipherText);
    }
    // Mutable because DecryptText is const in the interface but still has to update the count.
    mutable int calls = 0;
};

// GoogleTest builds a new fixture object for each test, so the decryptor's count starts at 0 every
// time.
class AssetInformationTest : public ProviderTest {
protected:
    std::shared_ptr<AssetInformation> Read(const QByteArray& xml) {
        return CmsAssetDataProvider::ExtractAssetInfo(Xml(xml), decryptor);
    }
    // Wraps elements in a reply with an OK status and one assetInfo. It has no serviceReport, so
    // the tests built on it also show that the reader does without one.
    static QByteArray InAsset(const QByteArray& body) {
        return "<ais status=\"OK\"><assetInfo>" + body + "</assetInfo></ais>";
    }
    CountingDecryptor decryptor;
};

TEST_F(AssetInformationTest, ReadsAPlayableAsset) {
    // The clear streamUri and the encrypted token hold different addresses, so the checks below
    // would notice one being returned for the other. The ia flag is written TRUE and the log level
    // verbose, yet they are read as true and VERBOSE.
    const auto info =
        Read(R"(<mediaAsset status="OK">
      <serviceReport returnCode="0"><description>fine</description></serviceReport>
      <assetInfo>
        <contractId>C-1</contractId><programmeNumber>PN</programmeNumber><assetId>A-1</assetId>
        <duration>1800</duration>
        <uriData><streamUri>https://cdn.example/clear.m3u8</streamUri><token>)" +
             Token("https://cdn.example/prog-12m/master.m3u8") + R"(</token><cdn>edge</cdn></uriData>
        <guidanceText>Strong language</guidanceText><sinceBroadcast>3600</sinceBroadcast><ia>TRUE</ia>
        <programmeId>1/2345/0012</programmeId><requestType>CATCHUP</requestType>
        <adverts>
          <targetingUri>https://ads.example/target</targetingUri><fwServer>https://ads.example/fw</fwServer>
          <parameters>a=b</parameters><fwNetworkId>481516</fwNetworkId><fwProfile>p</fwProfile>
          <fwAdManagerLocation>https://ads.example/am.js</fwAdManagerLocation><fwLogLevel>verbose</fwLogLevel>
          <fwCacheBuster>7</fwCacheBuster><siteSectionId>site</siteSectionId><fwAssetId>fw-1</fwAssetId>
          <breaks>
            <break><breakOffset>0</breakOffset><resumeOffset>0</resumeOffset><data>pre:x</data></break>
            <break><resumeOffset>600000</resumeOffset><data>midroll:a,,b</data></break>
          </breaks>
        </adverts>
        <ptc>false</ptc>
        <endCredits><squeeze>true</squeeze><squeezeIn>1500</squeezeIn></endCredits>
      </assetInfo></mediaAsset>)");
    EXPECT_EQ(info->Status(), QStringLiteral("OK"));
    EXPECT_EQ(info->ServiceReport().Description(), QStringLiteral("fine"));
    EXPECT_EQ(info->ContractId(), QStringLiteral("C-1"));
    EXPECT_EQ(info->Duration(), QStringLiteral("1800"));
    EXPECT_EQ(info->StreamUri().toString(), QStringLiteral("https://cdn.example/clear.m3u8"));
    EXPECT_EQ(info->DecryptedTokenUri().toString(),
              QStringLiteral("https://cdn.example/prog-12m/master.m3u8"));
    EXPECT_EQ(info->Cdn(), QStringLiteral("edge"));
    EXPECT_EQ(info->GuidanceText(), QStringLiteral("Strong language"));
    EXPECT_EQ(info->SinceBroadcast(), 3600);
    EXPECT_TRUE(info->RequiresSignIn());
    EXPECT_EQ(info->WebSafeProgrammeId(), QStringLiteral("1-2345-0012"));
    EXPECT_FALSE(info->Ptc());
    // squeezeIn counts milliseconds, and it is reported here because squeeze is true.
    EXPECT_EQ(info->EndCreditSqueezeIn(), std::optional<TimeSpan>(TimeSpan::FromMilliseconds(1500)));
    const auto adverts = info->Adverts();
    ASSERT_TRUE(adverts);
    // The reply has both a targetingUri and an fwServer. The targetingUri wins: it supplies the ad
    // server address, and the manager is AIS-MAST.
    EXPECT_EQ(adverts->AdManager(), QStringLiteral("AIS-MAST"));
    EXPECT_EQ(adverts->AdServerUri().toString(), QStringLiteral("https://ads.example/target"));
    EXPECT_EQ(adverts->FwNetworkId(), 481516);
    EXPECT_EQ(adverts->FwLogLevel(), AdManagerLogLevel::VERBOSE);
    EXPECT_EQ(adverts->FwCacheBuster(), 7);
    EXPECT_EQ(adverts->FwAssetId(), QStringLiteral("fw-1"));
    // The adverts element has no duration of its own; the 1800 comes from the enclosing assetInfo.
    EXPECT_EQ(adverts->Duration(), QStringLiteral("1800"));
    ASSERT_EQ(adverts->Breaks().size(), 2);
    EXPECT_EQ(adverts->Breaks()[0].Type(), QStringLiteral("pre"));
    const auto& midroll = adverts->Breaks()[1];
    // A break without a breakOffset is kept and carries kAbsentOffset in its place.
    EXPECT_EQ(midroll.BreakOffset(), AdvertBreakInformation::kAbsentOffset);
    EXPECT_EQ(midroll.ResumeOffset(), 600000);
    EXPECT_EQ(midroll.Type(), QStringLiteral("midroll"));
    // Splitting at commas keeps empty parts: "a,,b" yields three items with an empty one in the
    // middle.
    EXPECT_EQ(midroll.Items(), (QStringList{QStringLiteral("a"), QStringLiteral(""), QStringLiteral("b")}));
    EXPECT_EQ(decryptor.calls, 1);
}

TEST_F(AssetInformationTest, AnErrorReplyCarriesOnlyItsStatusAndReport) {
    // The second report has no description, so a return code alone is enough for the reply to be
    // read.
    for (const QByteArray& report :
         {QByteArray("<serviceReport returnCode=\"101\"><description>Not yet</description>"
                     "</serviceReport>"),
          QByteArray("<serviceReport returnCode=\"102\"/>")}) {
        const auto info = Read("<response status=\"ERROR\">" + report + "</response>");
        EXPECT_EQ(info->Status(), QStringLiteral("ERROR"));
        EXPECT_NE(info->ServiceReport().ReturnCode(), 0);
        EXPECT_TRUE(info->DecryptedTokenUri().isEmpty());
        EXPECT_FALSE(info->Adverts());
        EXPECT_EQ(info->SinceBroadcast(), -1);
        EXPECT_TRUE(info->ProgrammeId().isNull());
    }
    // Without a status attribute the status is null, even though the report holds an error code.
    // The root is named r here and mediaAsset, ais or response elsewhere; the reader accepts them
    // all.
    EXPECT_TRUE(Read("<r><serviceReport returnCode=\"102\"/></r>")->Status().isNull());
}

TEST_F(AssetInformationTest, DefaultsAndSmallRules) {
    // None of these values fails the read. The unreadable 12x gives the same -1 as a missing
    // sinceBroadcast, whereas unreadable advert numbers throw in the next test.
    auto info = Read(
        InAsset("<sinceBroadcast>12x</sinceBroadcast><uriData><token></token></uriData>"
                "<programmeId>a/b/c</programmeId><endCredits><squeeze>false</squeeze>"
                "<squeezeIn>1500</squeezeIn></endCredits><adverts><fwServer>https://fw.example/</fwServer>"
                "</adverts><guidanceText></guidanceText>"));
    EXPECT_EQ(info->SinceBroadcast(), -1);
    // An empty token counts as no token: the address stays empty and the decryptor is not called.
    EXPECT_TRUE(info->DecryptedTokenUri().isEmpty());
    EXPECT_EQ(decryptor.calls, 0);
    EXPECT_EQ(info->WebSafeProgrammeId(), QStringLiteral("a-b-c"));
    // The 1500 is present, but squeeze is false, so no value is reported.
    EXPECT_FALSE(info->EndCreditSqueezeIn().has_value());
    // With an fwServer and no targetingUri the manager changes to AIS-FW-MAST.
    EXPECT_EQ(info->Adverts()->AdManager(), QStringLiteral("AIS-FW-MAST"));
    EXPECT_TRUE(info->Adverts()->Breaks().isEmpty());
    EXPECT_TRUE(info->GuidanceText().isNull());
    // An empty adverts element still produces an adverts object, unlike an error reply, where the
    // pointer is null.
    info = Read(InAsset("<adverts/>"));
    EXPECT_EQ(info->Adverts()->AdManager(), QStringLiteral("AIS-MAST"));
    EXPECT_TRUE(info->Adverts()->AdServerUri().isEmpty());
}

TEST_F(AssetInformationTest, UnusableValuesFailTheRead) {
    // Each entry puts a single bad value in an otherwise acceptable reply, so a throw can be
    // traced to it. The entries with yes and 1 show that these spellings are not taken as
    // booleans.
    const char* cases[] = {
        "<adverts><fwNetworkId>many</fwNetworkId></adverts>",
        "<adverts><fwCacheBuster>1.5</fwCacheBuster></adverts>",
        "<adverts><targetingUri>/relative</targetingUri></adverts>",
        "<adverts><fwAdManagerLocation>nowhere</fwAdManagerLocation></adverts>",
        "<adverts><fwLogLevel>LOUD</fwLogLevel></adverts>",
        "<ptc>yes</ptc>",
        "<endCredits><squeeze>1</squeeze></endCredits>",
        "<endCredits><squeeze>true</squeeze><squeezeIn>soon</squeezeIn></endCredits>",
        "<uriData><streamUri>not a uri</streamUri></uriData>",
        "<uriData><token>not base64!</token></uriData>",
        "<uriData><token>AAAAAAAAAAAAAAAAAAAAAAAAAA==</token></uriData>",
    };
    for (const char* body : cases) {
        EXPECT_THROW(Read(InAsset(body)), FormatException) << body;
    }
    EXPECT_THROW(Read("<ais><serviceReport returnCode=\"x\"/></ais>"), FormatException);
    // This token decodes and decrypts properly; the failure comes afterwards, when the plain text
    // turns out not to be an address.
    const QByteArray notAnAddress = Token("just words, no scheme");
    EXPECT_THROW(Read(InAsset("<uriData><token>" + notAnAddress + "</token></uriData>")), FormatException);
}

TEST_F(AssetInformationTest, AMalformedBreakIsLeftOutAndTheRestKept) {
    // A bad break costs that break and not the read. The first has an unreadable offset and the
    // second has no colon to end its type, so the one at offset 20 remains.
    const auto info =
        Read(InAsset("<adverts><breaks>"
                     "<break><breakOffset>x</breakOffset><data>pre:a</data></break>"
                     "<break><breakOffset>10</breakOffset><data>no colon</data></break>"
                     "<break><breakOffset>20</breakOffset><data>cen:b</data></break>"
                     "</breaks></adverts>"));
    ASSERT_EQ(info->Adverts()->Breaks().size(), 1);
    EXPECT_EQ(info->Adverts()->Breaks()[0].BreakOffset(), 20);
}

TEST_F(AssetInformationTest, TheProviderFetchesWithoutTheCatalogueKey) {
    CmsAssetDataProvider provider(maker, uriEncoder, std::make_shared<WinRTDecryptor>());
    auto episode = std::make_shared<EpisodeModel>();
    episode->SetAssetInfoServiceUrl(QUrl(QStringLiteral("https://ais.example/assets/1-2345-0012")));
    Serve(episode->AssetInfoServiceUrl(),
          InAsset("<uriData><token>" + Token("https://cdn.example/p.m3u8") + "</token></uriData>"));
    // Declared ahead of the request because the callback writes to it by reference while PumpUntil
    // runs.
    std::shared_ptr<AssetInformation> info;
    provider.GetAssetInformation(episode, [&](const auto& i) { info = i; }, true, {});
    ASSERT_TRUE(PumpUntil([&] { return info != nullptr; }));
    EXPECT_EQ(info->DecryptedTokenUri().toString(), QStringLiteral("https://cdn.example/p.m3u8"));
    const auto request = transport->RequestsTo(episode->AssetInfoServiceUrl()).front();
    EXPECT_TRUE(platform::net::FindHeader(request.headers, u"X-Qz-API-Key").isNull());

    // A read failure reaches the failure callback, announced only when asked.
    Serve(QUrl(QStringLiteral("https://ais.example/bad")), InAsset("<ptc>maybe</ptc>"));
    episode->SetAssetInfoServiceUrl(QUrl(QStringLiteral("https://ais.example/bad")));
    for (const bool announce : {false, true}) {
        const std::size_t before = Announcements();
        // Fresh in each pass; otherwise the error from the first pass would satisfy Arrives before
        // the second request had finished.
        std::optional<Error> failure;
        provider.GetAssetInformation(
            episode, [](const auto&) { FAIL(); }, announce, [&](const Error& e) { failure = e; });
        ASSERT_TRUE(Arrives(failure));
        EXPECT_TRUE(ErrorAs<FormatException>(*failure));
        EXPECT_EQ(Announcements(), before + (announce ? 1 : 0));
    }
    // A null episode is refused by an exception from the call itself, not through the failure
    // callback, which is empty here.
    EXPECT_THROW(provider.GetAssetInformation(nullptr, {}, true, {}), ArgumentNullException);
}

}  // namespace
}  // namespace rewinda::testing
