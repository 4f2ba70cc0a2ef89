/*
 * Drives a credential vault in memory mode on a hand-cranked scheduler and checks which storage
 * mode the vault picks. Store, Read and Remove report through callbacks that run only once
 * RunPending drains the scheduler, so results are checked after that call. The mode test steers
 * the choice through process-wide environment variables, which it changes and then sets again
 * within the test.
 */
#include <gtest/gtest.h>

#include "platform/security/CredentialVault.h"
#include "support/ManualScheduler.h"

namespace rewinda::platform::security {
namespace {

using namespace Qt::StringLiterals;

TEST(CredentialVaultTest, MemoryModeKeepsSecretsPerResourceAndUserAndAnswersLater) {
    auto scheduler = std::make_shared<testing::ManualScheduler>();
    CredentialVault vault(scheduler, CredentialVault::Mode::MemoryOnly);
    int calls = 0;
    vault.Store(u"gateway"_s, u"ann"_s, u"refresh-1"_s, [&](bool ok) { calls += ok; });
    vault.Store(u"gateway"_s, u"bob"_s, u"refresh-2"_s, [&](bool ok) { calls += ok; });
    // "gatewa" + "yann" and "gateway" + "ann" both join to "gatewayann". A key built by plain
    // joining would make these two entries overwrite each other.
    vault.Store(u"gatewa"_s, u"yann"_s, u"other"_s, [&](bool ok) { calls += ok; });
    EXPECT_EQ(calls, 0);  // never inside the call
    scheduler->RunPending();
    EXPECT_EQ(calls, 3);

    std::vector<std::optional<QString>> read;
    auto record = [&](std::optional<QString> secret) { read.push_back(std::move(secret)); };
    vault.Read(u"gateway"_s, u"ann"_s, record);
    vault.Read(u"gateway"_s, u"bob"_s, record);
    vault.Read(u"gateway"_s, u"carl"_s, record);
    bool removed = false;
    // Queued between two reads of the same secret: read[0] must still see it and read[3] must not,
    // so requests take effect in the order they were made.
    vault.Remove(u"gateway"_s, u"ann"_s, [&](bool ok) { removed = ok; });
    vault.Read(u"gateway"_s, u"ann"_s, record);
    vault.Read(u"gatewa"_s, u"yann"_s, record);
    scheduler->RunPending();

    ASSERT_EQ(read.size(), 5u);
    EXPECT_EQ(read[0], u"refresh-1"_s);
    EXPECT_EQ(read[1], u"refresh-2"_s);
    EXPECT_FALSE(read[2].has_value());
    EXPECT_TRUE(removed);
    EXPECT_FALSE(read[3].has_value());
    EXPECT_EQ(read[4], u"other"_s);
}

TEST(CredentialVaultTest, ChoosesMemoryWithoutWaitingWhenNoKeyringAnswers) {
    const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // No socket exists at this path, so connecting to the session bus fails whatever desktop the
    // test runs on.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/rewinda-test-bus");
    EXPECT_FALSE(CredentialVault::KeyringServiceAnswers(std::chrono::milliseconds(500)));
    auto scheduler = std::make_shared<testing::ManualScheduler>();
    EXPECT_EQ(CredentialVault(scheduler).CurrentMode(), CredentialVault::Mode::MemoryOnly);
    qputenv("DBUS_SESSION_BUS_ADDRESS", saved);

    qputenv("REWINDA_CREDENTIALS", "memory");
    EXPECT_EQ(CredentialVault(scheduler).CurrentMode(), CredentialVault::Mode::MemoryOnly);
    qunsetenv("REWINDA_CREDENTIALS");
}

}  // namespace
}  // namespace rewinda::platform::security
