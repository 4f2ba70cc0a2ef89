#pragma once

#include "CatalogueModel.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <mutex>
#include <vector>

namespace rewinda::stub {

// One viewer's personal lists as the gateway keeps them; starts as the fixture viewer's and changes
// with every list request until the stub is reset.
struct ViewerLists {
    struct Entry {
        QString key;  // web-safe brand title or programme id
        qint64 createdMs = 0;
        qint64 updatedMs = 0;
    };
    struct Watched {
        QString programmeId;
        int resumeSeconds = 0;
        qint64 watchedMs = 0;
        bool completed = false;
    };

    std::vector<Entry> favourites;
    std::vector<Entry> reminders;
    std::vector<Entry> playlist;
    std::vector<Watched> history;  // most recent first
    QStringList continueWatching;
};

class GatewayViewers {
public:
    // Runs `change` on the viewer's lists under the lock and returns what it returns.
    template <typename F>
    auto With(const Viewer& viewer, const QDateTime& now, F change) {
        std::lock_guard lock(_mutex);
        auto it = _lists.find(viewer.username);
        if (it == _lists.end()) {
            it = _lists.insert(viewer.username, FromFixture(viewer, now));
        }
        return change(*it);
    }

    void Reset();

private:
    static ViewerLists FromFixture(const Viewer& viewer, const QDateTime& now);

    std::mutex _mutex;
    QHash<QString, ViewerLists> _lists;
};

}  // namespace rewinda::stub
