#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "platform/storage/PrivatePath.h"
#include "platform/storage/StorageFolder.h"
#include "support/InMemoryFolder.h"

namespace rewinda::platform::storage {
namespace {

using namespace Qt::StringLiterals;

TEST(StorageFolderTest, ReadsWritesAndDeletesNamedFiles) {
    QTemporaryDir root;
    RoamingFolder roaming(root.path());
    testing::InMemoryFolder memory;
    for (StorageFolder* folder : std::initializer_list<StorageFolder*>{&roaming, &memory}) {
        const QString name = u"QzUserData.xml"_s;
        EXPECT_FALSE(folder->FileExists(name));
        EXPECT_FALSE(folder->ReadFile(name).has_value());
        EXPECT_TRUE(folder->DeleteFile(name));  // nothing to delete is still success

        ASSERT_TRUE(folder->WriteFile(name, "first"));
        // The second write replaces the first: the read below expects this text alone, with
        // nothing of "first" left.
        ASSERT_TRUE(folder->WriteFile(name, "<CmsQzUserModel/>"));
        EXPECT_TRUE(folder->FileExists(name));
        EXPECT_EQ(folder->ReadFile(name).value_or(""), "<CmsQzUserModel/>");
        ASSERT_TRUE(folder->WriteFile(u"empty"_s, QByteArray()));
        // An empty file gives an optional that holds empty bytes, while a missing file gives no
        // value at all. Callers can tell the two apart.
        EXPECT_EQ(folder->ReadFile(u"empty"_s), QByteArray());

        EXPECT_TRUE(folder->DeleteFile(name));
        EXPECT_FALSE(folder->FileExists(name));
    }
    // Only `name` was deleted in the loop, so the empty file must still be on disk, under the
    // RoamingState subfolder of the root.
    EXPECT_TRUE(QFile::exists(root.filePath(u"RoamingState/empty"_s)));
    EXPECT_NE(LocalFolder(root.path()).Path(), roaming.Path());
}

TEST(StorageFolderTest, NamesThatCouldLeaveTheFolderAreRefused) {
    QTemporaryDir root;
    LocalFolder folder(root.path());
    // The folder has to exist first. Otherwise the calls below could fail just because it is
    // missing, and prove nothing about the names.
    ASSERT_TRUE(QDir().mkpath(folder.Path()));
    QFile outside(root.filePath(u"outside.txt"_s));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("keep");
    outside.close();

    // The backslash form is refused too, although Linux treats a backslash as an ordinary
    // character. The last name has a NUL inside, at which a C file function would stop reading and
    // see only "a".
    for (const QString& name : {u""_s, u"."_s, u".."_s, u"../outside.txt"_s, u"sub/file"_s,
                                u"..\\outside.txt"_s, u"/etc/passwd"_s, QString(u"a\0b"_s)}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(folder.WriteFile(name, "x"));
        EXPECT_FALSE(folder.ReadFile(name).has_value());
        EXPECT_FALSE(folder.FileExists(name));
        EXPECT_FALSE(folder.DeleteFile(name));
    }
    EXPECT_TRUE(QFile::exists(root.filePath(u"outside.txt"_s)));
    EXPECT_TRUE(folder.WriteFile(u"..hidden"_s, "ok"));  // dots inside a name are fine
}

mode_t ModeOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    // Drops the file type bits that st_mode also carries and keeps the nine permission bits.
    return info.st_mode & 0777;
}

TEST(StorageFolderTest, FilesAndFoldersAreTheOwnersOnly) {
    // With mask 022, files are normally created as 0644 and folders as 0755. Setting it here means
    // the 0600 and 0700 below cannot come from a strict mask in the environment.
    const mode_t previousMask = ::umask(022);
    QTemporaryDir root;
    // A subfolder that does not exist yet, because QTemporaryDir already creates its own folder
    // for the owner only. WriteFile has to create both dataRoot and the folder inside it.
    const QString dataRoot = root.filePath(u"Rewinda"_s);
    RoamingFolder folder(dataRoot);
    ASSERT_TRUE(folder.WriteFile(u"ParentalControlData.xml"_s, "<verifier/>"));
    EXPECT_EQ(ModeOf(folder.Path() + u"/ParentalControlData.xml"_s), 0600u);
    EXPECT_EQ(ModeOf(folder.Path()), 0700u);
    EXPECT_EQ(ModeOf(dataRoot), 0700u);

    // What an earlier version left readable is narrowed by the next write.
    const QString old = folder.Path() + u"/settings.json"_s;
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Widens the file to 0604 and, in the next statement, the folder to 0705. One WriteFile must
    // bring both back.
    ASSERT_TRUE(QFile::setPermissions(old, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    ASSERT_TRUE(QFile::setPermissions(folder.Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                         QFile::ReadOther | QFile::ExeOther));
    ASSERT_TRUE(folder.WriteFile(u"settings.json"_s, "{}"));
    EXPECT_EQ(ModeOf(old), 0600u);
    EXPECT_EQ(ModeOf(folder.Path()), 0700u);
    ::umask(previousMask);
}

}  // namespace
}  // namespace rewinda::platform::storage
