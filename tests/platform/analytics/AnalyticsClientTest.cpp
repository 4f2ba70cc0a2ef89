#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/analytics/AnalyticsClient.h"
#include "support/FakeClock.h"
#include "support/FakeHttpTransport.h"
#include "support/InMemoryFolder.h"
#include "support/ManualScheduler.h"

namespace rewinda::testing {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using platform::analytics::AnalyticsClient;
using platform::analytics::AnalyticsEndpoint;
using platform::analytics::ContextDictionary;
using platform::net::HttpFailureKind;

const QUrl kEndpoint(u"http://127.0.0.1:9/collect"_s);

class AnalyticsClientTest : public ::testing::Test {
protected:
    std::unique_ptr<AnalyticsClient> MakeClient(QUrl endpoint = kEndpoint,
                                                std::shared_ptr<InMemoryFolder> waiting = nullptr) {
        return std::make_unique<AnalyticsClient>(AnalyticsEndpoint{endpoint, u"suite-1"_s, u"visitor-9"_s},
                                                 transport, scheduler, scheduler, clock, std::move(waiting));
    }
    static QStringList StoredNames(const InMemoryFolder& folder) {
        QStringList names;
        const auto stored = folder.ReadFile(QString::fromLatin1(AnalyticsClient::kWaitingFileName));
        for (const auto& hit : QJsonDocument::fromJson(stored.value_or(QByteArray())).array()) {
            names << hit.toObject().value(u"name").toString();
        }
        return names;
    }

    QJsonObject Hit(std::size_t index) const {
        return QJsonDocument::fromJson(*transport->Requests().at(index).body).object();
    }
    QStringList SentNames() const {
        QStringList names;
        for (std::size_t i = 0; i < transport->Requests().size(); ++i) {
            names << Hit(i).value(u"name").toString();
        }
        return names;
    }

    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>();
    std::shared_ptr<FakeHttpTransport> transport = std::make_shared<FakeHttpTransport>(scheduler);
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
};

TEST_F(AnalyticsClientTest, PostsEachHitAsJsonWithItsContextDataInOrder) {
    transport->Script(kEndpoint, {FakeReply::Ok({})});
    auto client = MakeClient();
    ContextDictionary data;
    data.Add(u"tavio.z"_s, u"last-alphabetically"_s);
    data.Add(u"tavio.a"_s, u""_s);

    client->TrackState(u"homepage"_s, data);
    scheduler->RunPending();

    ASSERT_EQ(transport->Requests().size(), 1u);
    const auto& request = transport->Requests()[0];
    EXPECT_EQ(request.method, platform::net::HttpMethod::Post);
    EXPECT_EQ(request.url, kEndpoint);
    EXPECT_EQ(request.headers.value(0).value, u"application/json"_s);
    const auto hit = Hit(0);
    EXPECT_EQ(hit.value(u"type").toString(), u"state"_s);
    EXPECT_EQ(hit.value(u"name").toString(), u"homepage"_s);
    EXPECT_EQ(hit.value(u"visitorId").toString(), u"visitor-9"_s);
    EXPECT_EQ(hit.value(u"reportSuiteId").toString(), u"suite-1"_s);
    EXPECT_EQ(hit.value(u"timestamp").toString(), u"2026-01-15T12:00:00.000Z"_s);
    const auto context = hit.value(u"contextData").toArray();
    ASSERT_EQ(context.size(), 2);
    EXPECT_EQ(context[0].toObject().value(u"key").toString(), u"tavio.z"_s);
    EXPECT_EQ(context[1].toObject().value(u"value").toString(), u""_s);
}

TEST_F(AnalyticsClientTest, SendsOneHitAtATimeInOrder) {
    transport->Script(kEndpoint, {FakeReply::Ok({})});
    auto client = MakeClient();
    client->TrackState(u"one"_s, {});
    client->TrackAction(u"two"_s, {});
    client->TrackAction(u"three"_s, {});

    EXPECT_EQ(transport->Requests().size(), 1u);  // the rest wait for the first answer
    EXPECT_EQ(client->PendingHits(), 3);
    scheduler->RunPending();
    EXPECT_EQ(SentNames(), (QStringList{u"one"_s, u"two"_s, u"three"_s}));
    EXPECT_EQ(Hit(1).value(u"type").toString(), u"action"_s);
    EXPECT_EQ(client->PendingHits(), 0);
}

TEST_F(AnalyticsClientTest, RetriesTheHeadHitWhileTheEndpointIsUnreachable) {
    transport->Script(kEndpoint, {FakeReply::Fail(HttpFailureKind::ConnectionRefused), FakeReply::Status(503),
                                  FakeReply::Ok({})});
    auto client = MakeClient();
    client->TrackAction(u"first"_s, {});
    client->TrackAction(u"second"_s, {});
    scheduler->RunPending();
    EXPECT_EQ(SentNames(), (QStringList{u"first"_s}));

    scheduler->AdvanceBy(AnalyticsClient::kFirstRetryDelay);  // refused: retried after the first delay
    EXPECT_EQ(SentNames(), (QStringList{u"first"_s, u"first"_s}));
    scheduler->AdvanceBy(AnalyticsClient::kFirstRetryDelay);  // 503: the delay has doubled
    EXPECT_EQ(transport->Requests().size(), 2u);
    scheduler->AdvanceBy(AnalyticsClient::kFirstRetryDelay);
    EXPECT_EQ(SentNames(), (QStringList{u"first"_s, u"first"_s, u"first"_s, u"second"_s}));
    EXPECT_EQ(client->PendingHits(), 0);
}

TEST_F(AnalyticsClientTest, DropsAHitTheEndpointRefusesAndGoesOn) {
    transport->Script(kEndpoint, {FakeReply::Status(400), FakeReply::Ok({})});
    auto client = MakeClient();
    client->TrackAction(u"bad"_s, {});
    client->TrackAction(u"good"_s, {});
    scheduler->RunPending();
    EXPECT_EQ(SentNames(), (QStringList{u"bad"_s, u"good"_s}));
    EXPECT_EQ(scheduler->PendingTimers(), 0u);
}

TEST_F(AnalyticsClientTest, LifecycleCollectionStartsAndPausesOnce) {
    transport->Script(kEndpoint, {FakeReply::Ok({})});
    auto client = MakeClient();
    client->PauseCollectingLifecycleData();  // not collecting yet: nothing to pause
    client->CollectLifecycleData();
    client->CollectLifecycleData();
    EXPECT_TRUE(client->IsCollectingLifecycleData());
    client->PauseCollectingLifecycleData();
    client->CollectLifecycleData();
    scheduler->RunPending();

    EXPECT_EQ(SentNames(), (QStringList{u"start"_s, u"pause"_s, u"start"_s}));
    EXPECT_EQ(Hit(0).value(u"type").toString(), u"lifecycle"_s);
}

TEST_F(AnalyticsClientTest, WithoutAnEndpointNothingIsSent) {
    auto client = MakeClient(QUrl());
    client->TrackState(u"homepage"_s, {});
    client->CollectLifecycleData();
    scheduler->RunPending();
    EXPECT_TRUE(transport->Requests().empty());
    EXPECT_EQ(client->PendingHits(), 0);
}

TEST_F(AnalyticsClientTest, AFullQueueDropsTheOldestWaitingHitButKeepsTheOneInFlight) {
    transport->Script(kEndpoint, {FakeReply::Fail(HttpFailureKind::Timeout), FakeReply::Ok({})});
    auto client = MakeClient();
    for (int i = 0; i <= AnalyticsClient::kMaxQueuedHits; ++i) {
        client->TrackAction(QString::number(i), {});
    }
    EXPECT_EQ(client->PendingHits(), AnalyticsClient::kMaxQueuedHits);
    scheduler->RunPending();
    scheduler->AdvanceBy(AnalyticsClient::kFirstRetryDelay);
    const auto names = SentNames();
    EXPECT_EQ(names.value(0), u"0"_s);
    EXPECT_EQ(names.value(1), u"0"_s);
    EXPECT_EQ(names.value(2), u"2"_s);  // "1" was the oldest waiting hit
    EXPECT_EQ(names.back(), QString::number(AnalyticsClient::kMaxQueuedHits));
}

TEST_F(AnalyticsClientTest, AnAnswerAfterTheClientIsGoneIsIgnored) {
    transport->Script(kEndpoint, {FakeReply::Fail(HttpFailureKind::ConnectionRefused)});
    auto client = MakeClient();
    client->TrackAction(u"late"_s, {});
    client.reset();
    scheduler->RunPending();
    scheduler->AdvanceBy(10s);
    EXPECT_EQ(transport->Requests().size(), 1u);
}

TEST_F(AnalyticsClientTest, HitsWaitingForAnUnreachableEndpointOutliveTheClient) {
    auto folder = std::make_shared<InMemoryFolder>();
    // One refusal while the first client runs; the collector is back for the next.
    transport->Script(kEndpoint, {FakeReply::Fail(HttpFailureKind::ConnectionRefused), FakeReply::Ok({})});
    auto client = MakeClient(kEndpoint, folder);
    client->TrackState(u"homepage"_s, {});
    scheduler->RunPending();
    EXPECT_EQ(StoredNames(*folder), (QStringList{u"homepage"_s}));  // kept as soon as it has to wait
    client->TrackAction(u"play"_s, {});
    client->CollectLifecycleData();
    client->PauseCollectingLifecycleData();
    scheduler->RunPending();
    EXPECT_EQ(StoredNames(*folder), (QStringList{u"homepage"_s, u"play"_s, u"start"_s, u"pause"_s}));
    client.reset();

    // The next run sends them first, in order, and the file goes once they are delivered.
    const std::size_t before = transport->Requests().size();
    auto relaunched = MakeClient(kEndpoint, folder);
    relaunched->TrackState(u"menu"_s, {});
    scheduler->RunPending();
    QStringList sent = SentNames().mid(qsizetype(before));
    EXPECT_EQ(sent, (QStringList{u"homepage"_s, u"play"_s, u"start"_s, u"pause"_s, u"menu"_s}));
    EXPECT_FALSE(folder->FileExists(QString::fromLatin1(AnalyticsClient::kWaitingFileName)));
}

TEST_F(AnalyticsClientTest, TheKeptFileIsBoundedAndAnUnreadableOneIsDropped) {
    auto folder = std::make_shared<InMemoryFolder>();
    const QString name = QString::fromLatin1(AnalyticsClient::kWaitingFileName);
    QJsonArray many;
    for (int i = 0; i < AnalyticsClient::kMaxQueuedHits + 20; ++i) {
        many.append(QJsonObject{{u"name"_s, QString::number(i)}});
    }
    folder->WriteFile(name, QJsonDocument(many).toJson());
    transport->Script(kEndpoint, {FakeReply::Fail(HttpFailureKind::Timeout)});
    auto client = MakeClient(kEndpoint, folder);
    EXPECT_EQ(client->PendingHits(), AnalyticsClient::kMaxQueuedHits);
    scheduler->RunPending();
    EXPECT_EQ(SentNames().value(0), u"20"_s);  // the oldest past the bound were dropped
    EXPECT_EQ(StoredNames(*folder).size(), AnalyticsClient::kMaxQueuedHits);
    client.reset();

    folder->WriteFile(name, "{ not json");
    auto fresh = MakeClient(kEndpoint, folder);
    EXPECT_EQ(fresh->PendingHits(), 0);
    EXPECT_FALSE(folder->FileExists(name));
}

}  // namespace
}  // namespace rewinda::testing
