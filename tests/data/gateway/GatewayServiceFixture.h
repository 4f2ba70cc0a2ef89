/*
 * Gives gateway tests a token service and gateway settings that touch no network. SetUp installs a
 * stub deployment, fills in the addresses, then builds the clock, the request maker and the token
 * service. Token requests and gateway requests land in one `calls` queue in the order they were
 * made, so a test must answer a token request before the gateway request behind it appears.
 */
#pragma once

#include "FakeJsonRequestMaker.h"
#include "GatewayJsonFixture.h"
#include "support/FakeClock.h"

#include "data/cms/config/DeploymentSettings.h"
#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/gateway/TokenService.h"
#include "support/StubDeployment.h"

namespace rewinda::testing {

// A token service and gateway settings over a recording request maker and a clock the test moves.
class GatewayServiceTest : public GatewayJsonTest {
protected:
    // Tests rely on these values: `at-1` appears in the Bearer header, 3600 seconds drives the
    // cache arithmetic, and `rt-1` is the refresh token a sign-in stores.
    static constexpr const char* kToken =
        R"({"access_token": "at-1", "token_type": "BearerToken", "expires_in": 3600, "refresh_token": "rt-1"})";

    void SetUp() override {
        GatewayJsonTest::SetUp();
        using data::VelmoraCmsSettings;
        // The settings configure themselves from the deployment on first use.
        data::DeploymentSettings::Install(std::make_shared<const data::DeploymentSettings>(
            data::DeploymentSettings::FromJson(StubDeploymentJson(), QStringLiteral("stub.json"))));
        // The settings are static and outlive a test, so each SetUp writes them again. A test that
        // switches one to plain http does not affect the next.
        VelmoraCmsSettings::SetApigeeTokenRequestUrl(QStringLiteral("https://gw.example/oauth/token"));
        VelmoraCmsSettings::SetApigeeRevokeTokenRequestUrl(QStringLiteral("https://gw.example/oauth/revoke"));
        VelmoraCmsSettings::SetApigeeTokenAuthHeader(QStringLiteral("Basic YXBwOnNlY3JldA=="));
        VelmoraCmsSettings::SetBrandHubUrl(QStringLiteral("https://gw.example/brands/{0}"));
        VelmoraCmsSettings::SetHomePageUrl(QStringLiteral("https://gw.example/home"));
        VelmoraCmsSettings::SetVaultiaUrl(QStringLiteral("https://gw.example/vaultia"));
        VelmoraCmsSettings::SetWatchNextUrl(QStringLiteral("https://gw.example/watch-next/{0}"));
        VelmoraCmsSettings::SetFavouritesGetUrl(QStringLiteral("https://gw.example/fav"));
        VelmoraCmsSettings::SetFavouritesPostUrl(QStringLiteral("https://gw.example/fav/{0}"));
        VelmoraCmsSettings::SetFavouritesDeleteAllUrl(QStringLiteral("https://gw.example/fav"));
        VelmoraCmsSettings::SetFavouritesDeleteItemUrl(QStringLiteral("https://gw.example/fav/{0}"));
        VelmoraCmsSettings::SetHistoryGetUrl(QStringLiteral("https://gw.example/history"));
        VelmoraCmsSettings::SetHistoryPostUrl(QStringLiteral("https://gw.example/history/{0}"));
        // Two placeholders: item `1/2` with 125 seconds becomes `history/1%2F2?resumeSeconds=125`.
        VelmoraCmsSettings::SetHistoryPutUrl(
            QStringLiteral("https://gw.example/history/{0}?resumeSeconds={1}"));
        VelmoraCmsSettings::SetHistoryDeleteItemUrl(QStringLiteral("https://gw.example/history/{0}"));
        VelmoraCmsSettings::SetContinueWatchingGetUrl(QStringLiteral("https://gw.example/cw"));
        deviceClock = std::make_shared<FakeClock>();
        maker = std::make_shared<FakeJsonRequestMaker>();
        tokens = std::make_shared<data::TokenService>(deviceClock);
        tokens->SetJsonRequestMaker(maker);
    }

    // Answers the pending token request with `reply`.
    void GrantToken(const char* reply = kToken) {
        // Checks the oldest queued call only. A failed ASSERT here leaves this helper, not the
        // test that called it.
        ASSERT_FALSE(maker->calls.empty());
        ASSERT_EQ(maker->calls.front().url.toString(), QStringLiteral("https://gw.example/oauth/token"));
        maker->Take().Reply(reply);
    }

    // Works for a default-constructible service that has both setters. The caller receives the
    // only reference the fixture creates, so dropping it ends the service.
    template <typename Service>
    std::shared_ptr<Service> MakeService() {
        auto service = std::make_shared<Service>();
        service->SetJsonRequestMaker(maker);
        service->SetTokenService(tokens);
        return service;
    }

    std::shared_ptr<FakeClock> deviceClock;
    std::shared_ptr<FakeJsonRequestMaker> maker;
    std::shared_ptr<data::TokenService> tokens;
};

}  // namespace rewinda::testing
