#include "GatewayViewers.h"

namespace rewinda::stub {

namespace {

// Fixture entries were added a day apart, the first most recently.
std::vector<ViewerLists::Entry> Entries(const QStringList& keys, const QDateTime& now) {
    std::vector<ViewerLists::Entry> entries;
    qint64 ms = now.toMSecsSinceEpoch();
    for (const QString& key : keys) {
        entries.push_back({key, ms, ms});
        ms -= 24LL * 3600 * 1000;
    }
    return entries;
}

}  // namespace

ViewerLists GatewayViewers::FromFixture(const Viewer& viewer, const QDateTime& now) {
    ViewerLists lists;
    lists.favourites = Entries(viewer.favourites, now);
    lists.reminders = Entries(viewer.reminders, now);
    lists.playlist = Entries(viewer.playlist, now);
    for (const HistoryItem& item : viewer.history) {
        lists.history.push_back(
            {item.programmeId, item.resumeSeconds, item.watched.At(now).toMSecsSinceEpoch(), item.completed});
    }
    lists.continueWatching = viewer.continueWatching;
    return lists;
}

void GatewayViewers::Reset() {
    std::lock_guard lock(_mutex);
    _lists.clear();
}

}  // namespace rewinda::stub
