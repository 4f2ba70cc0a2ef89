/*
 * Covers the start-up path from reading the configuration, through an optional sign-in on the
 * console, to the PlatformInitialisedEvent, and also service binding, the orientation stack and
 * the file log. The scripted services hold on to their callbacks, so a test decides when a stage
 * ends and can look at the state in between. Initialiser, IoC and AppOrientationStack are used
 * through static methods and keep their state between tests, so they are reset around the tests
 * that use them.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "data/cms/config/DeploymentSettings.h"
#include "data/cms/config/IUwpApplicationConfigurationDataProvider.h"
#include "data/foundation/DeviceFamily.h"
#include "data/foundation/IoC.h"
#include "data/foundation/net/NetworkCallbacks.h"
#include "data/gateway/ISignInService.h"
#include "platform/logging/LogFile.h"
#include "shell/messages/LifecycleMessages.h"
#include "shell/startup/AppOrientationStack.h"
#include "shell/startup/FileLogRedirector.h"
#include "shell/startup/Initialiser.h"
#include "support/MessengerRecorder.h"
#include "support/StubDeployment.h"

using namespace rewinda::shell;
using rewinda::data::IoC;

namespace {

// Answers nothing by itself: the test runs success or failure when it wants the read to end.
// Another GetConfiguration call replaces both steps, so the latest caller is the one that can be
// answered.
class ScriptedConfiguration final : public rewinda::data::IUwpApplicationConfigurationDataProvider {
public:
    std::function<void()> success;
    rewinda::data::ErrorCallback failure;
    int calls = 0;
    void GetConfiguration(std::function<void()> callback, rewinda::data::ErrorCallback onError) override {
        ++calls;
        success = std::move(callback);
        failure = std::move(onError);
    }
};

// Records sign-ins by refresh token and leaves them open until the test runs succeed or refuse.
// The overload with two strings does nothing, so a start-up that went that way would not finish.
class ScriptedSignIn final : public rewinda::data::ISignInService {
public:
    // Refresh tokens in the order they were offered; an empty list shows that no token sign-in was
    // tried.
    QStringList tokens;
    rewinda::data::UserTokenCallback succeed;
    rewinda::data::AuthenticationErrorCallback refuse;
    bool IsSignedIn() const override { return false; }
    std::shared_ptr<rewinda::data::UserToken> UserToken() const override { return {}; }
    void SignIn(const QString&, const QString&, rewinda::data::UserTokenCallback,
                rewinda::data::AuthenticationErrorCallback) override {}
    void SignIn(const QString& refreshToken, rewinda::data::UserTokenCallback callback,
                rewinda::data::AuthenticationErrorCallback errorCallback) override {
        tokens.append(refreshToken);
        succeed = std::move(callback);
        refuse = std::move(errorCallback);
    }
    void SignOut(std::function<void()>, rewinda::data::ErrorCallback) override {}
};

struct StartupFixture : ::testing::Test {
    std::shared_ptr<ScriptedConfiguration> configuration = std::make_shared<ScriptedConfiguration>();
    std::shared_ptr<ScriptedSignIn> signIn = std::make_shared<ScriptedSignIn>();
    rewinda::testing::MessengerRecorder recorder;
    // Read while the fixture is being built, before Console can override the family, so that
    // TearDown can put the detected value back.
    QString family = rewinda::data::DeviceFamily::Current()->Identifier();

    void SetUp() override {
        rewinda::data::DeploymentSettings::Install(std::make_shared<const rewinda::data::DeploymentSettings>(
            rewinda::data::DeploymentSettings::FromJson(rewinda::testing::StubDeploymentJson(),
                                                        QStringLiteral("stub"))));
        // Cleared before registering, so that bindings left by an earlier test cannot be resolved
        // here.
        IoC::Clear();
        IoC::Register<rewinda::data::IUwpApplicationConfigurationDataProvider>(configuration);
        IoC::Register<rewinda::data::ISignInService>(signIn);
        Initialiser::Reset();
        // Must come before InitPlatform runs, since the recorder counts events from this point on.
        recorder.Record<PlatformInitialisedEvent>();
    }
    void TearDown() override {
        rewinda::data::DeviceFamily::Current()->OverrideDetectedDeviceFamily(family);
        // Takes away the token function set by Console. Left in place together with the family
        // override, it would make a later test start as a console with a remembered token.
        Initialiser::SetRememberedRefreshToken({});
        Initialiser::Reset();
        IoC::Clear();
    }
    // Makes start-up see a console with a remembered token, so it must be called before the
    // initialiser runs. The token is captured by value because the function is called after this
    // method has returned.
    void Console(const QString& token) {
        rewinda::data::DeviceFamily::Current()->OverrideDetectedDeviceFamily(QStringLiteral("Windows.Xbox"));
        Initialiser::SetRememberedRefreshToken([token] { return token; });
    }
};

}  // namespace

TEST_F(StartupFixture, ConfigurationReadPublishesAUsableApplication) {
    Initialiser::InitPlatform();
    ASSERT_EQ(configuration->calls, 1);
    // The answer has three states: no value while the configuration is being read, then true or
    // false once the read has ended.
    EXPECT_FALSE(Initialiser::ApplicationCanBeUsed().has_value());
    configuration->success();
    EXPECT_TRUE(Initialiser::HasDeterminedApiVersion());
    EXPECT_EQ(Initialiser::ApplicationCanBeUsed(), std::optional<bool>(true));
    ASSERT_EQ(recorder.Count<PlatformInitialisedEvent>(), 1);
    EXPECT_TRUE(recorder.Last<PlatformInitialisedEvent>()->HasDeterminedApiVersion());
    EXPECT_TRUE(recorder.Last<PlatformInitialisedEvent>()->ApplicationCanBeUsed());
    EXPECT_TRUE(signIn->tokens.isEmpty());
}

TEST_F(StartupFixture, ConfigurationFailurePublishesNoVersionAndUnusable) {
    Initialiser::InitPlatform();
    configuration->failure(rewinda::data::MakeError<rewinda::data::WebException>());
    EXPECT_FALSE(Initialiser::HasDeterminedApiVersion());
    EXPECT_EQ(Initialiser::ApplicationCanBeUsed(), std::optional<bool>(false));
    // A failed read publishes the event as well, so those waiting for it are told that the
    // application cannot be used instead of waiting on.
    ASSERT_EQ(recorder.Count<PlatformInitialisedEvent>(), 1);
    EXPECT_FALSE(recorder.Last<PlatformInitialisedEvent>()->HasDeterminedApiVersion());
    EXPECT_FALSE(recorder.Last<PlatformInitialisedEvent>()->ApplicationCanBeUsed());
}

TEST_F(StartupFixture, TheConsoleSignsInWithTheRememberedTokenBeforePublishing) {
    Console(QStringLiteral("refresh-1"));
    Initialiser::InitPlatform();
    configuration->success();
    EXPECT_EQ(signIn->tokens, QStringList{QStringLiteral("refresh-1")});
    // The configuration is there, but the event is held back while the sign-in is open.
    EXPECT_EQ(recorder.Count<PlatformInitialisedEvent>(), 0);
    signIn->refuse(std::make_shared<rewinda::data::AuthenticationError>());
    ASSERT_EQ(recorder.Count<PlatformInitialisedEvent>(), 1);
    // A refused sign-in ends the wait without making the application unusable; that depends on the
    // configuration, which was read.
    EXPECT_TRUE(recorder.Last<PlatformInitialisedEvent>()->ApplicationCanBeUsed());
}

TEST_F(StartupFixture, TheConsoleWithoutATokenDoesNotSignIn) {
    // Null, empty and blank tokens all count as no token. The completion must still run, and
    // before TryAutoSignIn returns, or start-up would stop at this stage.
    for (const QString& token : {QString(), QStringLiteral(""), QStringLiteral("  \t")}) {
        Console(token);
        bool completed = false;
        Initialiser::TryAutoSignIn([&] { completed = true; });
        EXPECT_TRUE(completed);
    }
    EXPECT_TRUE(signIn->tokens.isEmpty());
}

TEST_F(StartupFixture, InitServiceStartsAndBindsTheVeryObject) {
    struct Repository : rewinda::data::IAppService {
        int starts = 0;
        void StartService() override { ++starts; }
        void StopService() override {}
    };
    struct IRepository {
        virtual ~IRepository() = default;
    };
    // The interface and the service do not know each other; they meet only in this type, so
    // InitService needs both type arguments to bind one and start the other.
    struct Both : IRepository, Repository {};
    IoC::Register<Both>(std::make_shared<Both>());
    auto started = IoC::Get<Both>();
    Initialiser::InitService<IRepository, Both>();
    // Nothing guards against a repeated call: the same object is started again, which gives the
    // two starts expected below.
    Initialiser::InitService<IRepository, Both>();
    EXPECT_EQ(started->starts, 2);
    // Proves that the interface resolves to the registered object and not to a copy. The cast
    // yields the address of the IRepository part, so that like is compared with like.
    EXPECT_EQ(IoC::Get<IRepository>().get(), static_cast<IRepository*>(started.get()));
}

TEST(AppOrientationStackTest, TheBottomEntryStaysAndEveryChangeIsApplied) {
    std::vector<DisplayOrientations> applied;
    AppOrientationStack::Reset();
    // Set before Initialise, because Initialise already applies the base orientation and that call
    // is the first entry in the list.
    AppOrientationStack::SetApply([&](DisplayOrientations o) { applied.push_back(o); });
    AppOrientationStack::Initialise();
    const auto base = AppOrientationStack::Default();
    const auto landscape = DisplayOrientations(5);
    AppOrientationStack::Push(landscape);
    EXPECT_EQ(AppOrientationStack::Current(), landscape);
    AppOrientationStack::Reapply();
    EXPECT_EQ(AppOrientationStack::OrientationStack().size(), 2u);
    AppOrientationStack::Pop();
    // Only the bottom entry is left by now. It is not removed, yet it is applied once more.
    AppOrientationStack::Pop();
    EXPECT_EQ(AppOrientationStack::OrientationStack(), std::vector<DisplayOrientations>{base});
    // In order: Initialise applies base, Push and Reapply apply landscape, and the two Pops apply
    // base, which makes five calls for a stack that was never deeper than two.
    EXPECT_EQ(applied, (std::vector<DisplayOrientations>{base, landscape, landscape, base, base}));
    // The function refers to the local list, so it must be dropped before the test returns.
    AppOrientationStack::SetApply({});
    AppOrientationStack::Reset();
}

TEST(FileLogRedirectorTest, WritesInformationAndErrorEntries) {
    // Declared first and so destroyed last, after the objects that work with files in this
    // directory.
    QTemporaryDir dir;
    auto file = std::make_shared<rewinda::platform::logging::LogFile>(dir.path());
    FileLogRedirector redirector(file);
    redirector.Log(QStringLiteral("Loaded {0} of {1}"), {3, 7});
    // A template with an unclosed brace cannot be formatted; the entry must still be written, with
    // its text unchanged.
    redirector.Log(QStringLiteral("Broken {"), {1});
    redirector.Log(rewinda::data::MakeError<rewinda::data::IOException>(QStringLiteral("disk full")));
    // Entries may still be buffered, so they are pushed to disk before the file is read back.
    file->Flush();
    // The log file picks its own name, so the test finds it by listing the directory.
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    QFile log(dir.filePath(files.first()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("|INFO|"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("|FileLogRedirector|Loaded 3 of 7")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("|Broken {")));
    EXPECT_TRUE(lines[2].contains(QStringLiteral("|ERROR|")));
    EXPECT_TRUE(lines[2].contains(QStringLiteral("|Exception --> IOException: disk full")))
        << lines[2].toStdString();
}
