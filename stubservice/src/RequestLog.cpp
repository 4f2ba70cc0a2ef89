#include "RequestLog.h"

#include <QDateTime>

#include <optional>
#include <regex>

namespace rewinda::stub {

using namespace Qt::StringLiterals;

namespace {

QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Repeated names become arrays so that nothing the client sent is lost.
// The server adds the connection's addresses to the headers; they were never sent.
bool IsConnectionDetail(const std::string& name) {
    return name == "LOCAL_ADDR" || name == "LOCAL_PORT" || name == "REMOTE_ADDR" || name == "REMOTE_PORT";
}

template <typename MultiMap>
QJsonObject ToObject(const MultiMap& values) {
    QJsonObject object;
    for (const auto& [name, value] : values) {
        if (IsConnectionDetail(name)) {
            continue;
        }
        const QString key = Text(name);
        const auto existing = object.constFind(key);
        if (existing == object.constEnd()) {
            object.insert(key, Text(value));
        } else if (existing->isArray()) {
            QJsonArray list = existing->toArray();
            list.append(Text(value));
            object.insert(key, list);
        } else {
            object.insert(key, QJsonArray{*existing, Text(value)});
        }
    }
    return object;
}

}  // namespace

std::int64_t RequestLog::Record(const httplib::Request& request) {
    QJsonObject json{
        {u"method"_s, Text(request.method)},
        {u"path"_s, Text(request.path)},
        {u"target"_s, Text(request.target)},
        {u"query"_s, ToObject(request.params)},
        {u"headers"_s, ToObject(request.headers)},
        {u"body"_s, Text(request.body)},
        {u"received"_s, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
    };
    std::lock_guard lock(_mutex);
    const std::int64_t sequence = _nextSequence++;
    json.insert(u"sequence"_s, double(sequence));
    _entries.push_back({sequence, request.path, std::move(json)});
    return sequence;
}

void RequestLog::Complete(std::int64_t sequence, int status) {
    std::lock_guard lock(_mutex);
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
        if (it->sequence == sequence) {
            it->json.insert(u"status"_s, status);
            return;
        }
    }
}

void RequestLog::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

QJsonArray RequestLog::ToJson(const std::string& pathPattern) const {
    std::optional<std::regex> filter;
    if (!pathPattern.empty()) {
        filter.emplace(pathPattern);
    }
    QJsonArray result;
    std::lock_guard lock(_mutex);
    for (const Entry& entry : _entries) {
        if (!filter || std::regex_match(entry.path, *filter)) {
            result.append(entry.json);
        }
    }
    return result;
}

}  // namespace rewinda::stub
