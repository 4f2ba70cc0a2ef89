/*
 * Saves and loads the parental control, user and title state records through CmsStorageDevice, and
 * checks both the answers and the XML left in the folder. The helpers turn the device's callbacks
 * into return values by pumping the event loop. The latest user model is static state that
 * outlives a device, so the fixture resets it, and tests that want a record read from its file
 * reset it again after saving. The last test uses a real directory in place of the folder in
 * memory.
 */
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QTemporaryDir>

#include "data/cms/storage/CmsStorageDevice.h"
#include "data/cms/storage/StorageXml.h"
#include "data/foundation/Exception.h"
#include "data/foundation/models/TitleStateSettings.h"
#include "platform/storage/StorageFolder.h"
#include "platform/system/Dispatcher.h"
#include "support/EventLoop.h"
#include "support/InMemoryFolder.h"

namespace rewinda::data {
namespace {

using testing::PumpUntil;

const QString kPinFile = QStringLiteral("ParentalControlData.xml");
// The name without a user in it. Records saved now go to a name made by UserDataFileNameFor, so
// tests write this file by hand.
const QString kUserFile = QStringLiteral("QzUserData.xml");

class CmsStorageDeviceTest : public ::testing::Test {
protected:
    // The reset keeps a model saved by one test from being answered in the next, since a new
    // device alone does not clear it.
    CmsStorageDeviceTest() : folder(std::make_shared<testing::InMemoryFolder>()), device(folder, dispatcher) {
        CmsStorageDevice::ResetLatestUserModel();
    }

    // Runs one device call to its end and returns what its callback delivered. T appears only in
    // the result, so the caller names it, while Start is deduced. If nothing arrives, the test is
    // marked failed and T{} comes back: false for a save, a null pointer for a load.
    template <typename T, typename Start>
    T Await(Start start) {
        std::optional<T> result;
        start([&](T value) { result = std::move(value); });
        EXPECT_FALSE(result.has_value()) << "callbacks run later, never inside the call";
        EXPECT_TRUE(PumpUntil([&] { return result.has_value(); }));
        return result.value_or(T{});
    }
    bool SavePin(bool offered, const QString& pin, AgeBand band) {
        return Await<bool>([&](auto done) { device.SavePINToTitle(offered, pin, band, done); });
    }
    // Despite the name of the device method, the answer is the settings object, and PinExists on
    // it tells whether there is a PIN.
    std::shared_ptr<ParentalControlSettings> LoadPin() {
        return Await<std::shared_ptr<ParentalControlSettings>>(
            [&](auto done) { device.ParentalPinExists(done); });
    }
    bool SaveUser(const QString& gamerId, std::shared_ptr<QzUserModel> model) {
        return Await<bool>([&](auto done) { device.SaveUserDataToTitle(gamerId, model, done); });
    }
    // The default id suits tests in which no record was saved for a particular user.
    std::shared_ptr<QzUserModel> LoadUser(const QString& gamerId = QStringLiteral("any")) {
        return Await<std::shared_ptr<QzUserModel>>(
            [&](auto done) { device.RetrieveUserDataFromTitle(gamerId, done); });
    }
    // Parses the file as it was stored, bypassing the device. A missing file is read as empty
    // bytes and gives a null element. The true argument turns on namespace processing, which the
    // attributeNS check on the progress entries relies on.
    QDomElement StoredRoot(const QString& name) {
        QDomDocument document;
        document.setContent(folder->ReadFile(name).value_or(QByteArray()), true);
        return document.documentElement();
    }

    // The constructor passes the dispatcher and the folder to the device, so both must be declared
    // above it.
    std::shared_ptr<platform::system::QtDispatcher> dispatcher =
        std::make_shared<platform::system::QtDispatcher>();
    std::shared_ptr<testing::InMemoryFolder> folder;
    CmsStorageDevice device;
};

std::shared_ptr<CmsProgress> MakeProgress(const QString& id, double seconds, DateTime when) {
    auto progress = std::make_shared<CmsProgress>();
    progress->SetMediaAssetId(id);
    progress->SetTotalSeconds(seconds);
    progress->SetLastUpdateDate(when);
    return progress;
}

TEST_F(CmsStorageDeviceTest, FirstStartReadsAsNothingStored) {
    const auto pin = LoadPin();
    ASSERT_TRUE(pin);
    EXPECT_EQ(pin->AgeBand(), AgeBand::Over18);
    EXPECT_FALSE(pin->PinExists());
    EXPECT_FALSE(std::dynamic_pointer_cast<ParentalControlSettingsW8>(pin)->ParentalControlHasBeenOffered());
    const auto user = LoadUser();
    ASSERT_TRUE(user);
    // Zero is the id of a fresh record, which is how the tests below recognise that nothing was
    // found for a user.
    EXPECT_EQ(user->Id(), 0);
    EXPECT_TRUE(user->ProgressList().isEmpty());
    EXPECT_TRUE(user->CompletedList().isEmpty());
    // Unlike the PIN and the user record, a missing title state is answered with a null pointer
    // and not with a default object.
    EXPECT_FALSE(
        Await<std::shared_ptr<TitleStateSettings>>([&](auto done) { device.CookiePolicyExists(done); }));
}

TEST_F(CmsStorageDeviceTest, PinIsStoredAsASaltedVerifier) {
    ASSERT_TRUE(SavePin(true, QStringLiteral("3070"), AgeBand::Under18));
    const QDomElement root = StoredRoot(kPinFile);
    EXPECT_EQ(root.tagName(), QStringLiteral("ParentalControlSettingsW8"));
    EXPECT_EQ(root.firstChildElement(QStringLiteral("AgeBand")).text(), QStringLiteral("Under18"));
    EXPECT_EQ(root.firstChildElement(QStringLiteral("ParentalControlHasBeenOffered")).text(),
              QStringLiteral("true"));
    const QString stored = root.firstChildElement(QStringLiteral("PinCode")).text();
    EXPECT_FALSE(stored.contains(QStringLiteral("3070")));
    // Searches the whole file, so the PIN may not turn up in another element either.
    EXPECT_FALSE(folder->ReadFile(kPinFile)->contains("3070"));

    const auto settings = LoadPin();
    EXPECT_TRUE(settings->PinExists());
    EXPECT_EQ(settings->AgeBand(), AgeBand::Under18);
    EXPECT_TRUE(settings->MatchesPin(QStringLiteral("3070")));
    EXPECT_FALSE(settings->MatchesPin(QStringLiteral("3071")));
    EXPECT_FALSE(settings->MatchesPin(stored)) << "the verifier itself is not the PIN";

    // The same PIN is saved again with the same settings, so a different text can come only from
    // the salt.
    ASSERT_TRUE(SavePin(true, QStringLiteral("3070"), AgeBand::Under18));
    EXPECT_NE(StoredRoot(kPinFile).firstChildElement(QStringLiteral("PinCode")).text(), stored)
        << "fresh salt";
}

TEST_F(CmsStorageDeviceTest, AbsentPinWritesNoElementAndDeleteAlwaysLeavesNoFile) {
    // A null PIN leaves the element out altogether, which reads back as no PIN.
    ASSERT_TRUE(SavePin(false, QString(), AgeBand::Over18));
    EXPECT_TRUE(StoredRoot(kPinFile).firstChildElement(QStringLiteral("PinCode")).isNull());
    EXPECT_FALSE(LoadPin()->PinExists());

    EXPECT_TRUE(Await<bool>([&](auto done) { device.DeleteParentalPin(done); }));
    EXPECT_FALSE(folder->FileExists(kPinFile));
    EXPECT_TRUE(Await<bool>([&](auto done) { device.DeleteParentalPin(done); })) << "nothing to delete";
    // Seven is no named value of AgeBand. The save must report false through its callback and not
    // throw.
    EXPECT_FALSE(SavePin(true, QStringLiteral("1234"), static_cast<AgeBand>(7)));
}

TEST_F(CmsStorageDeviceTest, UserRecordRoundTripsWithItsDateKinds) {
    // A record for another user is saved first, so the checks below also show that the second save
    // and load are not mixed up with it.
    auto first = std::make_shared<CmsQzUserModel>();
    first->SetGamerTag(QStringLiteral("first"));
    ASSERT_TRUE(SaveUser(QStringLiteral("gamer-1"), first));

    auto model = std::make_shared<CmsQzUserModel>();
    model->SetId(7);
    model->SetGamerTag(QStringLiteral("Zoë"));
    model->ProgressList().append(MakeProgress(QStringLiteral("ep-1"), 61.25,
                                              DateTime(2024, 3, 1, 12, 30, 45, 123, DateTimeKind::Utc)));
    // 0.1 has no exact binary form, so it would show digits lost when the number is written as
    // text.
    model->ProgressList().append(MakeProgress(QStringLiteral("ep-2"), 0.1,
                                              DateTime(2024, 3, 2, 8, 0, 0, 0, DateTimeKind::Unspecified)));
    // Covers a null asset id together with the third date kind.
    model->ProgressList().append(
        MakeProgress(QString(), 5, DateTime(2024, 3, 3, 9, 15, 0, 0, DateTimeKind::Local)));
    model->CompletedList().append(QStringLiteral("ep-0"));
    model->SetAccountLinkingStartupPromptCount(2);
    ASSERT_TRUE(SaveUser(QStringLiteral("gamer-2"), model));

    QStringList order;
    const QDomElement root = StoredRoot(CmsStorageDevice::UserDataFileNameFor(QStringLiteral("gamer-2")));
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        order << e.tagName();
    }
    // The three progress entries are repeated progressList elements directly under the root, with
    // no element around them. The order is part of the stored format, so a new field must not
    // disturb it.
    EXPECT_EQ(order,
              (QStringList{QStringLiteral("id"), QStringLiteral("GamerTag"), QStringLiteral("progressList"),
                           QStringLiteral("progressList"), QStringLiteral("progressList"),
                           QStringLiteral("CompletedList"), QStringLiteral("AccountLinkingPromptCount")}));
    // The type attribute carries the class name of the entry and must be in the schema instance
    // namespace, not merely have the right prefix.
    const QDomElement entry = root.firstChildElement(QStringLiteral("progressList"));
    EXPECT_EQ(entry.attributeNS(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"),
                                QStringLiteral("type")),
              QStringLiteral("CmsProgress"));

    CmsStorageDevice::ResetLatestUserModel();  // read the file, as a new process would
    const auto read = LoadUser(QStringLiteral("gamer-2"));
    // Compares pointers. A different object shows that the record was built from the file and is
    // not the saved model handed back from memory.
    ASSERT_NE(read, model);
    EXPECT_EQ(read->Id(), 7);
    EXPECT_EQ(read->GamerTag(), QStringLiteral("Zoë"));
    ASSERT_EQ(read->ProgressList().size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& expected = model->ProgressList().at(i);
        const auto& actual = read->ProgressList().at(i);
        EXPECT_EQ(actual->MediaAssetId(), expected->MediaAssetId());
        // A null and an empty QString compare equal, so the line above would not notice a null id
        // coming back as an empty one.
        EXPECT_EQ(actual->MediaAssetId().isNull(), expected->MediaAssetId().isNull());
        EXPECT_DOUBLE_EQ(actual->TotalSeconds(), expected->TotalSeconds());
        EXPECT_EQ(actual->LastUpdateDate().Kind(), expected->LastUpdateDate().Kind());
        // Ticks hold the time to its full precision, so the 123 milliseconds of the first entry
        // must survive. The kind is compared apart from them because equal ticks say nothing about
        // it.
        EXPECT_EQ(actual->LastUpdateDate().Ticks(), expected->LastUpdateDate().Ticks());
    }
    EXPECT_EQ(read->CompletedList(), QStringList{QStringLiteral("ep-0")});
    EXPECT_EQ(read->AccountLinkingStartupPromptCount(), 2);
}

TEST_F(CmsStorageDeviceTest, FailedSaveKeepsTheOldRecordOnDiskAndInMemory) {
    const QString file = CmsStorageDevice::UserDataFileNameFor(QStringLiteral("g"));
    auto old = std::make_shared<CmsQzUserModel>();
    old->SetId(1);
    ASSERT_TRUE(SaveUser(QStringLiteral("g"), old));
    const QByteArray before = folder->ReadFile(file).value();

    // From here on writes to this file fail, while the bytes already there can still be read.
    folder->FailWritesTo(file);
    auto fresh = std::make_shared<CmsQzUserModel>();
    fresh->SetId(2);
    EXPECT_FALSE(SaveUser(QStringLiteral("g"), fresh));
    EXPECT_EQ(folder->ReadFile(file).value(), before);
    // No reset comes before this load, and the comparison is by pointer: the device must still
    // hold the old object and must not have taken over the one with id 2.
    EXPECT_EQ(LoadUser(QStringLiteral("g")), old);  // what is answered is what is stored
}

TEST_F(CmsStorageDeviceTest, EveryUserKeepsTheirOwnRecord) {
    const auto record = [](const QString& tag, int id) {
        auto model = std::make_shared<CmsQzUserModel>();
        model->SetGamerTag(tag);
        model->SetId(id);
        return model;
    };
    ASSERT_TRUE(SaveUser(QStringLiteral("ann"), record(QStringLiteral("ann"), 1)));
    ASSERT_TRUE(SaveUser(QStringLiteral("bo/b"), record(QStringLiteral("bo/b"), 2)));
    // Without this the record of the last save could be answered from memory, and the files would
    // go untested.
    CmsStorageDevice::ResetLatestUserModel();
    EXPECT_EQ(LoadUser(QStringLiteral("ann"))->Id(), 1);
    EXPECT_EQ(LoadUser(QStringLiteral("bo/b"))->Id(), 2);  // a separator in the id stays in the name
    // The slash is percent-encoded as %2F, so the id cannot point into a subfolder.
    EXPECT_TRUE(folder->FileExists(QStringLiteral("QzUserData-bo%2Fb.xml")));
    EXPECT_EQ(LoadUser(QStringLiteral("cy"))->Id(), 0);

    // The file of earlier versions still reads for its own user, and only for them.
    folder->WriteFile(kUserFile, StorageXml::WriteUserModel(*record(QStringLiteral("dee"), 4)));
    // The file name carries no user, so the tag inside the record ties it to the id asked for: dee
    // matches and gets 4, while cy gets a fresh record with 0.
    EXPECT_EQ(LoadUser(QStringLiteral("dee"))->Id(), 4);
    EXPECT_EQ(LoadUser(QStringLiteral("cy"))->Id(), 0);
}

// Three kinds of damage: XML that breaks off, a well-formed record whose id is not a number, and a
// root of another type. Loading is what moves a file aside, so the loads must come before the
// checks on the folder.
TEST_F(CmsStorageDeviceTest, DamagedFilesAreSetAside) {
    folder->WriteFile(kPinFile, QByteArrayLiteral("<ParentalControlSettingsW8><AgeBand>Und"));
    folder->WriteFile(kUserFile, QByteArrayLiteral("<CmsQzUserModel><id>x</id></CmsQzUserModel>"));
    folder->WriteFile(QStringLiteral("TitleStateData.xml"), QByteArrayLiteral("<Other/>"));

    const auto pin = LoadPin();
    EXPECT_FALSE(pin->PinExists());
    EXPECT_FALSE(std::dynamic_pointer_cast<ParentalControlSettingsW8>(pin)->ParentalControlHasBeenOffered())
        << "set-up is offered again";
    EXPECT_TRUE(LoadUser()->ProgressList().isEmpty());
    EXPECT_FALSE(
        Await<std::shared_ptr<TitleStateSettings>>([&](auto done) { device.CookiePolicyExists(done); }));

    // The damaged bytes are kept unchanged under the new name, and the old name is free for the
    // next save.
    EXPECT_EQ(folder->ReadFile(kPinFile + QStringLiteral(".damaged")),
              QByteArrayLiteral("<ParentalControlSettingsW8><AgeBand>Und"));
    EXPECT_FALSE(folder->FileExists(kPinFile));
    EXPECT_TRUE(folder->FileExists(kUserFile + QStringLiteral(".damaged")));
    EXPECT_TRUE(folder->FileExists(QStringLiteral("TitleStateData.xml.damaged")));
}

TEST_F(CmsStorageDeviceTest, DeeplyNestedFilesAreSetAsideLikeDamagedOnes) {
    // Builds well-formed XML with the expected root and a valid value at the bottom of 50000
    // nested elements, about 350 kB. The depth alone must make the file count as damaged, and
    // reading it must not exhaust the stack.
    const auto nested = [](const char* root, const char* inner) {
        const int depth = 50000;
        return QByteArray("<") + root + ">" + QByteArray("<x>").repeated(depth) + inner +
               QByteArray("</x>").repeated(depth) + "</" + root + ">";
    };
    folder->WriteFile(kPinFile, nested("ParentalControlSettingsW8", "<AgeBand>Under18</AgeBand>"));
    folder->WriteFile(kUserFile, nested("CmsQzUserModel", "<id>5</id>"));
    folder->WriteFile(
        QStringLiteral("TitleStateData.xml"),
        nested("CmsQzTitleState", "<CookiePolicyHasBeenOffered>true</CookiePolicyHasBeenOffered>"));

    EXPECT_FALSE(LoadPin()->PinExists());
    // The id 5 at the bottom must not be picked up, so the fresh record's 0 is expected.
    EXPECT_EQ(LoadUser()->Id(), 0);
    EXPECT_FALSE(
        Await<std::shared_ptr<TitleStateSettings>>([&](auto done) { device.CookiePolicyExists(done); }));
    EXPECT_TRUE(folder->FileExists(kPinFile + QStringLiteral(".damaged")));
    EXPECT_TRUE(folder->FileExists(kUserFile + QStringLiteral(".damaged")));
    EXPECT_TRUE(folder->FileExists(QStringLiteral("TitleStateData.xml.damaged")));
}

TEST_F(CmsStorageDeviceTest, TitleStateIsReadWhenStored) {
    // The file is written directly because the device's own save for this record throws
    // NotImplementedException.
    folder->WriteFile(
        QStringLiteral("TitleStateData.xml"),
        QByteArrayLiteral("<?xml version=\"1.0\"?><CmsQzTitleState><CookiePolicyHasBeenOffered>true"
                          "</CookiePolicyHasBeenOffered></CmsQzTitleState>"));
    const auto state =
        Await<std::shared_ptr<TitleStateSettings>>([&](auto done) { device.CookiePolicyExists(done); });
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->CookiePolicyHasBeenOffered());
}

TEST_F(CmsStorageDeviceTest, UnbuiltOperationsThrowBeforeTouchingFiles) {
    EXPECT_THROW(device.SaveCookiePolicyOfferedToTitle(true, [](bool) {}), NotImplementedException);
    EXPECT_THROW(device.ClientPropertiesExists([](const QDomDocument&) {}), NotImplementedException);
    EXPECT_THROW(device.SaveClientProperties(QDomDocument()), NotImplementedException);
    // An empty folder shows that the calls threw before creating a file.
    EXPECT_TRUE(folder->Names().isEmpty());
}

TEST(CmsStorageDeviceDiskTest, RecordsLiveInTheRoamingFolder) {
    // Removes the directory when it is destroyed. Declared first, it outlives the folder and the
    // device that work in it.
    QTemporaryDir root;
    auto roaming = std::make_shared<platform::storage::RoamingFolder>(root.path());
    CmsStorageDevice device(roaming, std::make_shared<platform::system::QtDispatcher>());
    std::optional<bool> saved;
    device.SavePINToTitle(true, QStringLiteral("1111"), AgeBand::Over18, [&](bool ok) { saved = ok; });
    ASSERT_TRUE(PumpUntil([&] { return saved.has_value(); }));
    EXPECT_TRUE(*saved);
    // Asks the folder for its path, since that need not be the directory it was given.
    EXPECT_TRUE(QFile::exists(roaming->Path() + QStringLiteral("/ParentalControlData.xml")));
}

}  // namespace
}  // namespace rewinda::data
