/*
 * Tests how SuspensionManager writes the session to a file and puts it back into frames. A frame
 * registers under a key, and its page states live in a dictionary kept under that key in the
 * session state. The manager is static, so the fixture gives it an in-memory folder and resets it
 * around each test. A Reset in the middle of a test plays the part of a new process: memory is
 * gone but the folder keeps its file.
 */
#include <gtest/gtest.h>

#include "data/foundation/models/EpisodeModel.h"
#include "shell/startup/SuspensionManager.h"
#include "support/InMemoryFolder.h"

using namespace rewinda::shell;

namespace {

// Stands in for a navigation frame: its history is one text.
class FakeFrame : public QObject {
public:
    QString history = QStringLiteral("[]");
    int restores = 0;
    QString GetNavigationState() const { return history; }
    // Accepts whatever it is given and counts the calls, so a test can tell a restored history
    // from one that was left alone.
    bool SetNavigationState(const QString& state) {
        ++restores;
        history = state;
        return true;
    }
};

struct SuspensionFixture : ::testing::Test {
    std::shared_ptr<rewinda::testing::InMemoryFolder> folder =
        std::make_shared<rewinda::testing::InMemoryFolder>();
    void SetUp() override {
        SuspensionManager::Reset();
        SuspensionManager::SetFolder(folder);
    }
    void TearDown() override {
        SuspensionManager::Reset();
        SuspensionManager::SetFolder(nullptr);
    }
    // Works because SaveAsync calls back before it returns; the callback writes to a local
    // variable. A null error means success, hence the ASSERT_FALSE(Save()) in the tests.
    static rewinda::data::Error Save() {
        rewinda::data::Error result;
        SuspensionManager::SaveAsync([&](rewinda::data::Error e) { result = e; });
        return result;
    }
    static rewinda::data::Error Restore() {
        rewinda::data::Error result;
        SuspensionManager::RestoreAsync([&](rewinda::data::Error e) { result = e; });
        return result;
    }
    // Gives back the message of the expected exception, or a null string if nothing was thrown, so
    // comparing the text also proves the throw. Exceptions of other types pass through and fail
    // the test.
    template <typename F>
    static QString InvalidOperation(F&& f) {
        try {
            f();
        } catch (const rewinda::data::InvalidOperationException& e) {
            return e.Message();
        }
        return {};
    }
};

}  // namespace

TEST_F(SuspensionFixture, ARegisteredFrameAlwaysGetsTheDictionaryKeptUnderItsKey) {
    FakeFrame frame;
    SuspensionManager::RegisterFrame(&frame, QStringLiteral("AppFrame"));
    // The same pointer must come back on each request and also sit in the session state; otherwise
    // values inserted through it would not reach the saved file.
    const auto first = SuspensionManager::SessionStateForFrame(&frame);
    EXPECT_EQ(SuspensionManager::SessionStateForFrame(&frame), first);
    EXPECT_EQ(
        SuspensionManager::SessionState()->value(QStringLiteral("AppFrame")).value<ObjectDictionaryPtr>(),
        first);
    EXPECT_EQ(frame.restores, 0);  // nothing saved yet: the frame keeps its page

    EXPECT_EQ(InvalidOperation([&] { SuspensionManager::RegisterFrame(&frame, QStringLiteral("Other")); }),
              QStringLiteral("Frames can only be registered to one session state key"));
}

TEST_F(SuspensionFixture, AnUnregisteredFramesStateIsNotSavedAndBlocksLaterRegistration) {
    FakeFrame loose;
    // A frame without a key still gets a dictionary to work with, but it hangs outside the session
    // state and so is left out of the file.
    SuspensionManager::SessionStateForFrame(&loose)->insert(QStringLiteral("Page-0"), 1);
    ASSERT_FALSE(Save());
    EXPECT_FALSE(folder->ReadFile(QStringLiteral("_sessionState.xml"))->contains("Page-0"));
    // Registering now would leave the frame with a dictionary that is not the one under the key,
    // so the manager refuses.
    EXPECT_EQ(
        InvalidOperation([&] { SuspensionManager::RegisterFrame(&loose, QStringLiteral("AppFrame")); }),
        QStringLiteral("Frames must be either be registered before accessing frame session state, or not "
                       "registered at all"));
}

TEST_F(SuspensionFixture, SaveThenRestorePutsTheFrameBackWithItsPageStates) {
    auto frame = std::make_unique<FakeFrame>();
    frame->history = QStringLiteral("{\"back\":[\"HomeView\"],\"current\":\"BrandHubView\"}");
    SuspensionManager::RegisterFrame(frame.get(), QStringLiteral("AppFrame"));
    // State is nested three deep: the session holds the frame's dictionary, that one holds
    // "Page-1", and the page holds the values. Saving has to follow all the levels and write a
    // model object as well as a plain flag.
    auto pageState = NewObjectDictionary();
    auto episode = std::make_shared<rewinda::data::EpisodeModel>();
    episode->SetName(QStringLiteral("Pilot"));
    pageState->insert(QStringLiteral("bhvm_l1menu"), QVariant::fromValue(episode));
    pageState->insert(QStringLiteral("LoadStateOnNavigatingBack"), true);
    SuspensionManager::SessionStateForFrame(frame.get())
        ->insert(QStringLiteral("Page-1"), QVariant::fromValue(pageState));
    ASSERT_FALSE(Save());

    // A new process: nothing in memory, a new root frame.
    SuspensionManager::Reset();
    FakeFrame restored;
    // Registered before Restore, so that the restore finds a frame under "AppFrame" to hand the
    // saved history to. The key must equal the one used when saving.
    SuspensionManager::RegisterFrame(&restored, QStringLiteral("AppFrame"));
    ASSERT_FALSE(Restore());
    EXPECT_EQ(restored.history, frame->history);
    const auto page = SuspensionManager::SessionStateForFrame(&restored)
                          ->value(QStringLiteral("Page-1"))
                          .value<ObjectDictionaryPtr>();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->value(QStringLiteral("LoadStateOnNavigatingBack")).toBool());
    EXPECT_EQ(page->value(QStringLiteral("bhvm_l1menu"))
                  .value<std::shared_ptr<rewinda::data::EpisodeModel>>()
                  ->Name(),
              QStringLiteral("Pilot"));
}

TEST_F(SuspensionFixture, AMissingOrUnreadableFileStartsAFreshSession) {
    FakeFrame frame;
    SuspensionManager::RegisterFrame(&frame, QStringLiteral("AppFrame"));
    // Gives the session some content, so that the empty state checked after the first failure
    // means it was really cleared.
    SuspensionManager::SessionStateForFrame(&frame)->insert(QStringLiteral("Page-0"), 3);

    // The cases are no file, XML that is cut off, a root that is not a dictionary, and a frame
    // entry holding a number where a dictionary belongs. The missing file must come first, because
    // the later rounds write one that stays in the folder. The cast gives the list a single
    // element type.
    for (const char* content :
         {static_cast<const char*>(nullptr), "<Dictionary><Item key=\"AppFrame\">", "<Int32>1</Int32>",
          "<Dictionary><Item key=\"AppFrame\"><Int32>1</Int32></Item></Dictionary>"}) {
        if (content != nullptr) {
            folder->WriteFile(QStringLiteral("_sessionState.xml"), QByteArray(content));
        }
        const auto error = Restore();
        ASSERT_TRUE(rewinda::data::ErrorAs<SuspensionManagerException>(error))
            << (content ? content : "no file");
        EXPECT_EQ(error->Message(), QStringLiteral("SuspensionManager failed"));
        // The message is the same for all causes, so the actual reason has to be kept as the inner
        // exception.
        EXPECT_TRUE(error->InnerException());
        EXPECT_TRUE(SuspensionManager::SessionState()->isEmpty());
    }
}

TEST_F(SuspensionFixture, AFailedWriteKeepsTheOldFile) {
    FakeFrame frame;
    SuspensionManager::RegisterFrame(&frame, QStringLiteral("AppFrame"));
    ASSERT_FALSE(Save());
    const auto before = folder->ReadFile(QStringLiteral("_sessionState.xml"));
    // Changes what would be saved, so that a write that got through in spite of the failure would
    // make the file differ.
    frame.history = QStringLiteral("changed");
    folder->FailWritesTo(QStringLiteral("_sessionState.xml"));
    EXPECT_TRUE(rewinda::data::ErrorAs<SuspensionManagerException>(Save()));
    EXPECT_EQ(folder->ReadFile(QStringLiteral("_sessionState.xml")), before);
}

TEST_F(SuspensionFixture, ResumeSessionRestoresFromMemory) {
    FakeFrame frame;
    SuspensionManager::RegisterFrame(&frame, QStringLiteral("AppFrame"));
    frame.history = QStringLiteral("saved");
    ASSERT_FALSE(Save());
    // With the file gone, the history can only come back from what the manager kept in memory at
    // the last save.
    folder->DeleteFile(QStringLiteral("_sessionState.xml"));
    frame.history = QStringLiteral("moved on");
    SuspensionManager::ResumeSession();
    EXPECT_EQ(frame.history, QStringLiteral("saved"));
}

TEST_F(SuspensionFixture, AFrameThatIsGoneDropsOut) {
    auto frame = std::make_unique<FakeFrame>();
    SuspensionManager::RegisterFrame(frame.get(), QStringLiteral("AppFrame"));
    // The frame is destroyed without being unregistered. Saving must leave it out and still
    // succeed, not reach for the dead object.
    frame.reset();
    EXPECT_FALSE(Save());
}

TEST_F(SuspensionFixture, AfterAFailedRestoreWhatTheFrameKeepsIsSaved) {
    FakeFrame frame;
    SuspensionManager::RegisterFrame(&frame, QStringLiteral("AppFrame"));
    // The failed restore empties the session state but must keep the frame registered. The
    // dictionary requested afterwards then has to belong to the new session state, or the value 7
    // would be missing from the file.
    ASSERT_TRUE(Restore());  // no file yet
    frame.history = QStringLiteral("after");
    SuspensionManager::SessionStateForFrame(&frame)->insert(QStringLiteral("Page-0"), 7);
    ASSERT_FALSE(Save());

    // Starts over from the file alone, which shows that both the history and the page state were
    // written after the failure.
    SuspensionManager::Reset();
    FakeFrame next;
    SuspensionManager::RegisterFrame(&next, QStringLiteral("AppFrame"));
    ASSERT_FALSE(Restore());
    EXPECT_EQ(next.history, QStringLiteral("after"));
    EXPECT_EQ(SuspensionManager::SessionStateForFrame(&next)->value(QStringLiteral("Page-0")), QVariant(7));
}
