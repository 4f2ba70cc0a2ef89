/*
 * Creates owner-only folders and narrows files to their owner. MakeFolder attempts mkdir on each
 * prefix of the path, then uses a final stat to decide whether a folder is really there.
 */
#include "platform/storage/PrivatePath.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace rewinda::platform::storage {

namespace {
constexpr mode_t kFolderMode = S_IRWXU;
}

bool PrivatePath::MakeFolder(const QString& path) {
    if (path.isEmpty()) {
        return false;
    }
    // Made absolute because the loop builds from the root: for /a/b/c it tries /a, /a/b and
    // /a/b/c.
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    const QStringList parts = absolute.split(u'/', Qt::SkipEmptyParts);
    QString current;
    for (const QString& part : parts) {
        current += u'/' + part;
        const QByteArray native = QFile::encodeName(current);
        // EEXIST does not say what exists; a plain file as the last part is caught by the S_ISDIR
        // test below.
        if (::mkdir(native.constData(), kFolderMode) != 0 && errno != EEXIST) {
            return false;
        }
    }
    struct stat info {};
    const QByteArray native = QFile::encodeName(absolute);
    if (::stat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return false;
    }
    // A folder made by an earlier version (0755) is narrowed too; someone else's is left alone.
    if (info.st_uid == ::geteuid() && (info.st_mode & 0777) != kFolderMode) {
        ::chmod(native.constData(), kFolderMode);
    }
    return true;
}

bool PrivatePath::RestrictFile(const QString& path) {
    return QFile::setPermissions(path, kFilePermissions);
}

}  // namespace rewinda::platform::storage
