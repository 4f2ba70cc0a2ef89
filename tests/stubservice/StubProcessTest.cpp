/*
 * Runs the stub as a separate process and checks its life from outside: two instances with their
 * own ports and request logs, a stop that ends just one of them, the address it listens on, and
 * its exit codes for bad arguments. The first two tests go through StubService, while the last
 * starts the binary directly with QProcess, because it needs full control of the command line.
 */
#include "support/StubService.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QProcess>

namespace rewinda::testing {
namespace {

using namespace Qt::StringLiterals;

TEST(StubProcessTest, TwoStubsRunSideBySideAndKeepTheirOwnState) {
    StubService first;
    StubService second;
    QString error;
    ASSERT_TRUE(first.Start(&error)) << error.toStdString();
    ASSERT_TRUE(second.Start(&error)) << error.toStdString();
    ASSERT_NE(first.Port(), second.Port());

    httplib::Client client("127.0.0.1", first.Port());
    ASSERT_TRUE(client.Get("/currentTime.json"));
    // Exactly 1 also means that nothing sent while the stub was starting may show up in the log.
    EXPECT_EQ(first.Requests().size(), 1);
    EXPECT_TRUE(second.Requests().isEmpty());
    EXPECT_TRUE(first.Output().contains(u"GET /currentTime.json -> 200"_s)) << first.Output().toStdString();

    EXPECT_TRUE(first.Stop()) << "SIGTERM ends the stub with status 0";
    // Port() is read after Stop here, so it has to keep the old number for this check to reach the
    // right port.
    EXPECT_FALSE(httplib::Client("127.0.0.1", first.Port()).Get("/_stub/health"));
    EXPECT_TRUE(httplib::Client("127.0.0.1", second.Port()).Get("/_stub/health"));
}

TEST(StubProcessTest, ListensOnLoopbackOnly) {
    StubService stub;
    QString error;
    ASSERT_TRUE(stub.Start(&error)) << error.toStdString();
    EXPECT_EQ(httplib::Client("127.0.0.1", stub.Port()).Get("/_stub/health")->status, 200);
    // "localhost" may resolve to ::1 first; the IPv6 loopback must not answer either.
    httplib::Client v6("::1", stub.Port());
    v6.set_connection_timeout(1, 0);
    EXPECT_FALSE(v6.Get("/_stub/health"));
}

TEST(StubProcessTest, RefusesToStartOnBadArguments) {
    const QString source = qEnvironmentVariable("REWINDA_SOURCE_DIR", QString::fromUtf8(REWINDA_SOURCE_DIR));
    // Options and values alternate, so values sit at odd indexes: 1 is the port and 7 the
    // deployment path. The edits below depend on this order.
    const QStringList good{u"--port"_s,  u"0"_s,    u"--fixtures"_s,   source + u"/stubservice/fixtures"_s,
                           u"--media"_s, u"/tmp"_s, u"--deployment"_s, source + u"/deployment/stub.json"_s};
    struct Case {
        const char* name;
        QStringList arguments;
        int exitCode;
    };
    QStringList missingDeployment = good;
    missingDeployment[7] = source + u"/no-such-deployment.json"_s;
    QStringList badPort = good;
    badPort[1] = u"seventy"_s;
    // A command line that cannot be accepted ends with 2; a well-formed one naming a missing
    // deployment file ends with 1.
    const Case cases[] = {
        {"no arguments", {}, 2},
        {"unknown option", good + QStringList{u"--verbose"_s, u"1"_s}, 2},
        {"port not a number", badPort, 2},
        {"deployment file missing", missingDeployment, 1},
    };
    for (const Case& one : cases) {
        QProcess process;
        process.start(StubService::BinaryPath(), one.arguments);
        // This is false both when the program could not be started and when it is still running
        // after 10 seconds, so the exit code is read only after a real exit.
        ASSERT_TRUE(process.waitForFinished(10000)) << one.name;
        EXPECT_EQ(process.exitCode(), one.exitCode) << one.name;
    }
}

}  // namespace
}  // namespace rewinda::testing
