/*
 * Checks a fake HTTP transport that answers from scripted replies instead of a network. Send only
 * queues a completion on the shared ManualScheduler, and RunPending delivers what is queued, so
 * the test decides when results arrive.
 */
#include <gtest/gtest.h>

#include "support/FakeHttpTransport.h"
#include "support/ManualScheduler.h"

namespace rewinda::testing {
namespace {

using namespace Qt::StringLiterals;
using platform::net::HttpFailureKind;
using platform::net::HttpRequest;
using platform::net::HttpResult;

HttpRequest Get(const char* url) {
    HttpRequest request;
    request.url = QUrl(QString::fromLatin1(url));
    return request;
}

TEST(FakeHttpTransportTest, ServesScriptsInOrderThroughTheDispatcher) {
    auto scheduler = std::make_shared<ManualScheduler>();
    FakeHttpTransport transport(scheduler);
    // The list is used up in order: the first request gets the 503, the second gets "fine".
    transport.Script(QUrl(u"https://host/a"_s), {FakeReply::Status(503, "busy"), FakeReply::Ok("fine")});
    transport.ScriptPattern(QRegularExpression(u"/items/\\d+$"_s),
                            {FakeReply::Fail(HttpFailureKind::Timeout)});

    std::vector<HttpResult> results;
    auto record = [&](HttpResult result) { results.push_back(std::move(result)); };
    // Results are stored in the order of completion, so results[i] belongs to the i-th URL only
    // because completions run in the order of sending.
    for (const char* url : {"https://host/a", "https://host/a", "https://host/a", "https://host/items/7",
                            "https://host/other", "ftp://host/a"}) {
        transport.Send(Get(url), record);
    }

    EXPECT_TRUE(results.empty());  // nothing runs inside Send
    // The refused ftp request counts as well: its failure takes the same path through the
    // scheduler as a reply.
    EXPECT_EQ(transport.PendingCompletions(), 6);
    scheduler->RunPending();
    ASSERT_EQ(results.size(), 6u);
    EXPECT_EQ(transport.PendingCompletions(), 0);

    EXPECT_EQ(results[0].failure->status, 503);
    EXPECT_EQ(results[0].failure->body, "busy");
    EXPECT_EQ(results[0].failure->url, QUrl(u"https://host/a"_s));
    EXPECT_EQ(results[1].response.body, "fine");
    EXPECT_EQ(results[2].response.body, "fine");  // the last reply repeats
    EXPECT_EQ(results[3].failure->kind, HttpFailureKind::Timeout);
    EXPECT_EQ(results[4].failure->status, 404);  // unscripted
    EXPECT_EQ(results[5].failure->kind, HttpFailureKind::CannotCreate);

    EXPECT_EQ(transport.Requests().size(), 5u);  // the refused request was never sent
    EXPECT_EQ(transport.RequestsTo(QUrl(u"https://host/a"_s)).size(), 3u);
}

TEST(FakeHttpTransportTest, RunsAWorkerStepRightBeforeItsCompletion) {
    auto scheduler = std::make_shared<ManualScheduler>();
    FakeHttpTransport transport(scheduler);
    transport.Script(QUrl(u"https://host/a"_s), {FakeReply::Ok("raw")});
    std::vector<QByteArray> seen;
    // The step edits the result in place through its reference, and the completion then receives
    // that edited result: "raw" goes in, "decoded" comes out. Neither runs before RunPending.
    transport.SendWithWorkerStep(
        Get("https://host/a"), [&](HttpResult& result) { result.response.body = "decoded"; },
        [&](HttpResult result) { seen.push_back(result.response.body); });
    EXPECT_TRUE(seen.empty());
    scheduler->RunPending();
    EXPECT_EQ(seen, std::vector<QByteArray>{"decoded"});
}

}  // namespace
}  // namespace rewinda::testing
