/*
 * Collects analytics hits in a queue and posts them one at a time, oldest first. A tracking call
 * builds a JSON body and queues it, SendHead posts the front one, and OnCompleted either removes
 * it and sends the next or sets a retry timer. The in-flight flag and the timer keep a second
 * request from starting. While the endpoint cannot be reached the queue is mirrored to a file,
 * which the next run loads in its constructor.
 */
#include "platform/analytics/AnalyticsClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <algorithm>

#include "platform/storage/StorageFolder.h"

namespace rewinda::platform::analytics {

namespace {
Q_LOGGING_CATEGORY(lcAnalyticsClient, "rewinda.analytics")

const QString kTypeState = QStringLiteral("state");
const QString kTypeAction = QStringLiteral("action");
const QString kTypeLifecycle = QStringLiteral("lifecycle");
}  // namespace

// Without a clock the system clock is used, without a dispatcher hits are queued on the calling
// thread, and without a folder nothing is kept between runs. Restoring comes last because it may
// already send.
AnalyticsClient::AnalyticsClient(AnalyticsEndpoint endpoint, std::shared_ptr<net::HttpTransport> transport,
                                 std::shared_ptr<system::Scheduler> scheduler,
                                 std::shared_ptr<system::Dispatcher> dispatcher,
                                 std::shared_ptr<const system::Clock> clock,
                                 std::shared_ptr<storage::StorageFolder> waitingFolder)
    : _endpoint(std::move(endpoint)),
      _transport(std::move(transport)),
      _scheduler(std::move(scheduler)),
      _dispatcher(std::move(dispatcher)),
      _clock(clock ? std::move(clock) : std::make_shared<system::SystemClock>()),
      _waitingFolder(std::move(waitingFolder)) {
    RestoreWaiting();
}

// A hit leaves the queue only once it is answered, so the one in flight is saved along with those
// behind it.
AnalyticsClient::~AnalyticsClient() {
    if (_retryTimer != system::Scheduler::kNoTimer && _scheduler) {
        _scheduler->Cancel(_retryTimer);
    }
    if (!_queue.empty()) {
        SaveWaiting();
    }
}

void AnalyticsClient::RestoreWaiting() {
    if (!_waitingFolder) {
        return;
    }
    const QString name = QString::fromLatin1(kWaitingFileName);
    const std::optional<QByteArray> stored = _waitingFolder->ReadFile(name);
    if (!stored) {
        return;
    }
    // Records that a file exists, so that it is deleted once the queue has drained.
    _waitingSaved = true;
    const QJsonDocument document = QJsonDocument::fromJson(*stored);
    if (!document.isArray()) {
        qCWarning(lcAnalyticsClient) << "the waiting analytics hits cannot be read; dropped";
        _waitingFolder->DeleteFile(name);
        _waitingSaved = false;
        return;
    }
    // With three hits more than the bound on file, the loop starts at index 3 and the three oldest
    // are skipped.
    const QJsonArray hits = document.array();
    // The newest within the bound, in their order.
    for (qsizetype i = std::max<qsizetype>(0, hits.size() - kMaxQueuedHits); i < hits.size(); ++i) {
        if (hits.at(i).isObject()) {
            _queue.push_back(QJsonDocument(hits.at(i).toObject()).toJson(QJsonDocument::Compact));
        }
    }
    if (_endpoint.url.isEmpty() || !_transport) {
        return;  // kept for a run that can send them
    }
    qCInfo(lcAnalyticsClient) << "sending" << _queue.size() << "analytics hits kept from the last run";
    SendHead();
}

void AnalyticsClient::SaveWaiting() {
    if (!_waitingFolder) {
        return;
    }
    const QString name = QString::fromLatin1(kWaitingFileName);
    // An empty queue means the file has to go, not that an empty array is written. If the deletion
    // fails the flag stays true, and a later call tries again.
    if (_queue.empty()) {
        if (_waitingSaved) {
            _waitingSaved = !_waitingFolder->DeleteFile(name);
        }
        return;
    }
    QJsonArray hits;
    for (const QByteArray& hit : _queue) {
        // The queue holds serialized text, so each hit is parsed back to make the file one array
        // of objects, the form RestoreWaiting reads.
        hits.append(QJsonDocument::fromJson(hit).object());
    }
    if (_waitingFolder->WriteFile(name, QJsonDocument(hits).toJson(QJsonDocument::Compact))) {
        _waitingSaved = true;
    } else {
        qCWarning(lcAnalyticsClient) << "the waiting analytics hits could not be kept";
    }
}

void AnalyticsClient::TrackState(const QString& state, const ContextDictionary& contextData) {
    Enqueue(kTypeState, state, contextData);
}

void AnalyticsClient::TrackAction(const QString& action, const ContextDictionary& contextData) {
    Enqueue(kTypeAction, action, contextData);
}

// Start and pause hits alternate: the flag makes a repeated start, or a pause without a start, do
// nothing.
void AnalyticsClient::CollectLifecycleData() {
    if (_collectingLifecycle) {
        return;
    }
    _collectingLifecycle = true;
    Enqueue(kTypeLifecycle, QStringLiteral("start"), {});
}

void AnalyticsClient::PauseCollectingLifecycleData() {
    if (!_collectingLifecycle) {
        return;
    }
    _collectingLifecycle = false;
    Enqueue(kTypeLifecycle, QStringLiteral("pause"), {});
    // Suspension: the process may end before anything else runs.
    if (!_dispatcher || _dispatcher->HasThreadAccess()) {
        // Saving reads the queue, so it is done only with thread access. On another thread the
        // pause hit has just been posted to the dispatcher and may not be queued yet.
        SaveWaiting();
    }
}

// Without an endpoint or transport the hit is discarded at once. Otherwise the body is built on
// the calling thread, so the timestamp is the time of the call and not of the sending, while the
// queue is changed on the dispatcher's thread.
void AnalyticsClient::Enqueue(const QString& type, const QString& name,
                              const ContextDictionary& contextData) {
    if (_endpoint.url.isEmpty() || !_transport) {
        return;
    }
    const QJsonObject hit{
        {QStringLiteral("type"), type},
        {QStringLiteral("name"), name},
        {QStringLiteral("contextData"), contextData.ToJson()},
        {QStringLiteral("visitorId"), _endpoint.visitorId},
        {QStringLiteral("timestamp"), _clock->UtcNow().toString(Qt::ISODateWithMs)},
        {QStringLiteral("reportSuiteId"), _endpoint.reportSuiteId},
    };
    auto body = QJsonDocument(hit).toJson(QJsonDocument::Compact);

    auto queue = [this, body = std::move(body)]() mutable {
        // With a bound of 3 and A in flight, adding D to A, B, C drops B and leaves A, C, D. A
        // must stay at the front because OnCompleted removes the front hit. With nothing in
        // flight, A itself would be dropped.
        if (static_cast<int>(_queue.size()) >= kMaxQueuedHits) {
            // Keep the hit in flight; drop the oldest one still waiting behind it.
            const auto oldestWaiting = _inFlight ? std::next(_queue.begin()) : _queue.begin();
            if (oldestWaiting != _queue.end()) {
                _queue.erase(oldestWaiting);
                qCWarning(lcAnalyticsClient) << "analytics queue full; dropped the oldest waiting hit";
            }
        }
        _queue.push_back(std::move(body));
        if (_retryTimer != system::Scheduler::kNoTimer) {
            SaveWaiting();  // the endpoint is unreachable: this one waits too
        }
        SendHead();
    };
    if (_dispatcher && !_dispatcher->HasThreadAccess()) {
        // The posted work may run after the client is gone; the weak pointer lets it notice that
        // before it touches any member.
        std::weak_ptr<int> alive = _alive;
        _dispatcher->Post([alive, queue = std::move(queue)]() mutable {
            if (alive.lock()) {
                queue();
            }
        });
        return;
    }
    queue();
}

void AnalyticsClient::SendHead() {
    if (_inFlight || _retryTimer != system::Scheduler::kNoTimer || _queue.empty()) {
        return;
    }
    // Set before Send, so that a completion that runs inside Send can clear it again.
    _inFlight = true;
    net::HttpRequest request;
    request.method = net::HttpMethod::Post;
    request.url = _endpoint.url;
    request.headers = {{QStringLiteral("Content-Type"), QStringLiteral("application/json")}};
    // The body is copied and the hit stays queued, ready to be sent again or saved if this attempt
    // fails.
    request.body = _queue.front();
    std::weak_ptr<int> alive = _alive;
    _transport->Send(std::move(request), [this, alive](net::HttpResult result) {
        if (alive.lock()) {
            OnCompleted(result);
        }
    });
}

// Tells passing trouble from a final refusal: connection failures and statuses such as 503, 408
// and 429 are tried again, whereas a 404 would meet the same answer each time and block the hits
// behind it.
bool AnalyticsClient::IsWorthRetrying(const net::HttpFailure& failure) {
    switch (failure.kind) {
        case net::HttpFailureKind::NameResolution:
        case net::HttpFailureKind::ConnectionRefused:
        case net::HttpFailureKind::ConnectionReset:
        case net::HttpFailureKind::Tls:
        case net::HttpFailureKind::Timeout:
            return true;
        case net::HttpFailureKind::HttpStatus:
            return failure.status >= 500 || failure.status == 408 || failure.status == 429;
        case net::HttpFailureKind::CannotCreate:
        case net::HttpFailureKind::Protocol:
            return false;
    }
    return false;
}

void AnalyticsClient::OnCompleted(const net::HttpResult& result) {
    _inFlight = false;
    // The failure is read only when the request did not succeed. Delivered and refused hits both
    // leave the queue here, and either one resets the delay, since the endpoint did not need a
    // retry.
    if (result.Succeeded() || !IsWorthRetrying(*result.failure)) {
        if (!result.Succeeded()) {
            qCWarning(lcAnalyticsClient) << "analytics hit refused, dropped:" << result.failure->message;
        }
        if (!_queue.empty()) {
            _queue.pop_front();
        }
        _retryDelay = kFirstRetryDelay;
        if (_queue.empty() && _waitingSaved) {
            SaveWaiting();  // everything delivered: the kept file goes
        }
        SendHead();
        return;
    }
    qCInfo(lcAnalyticsClient) << "analytics endpoint unreachable, retrying in" << _retryDelay.count() << "ms";
    std::weak_ptr<int> alive = _alive;
    _retryTimer = _scheduler->Schedule(_retryDelay, [this, alive] {
        if (!alive.lock()) {
            return;
        }
        // Must be cleared before SendHead, which returns at once while a timer is set.
        _retryTimer = system::Scheduler::kNoTimer;
        SendHead();
    });
    // Doubled after scheduling, so the current retry uses the old value. With a first delay of
    // 1000 ms and a limit of 5000 ms, the waits would be 1000, 2000, 4000 and then 5000.
    _retryDelay = std::min(_retryDelay * 2, kLongestRetryDelay);
    SaveWaiting();
}

}  // namespace rewinda::platform::analytics
