#pragma once

#include <QString>

namespace rewinda::platform::storage {

// Where the application keeps its data: $REWINDA_DATA_DIR when set, otherwise "Rewinda" under the
// user's XDG data folder (~/.local/share/Rewinda).
class DataLocation {
public:
    static QString Root();
    static QString SettingsFile(const QString& root) { return root + QStringLiteral("/settings.json"); }
    static QString LocalFolderPath(const QString& root) { return root + QStringLiteral("/LocalState"); }
    static QString RoamingFolderPath(const QString& root) { return root + QStringLiteral("/RoamingState"); }
    static QString LogFolderPath(const QString& root) { return LocalFolderPath(root) + QStringLiteral("/Logs"); }
};

}  // namespace rewinda::platform::storage
