// Replies are decoded, parsed and read off the UI thread; callbacks still run on the UI thread, in the
// order the replies came, with records that belong to the UI thread.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QThread>

#include <atomic>

#include "data/foundation/IDateTimeService.h"
#include "data/foundation/IoC.h"
#include "data/foundation/ReadContext.h"
#include "data/foundation/UiThreadHandOver.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/net/VelmoraJsonRequestMaker.h"
#include "data/foundation/net/VelmoraNetworkRequestMaker.h"
#include "data/foundation/net/WebExceptionRetryPolicy.h"
#include "platform/mvvm/Messenger.h"
#include "support/EventLoop.h"
#include "support/FakeHttpTransport.h"

namespace rewinda::data {
namespace {

using testing::FakeHttpTransport;
using testing::FakeReply;
using testing::PumpUntil;

// Qt ties the application object to the thread that created it, which makes it a fixed reference
// for the thread checks below.
QThread* UiThread() {
    return QCoreApplication::instance()->thread();
}

// Clock that stands at one instant and checks its caller's thread. Now and UtcNow go through
// ServerNow, so they are held to the same check.
class StillServerClock final : public IDateTimeService {
public:
    DateTime Now() const override { return ServerNow(); }
    DateTime UtcNow() const override { return ServerNow(); }
    DateTime ServerNow() const override {
        EXPECT_EQ(QThread::currentThread(), UiThread()) << "the server clock is the UI thread's";
        return DateTime(2020, 5, 1, 8, 0, 0, 0, DateTimeKind::Utc);
    }
    void UpdateServerTimeAsync(std::function<void()> completed) override { completed(); }
};

class ReplyReadingTest : public ::testing::Test {
protected:
    // Registrations are reached through static calls and outlive a fixture, so they are cleared
    // before and after a test. The clock has to be registered before a request is made.
    void SetUp() override {
        IoC::Clear();
        IoC::Register<IDateTimeService>(std::make_shared<StillServerClock>());
    }
    void TearDown() override { IoC::Clear(); }

    // Titles count from 0, so Feed(3) holds "Episode 0" to "Episode 2". That is why a test below
    // expects the last of three records to be "Episode 2".
    static QByteArray Feed(int entries) {
        QByteArray feed = "<feed xmlns=\"http://www.w3.org/2005/Atom\">";
        for (int i = 0; i < entries; ++i) {
            feed += "<entry><title>Episode " + QByteArray::number(i) + "</title></entry>";
        }
        return feed + "</feed>";
    }

    std::shared_ptr<platform::mvvm::Messenger> messenger = std::make_shared<platform::mvvm::Messenger>();
    std::shared_ptr<FakeHttpTransport> transport = std::make_shared<FakeHttpTransport>();
    std::shared_ptr<platform::system::QtDispatcher> dispatcher =
        std::make_shared<platform::system::QtDispatcher>();
    // Members are initialised in order of declaration, so the maker has to stay below the three
    // objects it is built from.
    VelmoraNetworkRequestMaker maker{transport, dispatcher, messenger};
};

TEST_F(ReplyReadingTest, RecordsAreReadOffTheUiThreadAndArriveOnItBelongingToIt) {
    const QUrl url(QStringLiteral("http://cms.test/feed.atom"));
    transport->Script(url, {FakeReply::Ok(Feed(3))});
    // Written on the reading thread and loaded on the test's thread, hence atomic. The plain time
    // below it is looked at after the delivery has been seen.
    std::atomic<QThread*> readOn = nullptr;
    DateTime serverNowSeen;
    // The optional tells "not delivered yet" from a delivered but empty list.
    std::optional<QList<std::shared_ptr<EpisodeModel>>> delivered;
    QThread* deliveredOn = nullptr;
    maker.FetchAndReadXmlUrl(
        url,
        [&](const XmlDocument& document) -> std::any {
            readOn = QThread::currentThread();
            // The reader takes the time from ReadContext because it runs off the UI thread. Asking
            // the registered clock here would trip that clock's thread check.
            serverNowSeen = ReadContext::ServerNow();
            QList<std::shared_ptr<EpisodeModel>> episodes;
            for (XmlElement entry = document.documentElement().firstChildElement(); !entry.isNull();
                 entry = entry.nextSiblingElement()) {
                auto episode = std::make_shared<EpisodeModel>();
                episode->SetName(entry.firstChildElement(u"title").text());
                episodes.append(episode);
            }
            // A QObject belongs to the thread that created it, and Qt lets it be moved away just
            // from that thread. The hand-over therefore happens here, before the list leaves the
            // reader.
            ui_thread::HandOver(episodes);
            return episodes;
        },
        [&](std::any& records, const Error& error) {
            EXPECT_FALSE(error);
            deliveredOn = QThread::currentThread();
            // The cast must name exactly the type the reader returned; another list or pointer
            // type would throw std::bad_any_cast.
            delivered = std::any_cast<QList<std::shared_ptr<EpisodeModel>>>(records);
        },
        true, {}, {});
    ASSERT_TRUE(PumpUntil([&] { return delivered.has_value(); }));
    EXPECT_NE(readOn.load(), UiThread());
    EXPECT_EQ(deliveredOn, UiThread());
    EXPECT_EQ(serverNowSeen, DateTime(2020, 5, 1, 8, 0, 0, 0, DateTimeKind::Utc));
    // Asserted rather than expected, because back() below needs a list that is not empty.
    ASSERT_EQ(delivered->size(), 3);
    for (const auto& episode : *delivered) {
        EXPECT_EQ(episode->thread(), UiThread());
    }
    EXPECT_EQ(delivered->back()->Name(), QStringLiteral("Episode 2"));
}

TEST_F(ReplyReadingTest, CallbacksKeepTheOrderOfTheReplies) {
    // A long feed first: were it read on a pool, the short replies behind it would overtake it.
    const QUrl big(QStringLiteral("http://cms.test/big.atom"));
    const QUrl small(QStringLiteral("http://cms.test/small.atom"));
    const QUrl broken(QStringLiteral("http://cms.test/broken.atom"));
    const QUrl text(QStringLiteral("http://cms.test/text"));
    const QUrl put(QStringLiteral("http://cms.test/put"));
    transport->Script(big, {FakeReply::Ok(Feed(20000))});
    transport->Script(small, {FakeReply::Ok(Feed(1))});
    // The element is not closed, so parsing fails. The failure callback must then take this
    // reply's place in the order, third of five, and not run ahead of the big feed.
    transport->Script(broken, {FakeReply::Ok("<feed>")});
    transport->Script(text, {FakeReply::Ok("plain")});
    transport->Script(put, {FakeReply::Ok({})});
    std::vector<std::string> order;
    // Shared by the five requests: it checks the thread and notes the arrival in one list, so
    // results, failures and completions can be compared as a single sequence.
    const auto record = [&](const char* what) {
        EXPECT_EQ(QThread::currentThread(), UiThread());
        order.emplace_back(what);
    };
    maker.FetchXmlUrl(
        big, [&](const XmlDocument&) { record("big"); }, false);
    maker.FetchXmlUrl(
        small, [&](const XmlDocument&) { record("small"); }, false);
    maker.FetchXmlUrl(
        broken, [&](const XmlDocument&) { record("broken parsed"); }, false, {},
        [&](const Error& error) {
            EXPECT_NE(ErrorAs<XmlException>(error), nullptr);
            record("broken failed");
        });
    // A wrongly decoded body is still recorded, under another name, so it shows up in the
    // comparison at the end instead of as a timeout.
    maker.FetchStringUrl(
        text, [&](const QString& body) { record(body == u"plain" ? "text" : "wrong text"); }, false);
    maker.PutDataToUrl(
        put, [&] { record("put"); }, {}, false);
    // The limit is generous because 20000 entries must be read before the four replies behind them
    // can be delivered.
    ASSERT_TRUE(PumpUntil([&] { return order.size() == 5; }, std::chrono::seconds(20)));
    EXPECT_EQ(order, (std::vector<std::string>{"big", "small", "broken failed", "text", "put"}));
}

TEST_F(ReplyReadingTest, JsonRepliesAreDecodedOffTheUiThreadInOrder) {
    VelmoraJsonRequestMaker json(std::make_shared<WebExceptionRetryPolicy>(), transport, dispatcher,
                                 messenger);
    QByteArray large = "{\"items\":[";
    // Builds {"items":["0","1",...,"49999"]}. The comma goes before each item but the first, and
    // the last item is the value the table expects.
    for (int i = 0; i < 50000; ++i) {
        large += (i ? ",\"" : "\"") + QByteArray::number(i) + "\"";
    }
    large += "]}";
    struct Case {
        const char* name;
        QByteArray body;
        QString expected;  // the value of "a", or of the last item
    };
    // The UTF-16 body needs its length spelled out, since a plain literal would end at the first
    // zero byte: 2 bytes of mark plus 9 characters of 2 bytes make 20. In the last row the stray
    // byte 0xFF becomes U+FFFD and the reply still counts as valid JSON.
    const Case cases[] = {
        {"large", large, QStringLiteral("49999")},
        {"plain", "{\"a\":\"caf\xc3\xa9\"}", QStringLiteral("caf\u00e9")},
        {"utf-8 mark", "\xef\xbb\xbf{\"a\":\"b\"}", QStringLiteral("b")},
        {"utf-16 mark", QByteArray("\xff\xfe{\0\"\0a\0\"\0:\0\"\0z\0\"\0}\0", 20), QStringLiteral("z")},
        {"not utf-8", "{\"a\":\"x\xff\"}", QStringLiteral("x\ufffd")},
    };
    std::vector<std::string> order;
    // The callbacks run after the loop has ended. Capturing c by reference works because it names
    // an element of the array, which outlives the wait below.
    for (const Case& c : cases) {
        const QUrl url(QStringLiteral("http://gw.test/") + QString::fromLatin1(c.name).replace(u' ', u'-'));
        transport->Script(url, {FakeReply::Ok(c.body)});
        json.FetchJsonUrl(
            url,
            [&order, &c](const QJsonObject& object) {
                EXPECT_EQ(QThread::currentThread(), UiThread());
                // The large body has "items" and the others have "a", so one callback serves both
                // shapes.
                const QString value = object.contains(u"items") ? object[u"items"].toArray().last().toString()
                                                                : object[u"a"].toString();
                EXPECT_EQ(value, c.expected) << c.name;
                order.emplace_back(c.name);
            },
            false);
    }
    ASSERT_TRUE(PumpUntil([&] { return order.size() == std::size(cases); }, std::chrono::seconds(20)));
    // The large reply was requested first and must be delivered first, although the short ones
    // behind it take far less decoding.
    EXPECT_EQ(order, (std::vector<std::string>{"large", "plain", "utf-8 mark", "utf-16 mark", "not utf-8"}));
}

TEST_F(ReplyReadingTest, AReadThatThrowsReachesTheOutcomeAsItsError) {
    const QUrl url(QStringLiteral("http://cms.test/feed.atom"));
    transport->Script(url, {FakeReply::Ok(Feed(1))});
    // An empty optional means the outcome has not run, while a stored null error would mean it ran
    // and reported success. The wait needs that difference.
    std::optional<Error> seen;
    maker.FetchAndReadXmlUrl(
        url, [](const XmlDocument&) -> std::any { throw FormatException(QStringLiteral("unreadable")); },
        [&](std::any& records, const Error& error) {
            // Nothing was returned by the reader, so the outcome gets an empty std::any and has to
            // look at the error before casting.
            EXPECT_FALSE(records.has_value());
            seen = error;
        },
        true, {}, {});
    ASSERT_TRUE(PumpUntil([&] { return seen.has_value(); }));
    // The exception keeps its type on the way between threads, and the message is checked next; a
    // reader's own error is not replaced by a general one.
    ASSERT_NE(ErrorAs<FormatException>(*seen), nullptr);
    EXPECT_EQ((*seen)->Message(), QStringLiteral("unreadable"));
}

}  // namespace
}  // namespace rewinda::data
