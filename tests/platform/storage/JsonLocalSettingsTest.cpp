/*
 * Exercises a settings store that keeps typed values in one JSON file, and the atomic file writer.
 * A restart is played by destroying one JsonLocalSettings and constructing another on the same
 * path, so whatever the second one returns must have come from disk. The damage tests plant bad
 * bytes or cancel a write halfway, then check both the folder's contents and what a new store
 * reads.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <limits>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/JsonLocalSettings.h"

namespace rewinda::platform::storage {
namespace {

using namespace Qt::StringLiterals;

class JsonLocalSettingsTest : public ::testing::Test {
protected:
    QTemporaryDir _folder;
    // Built from _folder, so it must stay declared after it: members are initialised in
    // declaration order. Each test gets its own fixture and thus a new, empty folder.
    QString _path = _folder.filePath(u"settings.json"_s);
};

TEST_F(JsonLocalSettingsTest, ValuesKeepTheirTypesAcrossARestart) {
    const QDateTime utc(QDate(2026, 3, 4), QTime(5, 6, 7, 890), Qt::UTC);
    const QDateTime local(QDate(2025, 12, 31), QTime(23, 59, 59), Qt::LocalTime);
    // 5400 seconds is an offset of +01:30, which a store that kept whole hours only would lose.
    const QDateTime offset(QDate(2026, 1, 2), QTime(3, 4), Qt::OffsetFromUTC, 5400);
    // The numbers sit at the edges of their types. The largest qlonglong and qulonglong do not fit
    // exactly in a double, so they would change if they were kept as plain JSON numbers in double
    // precision. The int minimum is written as a subtraction because 2147483648 is not an int
    // literal, and negating it would give a wider type.
    const std::vector<std::pair<QString, QVariant>> values = {
        {u"isFirstLaunch"_s, false},
        {u"launchCounter"_s, 7},
        {u"negative"_s, -2147483647 - 1},
        {u"unsigned"_s, 4000000000u},
        {u"big"_s, std::numeric_limits<qlonglong>::max()},
        {u"bigUnsigned"_s, std::numeric_limits<qulonglong>::max()},
        {u"ratio"_s, 0.1},
        {u"name"_s, u"Zo\u00eb \u2603"_s},
        {u"empty"_s, u""_s},
        {u"utc"_s, utc},
        {u"local"_s, local},
        {u"offset"_s, offset},
    };
    {
        JsonLocalSettings settings(_path);
        for (const auto& [key, value] : values) {
            ASSERT_TRUE(settings.Set(key, value)) << key.toStdString();
        }
    }

    JsonLocalSettings reopened(_path);
    for (const auto& [key, value] : values) {
        SCOPED_TRACE(key.toStdString());
        const QVariant read = reopened.Get(key);
        // Checked apart from the value because QVariant compares numbers of different types by
        // value: an int 7 read back as a qlonglong 7 would still be equal.
        EXPECT_EQ(read.typeId(), value.typeId());
        EXPECT_EQ(read, value);
    }
    // QDateTime equality compares moments in time, so a value that came back in another time zone
    // form would pass the loop above. These lines check the form itself.
    EXPECT_EQ(reopened.Get(u"utc"_s).toDateTime().timeSpec(), Qt::UTC);
    EXPECT_EQ(reopened.Get(u"local"_s).toDateTime().timeSpec(), Qt::LocalTime);
    EXPECT_EQ(reopened.Get(u"offset"_s).toDateTime().offsetFromUtc(), 5400);
    EXPECT_EQ(reopened.Get(u"empty"_s).toString(), u""_s);
}

TEST_F(JsonLocalSettingsTest, AbsentAndClearedKeysReadAsInvalid) {
    {
        JsonLocalSettings settings(_path);
        EXPECT_FALSE(settings.Get(u"never"_s).isValid());
        settings.Set(u"refreshToken"_s, u"x"_s);
        settings.Set(u"displayName"_s, u"Ann"_s);
        // Storing an invalid QVariant clears the key. After the reopening, Keys() must list
        // displayName alone, so no empty entry stays behind in the file.
        settings.Set(u"refreshToken"_s, QVariant());
        EXPECT_FALSE(settings.Get(u"refreshToken"_s).isValid());
    }
    JsonLocalSettings reopened(_path);
    EXPECT_FALSE(reopened.Get(u"refreshToken"_s).isValid());
    EXPECT_EQ(reopened.Keys(), QStringList{u"displayName"_s});
}

TEST_F(JsonLocalSettingsTest, RefusesTypesItCannotKeep) {
    JsonLocalSettings settings(_path);
    EXPECT_FALSE(settings.Set(u"list"_s, QStringList{u"a"_s}));
    EXPECT_FALSE(settings.Set(u"bytes"_s, QByteArray("raw")));
    // QDateTime is a type the store accepts, but this one is null. It is refused for its value,
    // unlike the two above, which are refused for their type.
    EXPECT_FALSE(settings.Set(u"badTime"_s, QDateTime()));
    EXPECT_TRUE(settings.Keys().isEmpty());
    // A refused Set must not even create the file.
    EXPECT_FALSE(QFile::exists(_path));
}

TEST_F(JsonLocalSettingsTest, MissingFileReadsEmptyAndDamagedFileIsSetAside) {
    EXPECT_TRUE(JsonLocalSettings(_path).Keys().isEmpty());

    // Three kinds of damage: JSON cut off midway, valid JSON whose root is an array instead of an
    // object, and binary data. The last one needs its length of 9 given, since its first byte is
    // NUL and the text would otherwise count as empty.
    for (const QByteArray& damaged : {QByteArray("{\"launchCounter\": {\"t\": \"int32\", \"v\": 3"),
                                      QByteArray("[1, 2]"), QByteArray("\x00\x01garbage", 9)}) {
        // Clears the previous round's files, so that exactly one damaged-* file is expected each
        // time.
        QDir(_folder.path()).removeRecursively();
        QDir().mkpath(_folder.path());
        QFile file(_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();

        JsonLocalSettings settings(_path);
        EXPECT_TRUE(settings.Keys().isEmpty());
        const QStringList aside = QDir(_folder.path()).entryList({u"settings.json.damaged-*"_s}, QDir::Files);
        ASSERT_EQ(aside.size(), 1);
        QFile kept(_folder.filePath(aside.first()));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), damaged);  // set aside untouched, for a look later

        // The store must stay usable after setting a file aside. The value is read through a
        // second instance to show that it reached the disk.
        settings.Set(u"launchCounter"_s, 1);
        EXPECT_EQ(JsonLocalSettings(_path).Get(u"launchCounter"_s), QVariant(1));
    }
}

TEST_F(JsonLocalSettingsTest, AnInterruptedWriteLeavesTheOldFileWhole) {
    {
        JsonLocalSettings settings(_path);
        settings.Set(u"launchCounter"_s, 4);
    }
    QFile before(_path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray old = before.readAll();
    before.close();

    const bool written =
        AtomicFile::Write(_path, QByteArray("{\"half"), [](QSaveFile& file) { file.cancelWriting(); });

    EXPECT_FALSE(written);
    QFile after(_path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), old);
    EXPECT_EQ(QDir(_folder.path()).entryList(QDir::Files), QStringList{u"settings.json"_s});  // no leftovers
    EXPECT_EQ(JsonLocalSettings(_path).Get(u"launchCounter"_s), QVariant(4));
}

}  // namespace
}  // namespace rewinda::platform::storage
