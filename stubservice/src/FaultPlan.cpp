#include "FaultPlan.h"

namespace rewinda::stub {

using namespace Qt::StringLiterals;

std::optional<Fault> Fault::FromJson(const QJsonObject& json, QString* error) {
    Fault fault;
    const QString path = json.value(u"path"_s).toString();
    if (path.isEmpty()) {
        *error = u"a fault needs a \"path\" pattern"_s;
        return std::nullopt;
    }
    fault.pathPattern = path.toStdString();
    try {
        std::regex check(fault.pathPattern);
    } catch (const std::regex_error&) {
        *error = u"\"path\" is not a valid regular expression"_s;
        return std::nullopt;
    }
    fault.method = json.value(u"method"_s).toString().toUpper().toStdString();
    fault.status = json.value(u"status"_s).toInt(0);
    fault.delayMs = json.value(u"delayMs"_s).toInt(0);
    fault.truncateBytes = long(json.value(u"truncateBytes"_s).toDouble(-1));
    fault.malformed = json.value(u"malformed"_s).toBool(false);
    fault.dropConnection = json.value(u"dropConnection"_s).toBool(false);
    if (json.contains(u"body"_s)) {
        fault.body = json.value(u"body"_s).toString().toStdString();
    }
    fault.contentType = json.value(u"contentType"_s).toString().toStdString();
    if (json.contains(u"count"_s)) {
        fault.remaining = json.value(u"count"_s).toInt(0);
        if (fault.remaining <= 0) {
            *error = u"\"count\" must be a positive number; leave it out to apply to every request"_s;
            return std::nullopt;
        }
    }
    if (fault.status != 0 && (fault.status < 100 || fault.status > 599)) {
        *error = u"\"status\" must be an HTTP status"_s;
        return std::nullopt;
    }
    if (fault.delayMs < 0 || fault.delayMs > 60000) {
        *error = u"\"delayMs\" must lie between 0 and 60000"_s;
        return std::nullopt;
    }
    if (fault.status == 0 && fault.delayMs == 0 && fault.truncateBytes < 0 && !fault.malformed &&
        !fault.dropConnection && !fault.body) {
        *error =
            u"a fault needs at least one of status, delayMs, truncateBytes, malformed, dropConnection, body"_s;
        return std::nullopt;
    }
    return fault;
}

QJsonObject Fault::ToJson() const {
    QJsonObject json{
        {u"id"_s, id}, {u"path"_s, QString::fromStdString(pathPattern)}, {u"applied"_s, applied}};
    if (!method.empty()) {
        json.insert(u"method"_s, QString::fromStdString(method));
    }
    if (status != 0) {
        json.insert(u"status"_s, status);
    }
    if (delayMs != 0) {
        json.insert(u"delayMs"_s, delayMs);
    }
    if (truncateBytes >= 0) {
        json.insert(u"truncateBytes"_s, double(truncateBytes));
    }
    if (malformed) {
        json.insert(u"malformed"_s, true);
    }
    if (dropConnection) {
        json.insert(u"dropConnection"_s, true);
    }
    if (body) {
        json.insert(u"body"_s, QString::fromStdString(*body));
    }
    if (!contentType.empty()) {
        json.insert(u"contentType"_s, QString::fromStdString(contentType));
    }
    if (remaining >= 0) {
        json.insert(u"remaining"_s, remaining);
    }
    return json;
}

int FaultPlan::Add(Fault fault) {
    std::lock_guard lock(_mutex);
    fault.id = _nextId++;
    std::regex regex(fault.pathPattern);
    const int id = fault.id;
    _entries.push_back({std::move(fault), std::move(regex)});
    return id;
}

std::optional<Fault> FaultPlan::Take(const std::string& method, const std::string& path) {
    std::lock_guard lock(_mutex);
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
        Fault& fault = it->fault;
        if ((!fault.method.empty() && fault.method != method) || !std::regex_match(path, it->regex)) {
            continue;
        }
        ++fault.applied;
        if (fault.remaining > 0) {
            --fault.remaining;
        }
        Fault taken = fault;
        if (fault.remaining == 0) {
            _entries.erase(it);
        }
        return taken;
    }
    return std::nullopt;
}

void FaultPlan::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

QJsonArray FaultPlan::ToJson() const {
    QJsonArray result;
    std::lock_guard lock(_mutex);
    for (const Entry& entry : _entries) {
        result.append(entry.fault.ToJson());
    }
    return result;
}

}  // namespace rewinda::stub
