/*
 * Checks that what one storage device saves can be read by another over the same directory, and
 * what lies on disk in between. Await turns the device's callbacks into return values by pumping
 * the event loop, and NewSession plays a restart. The test saves in a first session, inspects the
 * directory and plants a title-state file by hand, reads everything back and deletes the PIN in a
 * second session, and confirms the deletion in a third.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "data/cms/storage/CmsStorageDevice.h"
#include "data/foundation/models/TitleStateSettings.h"
#include "platform/storage/StorageFolder.h"
#include "platform/system/Dispatcher.h"
#include "support/EventLoop.h"

namespace rewinda::data {
namespace {

using testing::PumpUntil;

// T appears only in the return type and must be named by the caller. The start function receives
// the completion callback and has to pass it on to the device. On a time-out the expectation fails
// and a default T comes back, which is a null pointer for the shared_ptr types used here.
template <typename T, typename Start>
T Await(Start start) {
    std::optional<T> result;
    start([&](T value) { result = std::move(value); });
    EXPECT_TRUE(PumpUntil([&] { return result.has_value(); }));
    return result.value_or(T{});
}

// Each "session" is a new device over a new folder object on the same directory, as after a restart.
class StorageDeviceDiskTest : public ::testing::Test {
protected:
    // The latest user model is static and would survive into the new device, so it is reset first;
    // otherwise a read could succeed without the disk.
    std::unique_ptr<CmsStorageDevice> NewSession() {
        CmsStorageDevice::ResetLatestUserModel();
        roaming = std::make_shared<platform::storage::RoamingFolder>(root.path());
        return std::make_unique<CmsStorageDevice>(roaming, dispatcher);
    }
    // Hidden files are included so that a dot-prefixed leftover would show, and sorting by name
    // keeps the comparison stable.
    QStringList FilesOnDisk() const {
        return QDir(roaming->Path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // Declared first and so destroyed last: the directory is removed only after the members that
    // refer to it are gone.
    QTemporaryDir root;
    std::shared_ptr<platform::storage::RoamingFolder> roaming;
    std::shared_ptr<platform::system::QtDispatcher> dispatcher =
        std::make_shared<platform::system::QtDispatcher>();
};

TEST_F(StorageDeviceDiskTest, RecordsSurviveARestartAndLeaveNothingElseBehind) {
    {
        auto device = NewSession();
        EXPECT_FALSE(Await<std::shared_ptr<ParentalControlSettings>>([&](auto done) {
                         device->ParentalPinExists(done);
                     })->PinExists());
        EXPECT_TRUE(Await<bool>([&](auto done) {
            device->SavePINToTitle(true, QStringLiteral("4821"), AgeBand::Under18, done);
        }));
        auto user = std::make_shared<CmsQzUserModel>();
        // The ë, and the slashes and # below, check that such characters survive the XML file.
        user->SetGamerTag(QStringLiteral("Zoë"));
        user->CompletedList().append(QStringLiteral("8/0800/001#001"));
        user->SetAccountLinkingStartupPromptCount(1);
        EXPECT_TRUE(
            Await<bool>([&](auto done) { device->SaveUserDataToTitle(QStringLiteral("0"), user, done); }));
    }
    EXPECT_EQ(FilesOnDisk(),
              (QStringList{QStringLiteral("ParentalControlData.xml"), QStringLiteral("QzUserData-0.xml")}))
        << "atomic writes leave no temporary files";
    QFile pinFile(roaming->Path() + QStringLiteral("/ParentalControlData.xml"));
    ASSERT_TRUE(pinFile.open(QIODevice::ReadOnly));
    EXPECT_FALSE(pinFile.readAll().contains("4821")) << "the PIN never reaches the disk in the clear";

    // Written by hand rather than through the device, and only after the listing above, which
    // expects exactly two files.
    QFile title(roaming->Path() + QStringLiteral("/TitleStateData.xml"));
    ASSERT_TRUE(title.open(QIODevice::WriteOnly));
    title.write(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><CmsQzTitleState><CookiePolicyHasBeenOffered>true"
        "</CookiePolicyHasBeenOffered></CmsQzTitleState>");
    // Flushes the text to disk before the new session reads it.
    title.close();

    auto device = NewSession();
    const auto pin =
        Await<std::shared_ptr<ParentalControlSettings>>([&](auto done) { device->ParentalPinExists(done); });
    ASSERT_TRUE(pin && pin->PinExists());
    EXPECT_TRUE(pin->MatchesPin(QStringLiteral("4821")));
    // Shows that the match really compares digits and does not accept just any PIN.
    EXPECT_FALSE(pin->MatchesPin(QStringLiteral("4822")));
    EXPECT_EQ(pin->AgeBand(), AgeBand::Under18);

    const auto user = Await<std::shared_ptr<QzUserModel>>(
        [&](auto done) { device->RetrieveUserDataFromTitle(QStringLiteral("0"), done); });
    ASSERT_TRUE(user);
    EXPECT_EQ(user->GamerTag(), QStringLiteral("Zoë"));
    EXPECT_EQ(user->CompletedList(), QStringList{QStringLiteral("8/0800/001#001")});
    EXPECT_EQ(user->AccountLinkingStartupPromptCount(), 1);

    const auto state =
        Await<std::shared_ptr<TitleStateSettings>>([&](auto done) { device->CookiePolicyExists(done); });
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->CookiePolicyHasBeenOffered());

    EXPECT_TRUE(Await<bool>([&](auto done) { device->DeleteParentalPin(done); }));
    EXPECT_FALSE(QFile::exists(roaming->Path() + QStringLiteral("/ParentalControlData.xml")));
    // Asked of a new session, so the answer does not come from the device that did the deleting.
    EXPECT_FALSE(Await<std::shared_ptr<ParentalControlSettings>>([&](auto done) {
                     NewSession()->ParentalPinExists(done);
                 })->PinExists());
}

}  // namespace
}  // namespace rewinda::data
