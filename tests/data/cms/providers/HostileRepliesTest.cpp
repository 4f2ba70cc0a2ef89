/*
 * Gives the genre and search providers replies that are malformed, foreign or very large, and a
 * callback that throws, then checks which callback ran. The fixture's transport supplies the
 * reply, the outcome comes after the call has returned, and the test pumps the event loop until a
 * callback has filled an optional. The announcement count keeps growing within a test, so the
 * first test compares it before and after a call.
 */
#include <gtest/gtest.h>

#include "ProviderTest.h"
#include "data/cms/feeds/VelmoraServiceUriHelper.h"
#include "data/cms/providers/CmsGenreDataProvider.h"
#include "data/cms/providers/CmsSearchDataProvider.h"

namespace rewinda::testing {
namespace {

using namespace data;

class HostileRepliesTest : public ProviderTest {};

// Replies that are not a catalogue feed end in the failure callback and one announcement, never in a
// crash or an empty list reported as success.
TEST_F(HostileRepliesTest, NonFeedRepliesFail) {
    const QByteArray huge(4 * 1024 * 1024, 'x');
    // The first body is cut at 90 bytes, still inside the start tag of the root, so no entry is
    // reached. The third has the right element names but lacks the Atom namespace. The last leaves
    // its link and feed unclosed, so it is malformed whatever its size.
    const struct {
        const char* what;
        QByteArray body;
    } cases[] = {
        {"truncated", FeedText("<entry><title>One</title></entry>").left(90)},
        {"wrong root", QByteArrayLiteral("<html><body>Service unavailable</body></html>")},
        {"feed outside Atom", QByteArrayLiteral("<feed><entry><title>x</title></entry></feed>")},
        {"empty body", QByteArray()},
        {"not XML", QByteArrayLiteral("{\"error\": true}")},
        {"huge attribute",
         "<feed xmlns=\"http://www.w3.org/2005/Atom\"><entry><title>x</title><link title=\"" + huge +
             "\"></entry>"},
    };
    CmsGenreDataProvider provider(maker, uriEncoder);
    for (const auto& c : cases) {
        transport->Script(VelmoraServiceUriHelper::GenresUri(), {FakeReply::Ok(c.body)});
        const std::size_t before = Announcements();
        std::optional<Error> failure;
        bool succeeded = false;
        provider.GetAll([&](const GenreList&) { succeeded = true; }, [&](const Error& e) { failure = e; });
        ASSERT_TRUE(Arrives(failure)) << c.what;
        EXPECT_FALSE(succeeded) << c.what;
        EXPECT_EQ(Announcements(), before + 1) << c.what;
    }
}

TEST_F(HostileRepliesTest, HugeValuesInAValidFeedAreRead) {
    const QByteArray huge(1024 * 1024, 'y');
    CmsSearchDataProvider provider(maker, uriEncoder);
    // Answers the search without the test having to spell out the address built from the query.
    transport->SetUnscripted(FakeReply::Ok(
        FeedText("<entry><title>" + huge + "</title><link title=\"Rewinda\" href=\"https://x.example/" +
                 huge + "\"/></entry>")));
    std::optional<ContentList> results;
    provider.GetSearchResults(QStringLiteral("y"), [&](const ContentList& r) { results = r; }, {});
    ASSERT_TRUE(Arrives(results));
    ASSERT_EQ(results->size(), 1);
    EXPECT_EQ(results->front()->Name().size(), huge.size());
}

TEST_F(HostileRepliesTest, AFailingCallerCallbackIsNotAFailureOfTheRead) {
    CmsSearchDataProvider provider(maker, uriEncoder);
    transport->SetUnscripted(FakeReply::Ok(FeedText({})));
    bool called = false;
    bool failed = false;
    provider.GetSearchResults(
        QStringLiteral("z"),
        [&](const ContentList&) {
            called = true;
            throw InvalidOperationException();
        },
        [&](const Error&) { failed = true; });
    ASSERT_TRUE(PumpUntil([&] { return called; }));
    // A wrongly reported failure or a repeated request would come after the throw, so the loop
    // runs on briefly before both are ruled out.
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_FALSE(failed);
    EXPECT_EQ(transport->Requests().size(), 1u);
}

}  // namespace
}  // namespace rewinda::testing
