#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace rewinda::platform::storage {

// A folder of named files. Names come from callers and stored data, so they are checked: a name with a
// path separator, "." or "..", a NUL or nothing at all is refused and cannot reach outside the folder.
class StorageFolder {
public:
    virtual ~StorageFolder() = default;

    // The whole content, or nothing when the file is missing, unreadable or the name is refused.
    virtual std::optional<QByteArray> ReadFile(const QString& name) const = 0;
    // Replaces the file atomically (the old content stays whole if the write fails).
    virtual bool WriteFile(const QString& name, const QByteArray& content) = 0;
    // True when no such file exists afterwards (also when there was none).
    virtual bool DeleteFile(const QString& name) = 0;
    virtual bool FileExists(const QString& name) const = 0;

    static bool IsValidName(const QString& name);
};

// A StorageFolder on disk.
class DiskFolder : public StorageFolder {
public:
    explicit DiskFolder(QString path) : _path(std::move(path)) {}

    std::optional<QByteArray> ReadFile(const QString& name) const override;
    bool WriteFile(const QString& name, const QByteArray& content) override;
    bool DeleteFile(const QString& name) override;
    bool FileExists(const QString& name) const override;

    const QString& Path() const { return _path; }

private:
    QString FilePath(const QString& name) const { return _path + u'/' + name; }
    QString _path;
};

// Files that stay on this device.
class LocalFolder final : public DiskFolder {
public:
    // `root` defaults to DataLocation::Root().
    explicit LocalFolder(const QString& root = {});
};

// Files that would follow the viewer's account between devices; here a sibling of LocalFolder.
class RoamingFolder final : public DiskFolder {
public:
    explicit RoamingFolder(const QString& root = {});
};

}  // namespace rewinda::platform::storage
