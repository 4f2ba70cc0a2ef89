#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

#include <deque>
#include <memory>
#include <mutex>

#include "Responses.h"
#include "ServiceRegistry.h"

namespace rewinda::stub {

using namespace Qt::StringLiterals;

namespace {

// The hits received since the last reset, oldest first. Bounded so a runaway client cannot exhaust
// the stub's memory.
class AnalyticsHits {
public:
    static constexpr std::size_t kMaxHits = 10000;

    void Add(QJsonObject hit) {
        std::lock_guard lock(_mutex);
        if (_hits.size() >= kMaxHits) {
            _hits.pop_front();
        }
        _hits.push_back(std::move(hit));
    }
    QJsonArray All() const {
        std::lock_guard lock(_mutex);
        QJsonArray array;
        for (const auto& hit : _hits) {
            array.append(hit);
        }
        return array;
    }
    void Clear() {
        std::lock_guard lock(_mutex);
        _hits.clear();
    }

private:
    mutable std::mutex _mutex;
    std::deque<QJsonObject> _hits;
};

// A hit the client's analytics component sends: a type, a name (absent for nothing but lifecycle
// hits), ordered context data and the ids.
bool IsWellFormed(const QJsonObject& hit) {
    const QString type = hit.value(u"type").toString();
    if (type != u"state" && type != u"action" && type != u"lifecycle") {
        return false;
    }
    if (!hit.value(u"name").isString() || !hit.value(u"contextData").isArray()) {
        return false;
    }
    for (const auto& entry : hit.value(u"contextData").toArray()) {
        if (!entry.toObject().value(u"key").isString() || !entry.toObject().value(u"value").isString()) {
            return false;
        }
    }
    return hit.value(u"visitorId").isString() && hit.value(u"reportSuiteId").isString() &&
           hit.value(u"timestamp").isString();
}

}  // namespace

// The analytics collector at the deployment's collector address, and GET /_stub/analytics listing the
// hits it stored (forgotten at /_stub/reset).
REWINDA_STUB_SERVICE(AnalyticsCollector) {
    auto hits = std::make_shared<AnalyticsHits>();
    StubState& state = context.state;
    state.OnReset([hits] { hits->Clear(); });

    const QString collectorPath = QUrl(context.deployment.Text(u"analytics.collectorUrl"_s)).path();
    std::string pattern;
    for (const QChar c : collectorPath) {
        if (!c.isLetterOrNumber() && c != u'/') {
            pattern += '\\';
        }
        pattern += QString(c).toStdString();
    }
    context.router.Post(pattern, [hits, &state](const httplib::Request& request, httplib::Response& response,
                                                const RouteMatch&) {
        auto hit = JsonBody(request);
        if (!hit || !IsWellFormed(*hit)) {
            SendError(response, 400, u"not an analytics hit"_s);
            return;
        }
        hit->insert(u"received"_s, state.ServerNow().toUTC().toString(Qt::ISODateWithMs));
        hits->Add(std::move(*hit));
        response.status = 204;
    });
    context.router.Get("/_stub/analytics",
                       [hits](const httplib::Request&, httplib::Response& response, const RouteMatch&) {
                           SendJson(response, QJsonObject{{u"hits"_s, hits->All()}});
                       });
}

}  // namespace rewinda::stub
