#include "platform/storage/AtomicFile.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>

#include "platform/storage/PrivatePath.h"

namespace rewinda::platform::storage {

namespace {
Q_LOGGING_CATEGORY(lcAtomicFile, "rewinda.storage")
}

bool AtomicFile::Write(const QString& path, const QByteArray& data,
                       const std::function<void(QSaveFile&)>& beforeCommit) {
    if (!PrivatePath::MakeFolder(QFileInfo(path).absolutePath())) {
        qCWarning(lcAtomicFile) << "cannot create the folder for" << path;
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcAtomicFile) << "cannot open" << path << file.errorString();
        return false;
    }
    // On the temporary file, so the target is never readable by others, not even for a moment.
    file.setPermissions(PrivatePath::kFilePermissions);
    if (file.write(data) != data.size()) {
        qCWarning(lcAtomicFile) << "cannot write" << path << file.errorString();
        file.cancelWriting();
        return false;
    }
    if (beforeCommit) {
        beforeCommit(file);
    }
    if (!file.commit()) {
        qCWarning(lcAtomicFile) << "cannot replace" << path << file.errorString();
        return false;
    }
    return true;
}

}  // namespace rewinda::platform::storage
