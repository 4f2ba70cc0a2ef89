/*
 * Keeps a folder's files in memory as bytes looked up by name, and checks each name with
 * IsValidName before reading, writing, deleting or testing for it.
 */
#include "support/InMemoryFolder.h"

namespace rewinda::testing {

// An empty file gives an empty array, while a missing one gives no value.
std::optional<QByteArray> InMemoryFolder::ReadFile(const QString& name) const {
    if (!IsValidName(name) || !_files.contains(name)) {
        return std::nullopt;
    }
    return _files.value(name);
}

bool InMemoryFolder::WriteFile(const QString& name, const QByteArray& content) {
    // A write to a name in _failing is refused and leaves earlier content as it was.
    if (!IsValidName(name) || _failing.contains(name)) {
        return false;
    }
    _files.insert(name, content);
    return true;
}

bool InMemoryFolder::DeleteFile(const QString& name) {
    if (!IsValidName(name)) {
        return false;
    }
    // Deleting a file that does not exist still succeeds; only an invalid name fails.
    _files.remove(name);
    return true;
}

bool InMemoryFolder::FileExists(const QString& name) const {
    return IsValidName(name) && _files.contains(name);
}

QStringList InMemoryFolder::Names() const {
    QStringList names = _files.keys();
    // Sorted, so callers can compare the list whatever order the files were written in.
    names.sort();
    return names;
}

}  // namespace rewinda::testing
