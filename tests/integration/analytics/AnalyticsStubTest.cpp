/*
 * Runs the analytics path against the stub server and reads back what its collector kept. SetUp
 * takes the collector address from the stub's deployment JSON and builds the client and the
 * tracking service on it. Two tests then send messages, pump the event loop until no hit is
 * pending, and fetch the stored hits over the same HTTP client; the third posts a malformed hit by
 * hand. The tracking service has to be initialised before a message goes out.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "analytics/AdobeAnalyticsService.h"
#include "analytics/TrackingService.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/net/HttpClient.h"
#include "platform/system/Dispatcher.h"
#include "platform/system/Scheduler.h"
#include "shell/messages/LifecycleMessages.h"
#include "shell/messages/PageLandingMessages.h"
#include "support/EventLoop.h"
#include "support/StubDeployment.h"
#include "support/StubSuiteFixture.h"

namespace rewinda::testing {
namespace {

using namespace Qt::StringLiterals;

// From a message on the messenger to the hit the stub's collector stored, through the real tracking
// services, analytics client and HTTP client.
class AnalyticsStubTest : public StubSuiteFixture {
protected:
    void SetUp() override {
        StubSuiteFixture::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the setup would carry on with no working stub.
        if (HasFatalFailure()) {
            return;
        }
        const auto deployment = StubDeploymentJson(Stub().BaseUrl());
        collector = QUrl(deployment.value(u"analytics").toObject().value(u"collectorUrl").toString());
        // A missing key in the deployment JSON yields an empty string and so an empty URL; this
        // stops before a client is built on it.
        ASSERT_TRUE(collector.isValid() && !collector.isEmpty());
        component = std::make_shared<platform::analytics::AnalyticsClient>(
            platform::analytics::AnalyticsEndpoint{collector, u"rewinda-dev-suite"_s, u"visitor-1"_s}, http,
            std::make_shared<platform::system::QtScheduler>(), dispatcher,
            std::make_shared<platform::system::SystemClock>());
        // The collaborators these tests do not exercise are null, so a message added here must be
        // one that is tracked without them.
        tracking = std::make_unique<analytics::TrackingService>(
            nullptr, nullptr, nullptr, std::make_shared<analytics::AdobeAnalyticsService>(component), nullptr,
            nullptr, nullptr, analytics::TrackingEnvironment{messenger, nullptr});
        tracking->Initialize();
    }

    // Turns the asynchronous send into a blocking call by pumping the event loop until the
    // callback has filled `result`. It uses EXPECT because ASSERT cannot be used in a function
    // that returns a value; on a timeout the caller gets a default result.
    platform::net::HttpResult Call(platform::net::HttpRequest request) {
        std::optional<platform::net::HttpResult> result;
        http->Send(std::move(request), [&](platform::net::HttpResult r) { result = std::move(r); });
        EXPECT_TRUE(PumpUntil([&] { return result.has_value(); }));
        return result.value_or(platform::net::HttpResult{});
    }
    // A reply that is not JSON or has no "hits" falls through to an empty array, so tests that
    // expect hits check the size before they index.
    QJsonArray StoredHits() {
        platform::net::HttpRequest request;
        request.url = Stub().Url(u"/_stub/analytics"_s);
        return QJsonDocument::fromJson(Call(request).response.body).object().value(u"hits").toArray();
    }

    // Members are initialised in the order declared and `http` takes the dispatcher, so the
    // dispatcher must come first. Destruction runs the other way, so `tracking` goes before the
    // client and the messenger.
    std::shared_ptr<platform::system::Dispatcher> dispatcher =
        std::make_shared<platform::system::QtDispatcher>();
    std::shared_ptr<platform::net::HttpClient> http = std::make_shared<platform::net::HttpClient>(dispatcher);
    std::shared_ptr<platform::mvvm::Messenger> messenger = std::make_shared<platform::mvvm::Messenger>();
    QUrl collector;
    std::shared_ptr<platform::analytics::AnalyticsClient> component;
    std::unique_ptr<analytics::TrackingService> tracking;
};

TEST_F(AnalyticsStubTest, MessagesBecomeStoredHitsInOrder) {
    messenger->Send(shell::AppLaunchedMessage{});
    shell::HomePageLandingMessage home;
    home.SetSegmentId(3);
    messenger->Send(home);
    // The stub may be asked only once the queue has drained; earlier, the second hit could still
    // be on its way.
    ASSERT_TRUE(PumpUntil([&] { return component->PendingHits() == 0; }));

    const auto hits = StoredHits();
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits[0].toObject().value(u"type").toString(), u"lifecycle"_s);
    const auto state = hits[1].toObject();
    EXPECT_EQ(state.value(u"type").toString(), u"state"_s);
    EXPECT_EQ(state.value(u"name").toString(), u"homepage"_s);
    EXPECT_EQ(state.value(u"visitorId").toString(), u"visitor-1"_s);
    EXPECT_EQ(state.value(u"reportSuiteId").toString(), u"rewinda-dev-suite"_s);
    EXPECT_FALSE(state.value(u"received").toString().isEmpty());
    QStringList keys;
    for (const auto& entry : state.value(u"contextData").toArray()) {
        keys << entry.toObject().value(u"key").toString();
    }
    // Context data is an array of key and value entries, so its order can be checked: the first
    // key and the last two are fixed, and those between are left open.
    EXPECT_EQ(keys.first(), u"tavio.platform"_s);
    EXPECT_EQ(keys.mid(keys.size() - 2), (QStringList{u"tavio.internal_campaign"_s, u"tavio.segments"_s}));

    // Resetting the stub also drops the stored hits.
    ASSERT_TRUE(Stub().Reset());
    EXPECT_TRUE(StoredHits().isEmpty());
}

TEST_F(AnalyticsStubTest, HitsWaitWhileTheCollectorFailsAndArriveAfterwards) {
    // The fault answers 503 once and is then used up: two requests reach the collector, but only
    // the second is stored.
    ASSERT_TRUE(
        Stub().AddFault(QJsonObject{{u"path"_s, collector.path()}, {u"status"_s, 503}, {u"count"_s, 1}}));
    messenger->Send(shell::HelpViewLandingMessage{});
    // the first attempt is refused; the retry a second later gets through
    ASSERT_TRUE(PumpUntil([&] { return component->PendingHits() == 0; }));
    const auto hits = StoredHits();
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(hits[0].toObject().value(u"name").toString(), u"help_info"_s);
    EXPECT_EQ(Stub().Requests(collector.path()).size(), 2);
}

TEST_F(AnalyticsStubTest, TheCollectorRefusesWhatIsNotAHit) {
    // Posted straight through the HTTP client, because the body is deliberately wrong: "name" is
    // the number 7 instead of a string.
    platform::net::HttpRequest request;
    request.method = platform::net::HttpMethod::Post;
    request.url = collector;
    request.headers = {{u"Content-Type"_s, u"application/json"_s}};
    request.body = QByteArray(R"({"type":"state","name":7})");
    const auto result = Call(request);
    // Fatal, because the next line dereferences the failure, which a successful result would not
    // have.
    ASSERT_FALSE(result.Succeeded());
    EXPECT_EQ(result.failure->status, 400);
    EXPECT_TRUE(StoredHits().isEmpty());
}

}  // namespace
}  // namespace rewinda::testing
