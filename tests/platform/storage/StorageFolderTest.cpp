#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
        ASSERT_TRUE(folder->WriteFile(name, "<CmsQzUserModel/>"));
        EXPECT_TRUE(folder->FileExists(name));
        EXPECT_EQ(folder->ReadFile(name).value_or(""), "<CmsQzUserModel/>");
        ASSERT_TRUE(folder->WriteFile(u"empty"_s, QByteArray()));
        EXPECT_EQ(folder->ReadFile(u"empty"_s), QByteArray());

        EXPECT_TRUE(folder->DeleteFile(name));
        EXPECT_FALSE(folder->FileExists(name));
    }
    EXPECT_TRUE(QFile::exists(root.filePath(u"RoamingState/empty"_s)));
    EXPECT_NE(LocalFolder(root.path()).Path(), roaming.Path());
}

TEST(StorageFolderTest, NamesThatCouldLeaveTheFolderAreRefused) {
    QTemporaryDir root;
    LocalFolder folder(root.path());
    ASSERT_TRUE(QDir().mkpath(folder.Path()));
    QFile outside(root.filePath(u"outside.txt"_s));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("keep");
    outside.close();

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

}  // namespace
}  // namespace rewinda::platform::storage
