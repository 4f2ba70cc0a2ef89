// A feed nested tens of thousands of levels deep, from the real stub over loopback: it must fail as an
// unreadable reply, at once, without building a tree of it on any thread.
#include <gtest/gtest.h>

#include <QJsonObject>

#include <optional>

#include "CatalogueStubFixture.h"
#include "data/cms/providers/CmsSearchDataProvider.h"
#include "data/foundation/XmlDocument.h"
#include "data/foundation/net/NavigateToErrorMessage.h"

namespace rewinda::testing {
namespace {

using namespace data;

class HostileFeedStubTest : public CatalogueStubFixture {};

TEST_F(HostileFeedStubTest, ADeeplyNestedFeedFailsCleanlyAndTheNextRequestWorks) {
    // About 350 KB, 50,000 levels: the shape that used to hold the window for many seconds.
    const int depth = 50000;
    const QByteArray feed = QByteArray("<feed xmlns=\"http://www.w3.org/2005/Atom\"><entry>") +
                            QByteArray("<x>").repeated(depth) + QByteArray("</x>").repeated(depth) +
                            QByteArray("</entry></feed>");
    ASSERT_TRUE(Stub().AddFault({{QStringLiteral("path"), QStringLiteral("/pmlsd/search/.*")},
                                 {QStringLiteral("status"), 200},
                                 {QStringLiteral("contentType"), QStringLiteral("application/atom+xml")},
                                 {QStringLiteral("body"), QString::fromLatin1(feed)},
                                 {QStringLiteral("count"), 1}}));
    CmsSearchDataProvider provider(maker, uriEncoder);
    std::optional<Error> failure;
    bool delivered = false;
    provider.GetSearchResults(
        QStringLiteral("harbour"), [&](const ContentList&) { delivered = true; },
        [&](const Error& error) { failure = error; });
    // Well inside the wait: a tree of it would have taken far longer to build.
    ASSERT_TRUE(PumpUntil([&] { return failure.has_value(); }, std::chrono::seconds(5)));
    EXPECT_FALSE(delivered);
    const auto* xml = ErrorAs<XmlException>(*failure);
    ASSERT_NE(xml, nullptr) << (*failure)->ToString().toStdString();
    EXPECT_TRUE(xml->Message().contains(QString::number(XmlDocument::MaxDepth)));
    EXPECT_EQ(recorder.Count<NavigateToErrorMessage>(), 1u);
    EXPECT_EQ(Stub().Requests(QStringLiteral("/pmlsd/search/.*")).size(), 1)
        << "an unreadable reply is not resent";

    // The fault was for one request: the same search now reads the catalogue's own answer.
    std::optional<ContentList> results;
    provider.GetSearchResults(
        QStringLiteral("harbour"), [&](const ContentList& r) { results = r; }, [](const Error&) {});
    ASSERT_TRUE(Arrives(results));
    EXPECT_FALSE(results->isEmpty());
}

}  // namespace
}  // namespace rewinda::testing
