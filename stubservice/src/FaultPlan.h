#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace rewinda::stub {

// One scripted misbehaviour for the requests whose path matches a pattern.
struct Fault {
    int id = 0;
    std::string method;               // empty: any method
    std::string pathPattern;          // regular expression matched against the whole path
    int status = 0;                   // non-zero: answer with this status instead of the service
    int delayMs = 0;                  // wait before answering
    long truncateBytes = -1;          // cut the body to this many bytes
    bool malformed = false;           // damage the body so that it no longer parses
    bool dropConnection = false;      // instead of the service: announce a body, send part of it, close
    std::optional<std::string> body;  // replaces the body
    std::string contentType;          // of a replaced body or a status answer
    int remaining = -1;               // requests left to apply to; -1: every request
    int applied = 0;

    static std::optional<Fault> FromJson(const QJsonObject& json, QString* error);
    QJsonObject ToJson() const;
};

// The faults in force, applied in the order they were added: the first that matches a request is used.
class FaultPlan {
public:
    int Add(Fault fault);
    // The fault to apply to this request, counted as applied; none when nothing matches.
    std::optional<Fault> Take(const std::string& method, const std::string& path);
    void Clear();
    QJsonArray ToJson() const;

private:
    struct Entry {
        Fault fault;
        std::regex regex;
    };

    mutable std::mutex _mutex;
    std::vector<Entry> _entries;
    int _nextId = 1;
};

}  // namespace rewinda::stub
