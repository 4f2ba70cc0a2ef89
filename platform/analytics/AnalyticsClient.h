#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <deque>
#include <memory>

#include "platform/analytics/IAnalyticsComponent.h"
#include "platform/net/HttpTransport.h"
#include "platform/system/Clock.h"
#include "platform/system/Dispatcher.h"
#include "platform/system/Scheduler.h"

namespace rewinda::platform::storage {
class StorageFolder;
}

namespace rewinda::platform::analytics {

// Where hits go and whom they are for; the shell fills it from the deployment settings.
struct AnalyticsEndpoint {
    QUrl url;  // an empty URL switches reporting off
    QString reportSuiteId;
    QString visitorId;
};

// The analytics component of this platform: every state, action and lifecycle change becomes one JSON
// hit POSTed to the endpoint. Hits leave one at a time, in the order they were made; while the endpoint
// cannot be reached (no connection, server error) the head hit is retried with a growing delay, and a
// hit the endpoint refuses (4xx) is dropped. Calls only queue, so they never wait on the network. At
// most kMaxQueuedHits wait; beyond that the oldest waiting hit is dropped.
//
// Hits that wait must survive the end of the process: with a folder given, the waiting hits are kept
// there (kWaitingFileName, written atomically, same bound) whenever the endpoint is unreachable, when
// lifecycle collection pauses (suspension, which every close goes through) and when the client goes.
// The next client on that folder sends them first; the file goes once the queue is empty.
class AnalyticsClient final : public IAnalyticsComponent {
public:
    static constexpr int kMaxQueuedHits = 500;
    static constexpr std::chrono::milliseconds kFirstRetryDelay{1000};
    static constexpr std::chrono::milliseconds kLongestRetryDelay{60000};
    static constexpr const char* kWaitingFileName = "AnalyticsWaitingHits.json";

    AnalyticsClient(AnalyticsEndpoint endpoint, std::shared_ptr<net::HttpTransport> transport,
                    std::shared_ptr<system::Scheduler> scheduler,
                    std::shared_ptr<system::Dispatcher> dispatcher,
                    std::shared_ptr<const system::Clock> clock,
                    std::shared_ptr<storage::StorageFolder> waitingFolder = nullptr);
    ~AnalyticsClient() override;
    AnalyticsClient(const AnalyticsClient&) = delete;
    AnalyticsClient& operator=(const AnalyticsClient&) = delete;

    void TrackState(const QString& state, const ContextDictionary& contextData) override;
    void TrackAction(const QString& action, const ContextDictionary& contextData) override;
    // Starts a lifecycle session (at launch and resume); a second call while collecting does nothing.
    void CollectLifecycleData() override;
    // Ends the lifecycle session (at suspension); does nothing while not collecting.
    void PauseCollectingLifecycleData() override;

    bool IsCollectingLifecycleData() const { return _collectingLifecycle; }
    // Hits not yet delivered, the one in flight included.
    int PendingHits() const { return static_cast<int>(_queue.size()); }

private:
    void RestoreWaiting();
    void SaveWaiting();
    void Enqueue(const QString& type, const QString& name, const ContextDictionary& contextData);
    void SendHead();
    void OnCompleted(const net::HttpResult& result);
    static bool IsWorthRetrying(const net::HttpFailure& failure);

    AnalyticsEndpoint _endpoint;
    std::shared_ptr<net::HttpTransport> _transport;
    std::shared_ptr<system::Scheduler> _scheduler;
    std::shared_ptr<system::Dispatcher> _dispatcher;
    std::shared_ptr<const system::Clock> _clock;

    std::deque<QByteArray> _queue;
    bool _inFlight = false;
    system::Scheduler::TimerId _retryTimer = system::Scheduler::kNoTimer;
    std::chrono::milliseconds _retryDelay = kFirstRetryDelay;
    bool _collectingLifecycle = false;
    std::shared_ptr<storage::StorageFolder> _waitingFolder;
    // Whether the waiting file exists (it may hold hits delivered since it was written).
    bool _waitingSaved = false;
    // Completions and timers that outlive the client see this expire and do nothing.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace rewinda::platform::analytics
