#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QSaveFile;

namespace rewinda::platform::storage {

// Every file write goes through here: the data lands in a temporary file next to the target, which
// replaces the target only once it is complete, so an interrupted write leaves the old file as it was.
// Files are owner read-write and new folders owner-only (PrivatePath).
class AtomicFile {
public:
    // Writes `data` to `path`, creating the folder when needed. `beforeCommit` runs after the data is
    // written and before the replacement (a seam for tests that interrupt a write).
    static bool Write(const QString& path, const QByteArray& data,
                      const std::function<void(QSaveFile&)>& beforeCommit = {});
};

}  // namespace rewinda::platform::storage
