#pragma once

#include <QFileDevice>
#include <QString>

namespace rewinda::platform::storage {

// The application's files hold the viewer's settings, the parental-control verifier and logs: other
// local users must not read them. Folders are made owner-only (0700) and files owner read-write (0600).
class PrivatePath {
public:
    static constexpr QFileDevice::Permissions kFilePermissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;

    // Creates `path` and every missing folder above it with owner-only access; a folder that already
    // exists keeps its permissions except the last one, which is narrowed to owner-only when it is ours.
    // True when the folder exists afterwards.
    static bool MakeFolder(const QString& path);

    // Narrows an existing file to owner read-write.
    static bool RestrictFile(const QString& path);
};

}  // namespace rewinda::platform::storage
