/*
 * Reads, writes and deletes files inside one folder on disk. Each operation passes the name
 * through Refuse before joining it to the folder path, so an operation added here has to do the
 * same. LocalFolder and RoamingFolder differ only in the path they give DiskFolder.
 */
#include "platform/storage/StorageFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataLocation.h"

namespace rewinda::platform::storage {

namespace {

Q_LOGGING_CATEGORY(lcFolder, "rewinda.storage")

bool Refuse(const QString& name) {
    // The result is inverted for the callers: true means the name was bad and has been logged.
    if (StorageFolder::IsValidName(name)) {
        return false;
    }
    qCWarning(lcFolder) << "refusing the file name" << name;
    return true;
}

QString RootOr(const QString& root) {
    return root.isEmpty() ? DataLocation::Root() : root;
}

}  // namespace

bool StorageFolder::IsValidName(const QString& name) {
    if (name.isEmpty() || name == u"." || name == u"..") {
        return false;
    }
    // A NUL matters because C-level file calls would end the path there.
    return !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
}

std::optional<QByteArray> DiskFolder::ReadFile(const QString& name) const {
    if (Refuse(name)) {
        return std::nullopt;
    }
    QFile file(FilePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

bool DiskFolder::WriteFile(const QString& name, const QByteArray& content) {
    return !Refuse(name) && AtomicFile::Write(FilePath(name), content);
}

bool DiskFolder::DeleteFile(const QString& name) {
    if (Refuse(name)) {
        return false;
    }
    QFile file(FilePath(name));
    // Absence counts as success, so deleting twice returns true both times.
    return !file.exists() || file.remove();
}

bool DiskFolder::FileExists(const QString& name) const {
    // A subfolder with this name does not count as a file.
    return !Refuse(name) && QFileInfo(FilePath(name)).isFile();
}

LocalFolder::LocalFolder(const QString& root) : DiskFolder(DataLocation::LocalFolderPath(RootOr(root))) {}

RoamingFolder::RoamingFolder(const QString& root)
    : DiskFolder(DataLocation::RoamingFolderPath(RootOr(root))) {}

}  // namespace rewinda::platform::storage
