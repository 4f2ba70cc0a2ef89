#pragma once

#include <httplib.h>

#include <QJsonArray>
#include <QJsonObject>

#include <cstdint>
#include <mutex>
#include <vector>

namespace rewinda::stub {

// Every request the stub answered since the last reset, as the admin API reports it.
class RequestLog {
public:
    // Records the request and returns its sequence number, used to complete it with the status later.
    std::int64_t Record(const httplib::Request& request);
    void Complete(std::int64_t sequence, int status);
    void Clear();

    // The recorded requests, oldest first; `pathPattern` (a regular expression matched against the
    // whole path) narrows the list when it is not empty.
    QJsonArray ToJson(const std::string& pathPattern = {}) const;

private:
    struct Entry {
        std::int64_t sequence;
        std::string path;
        QJsonObject json;
    };

    mutable std::mutex _mutex;
    std::vector<Entry> _entries;
    std::int64_t _nextSequence = 1;
};

}  // namespace rewinda::stub
