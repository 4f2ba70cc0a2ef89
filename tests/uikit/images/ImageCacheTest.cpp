/*
 * Tests the image cache against a scripted transport, so no request leaves the process. Replies
 * arrive while the event loop is pumped, which separates an answer from the transport, given
 * later, from one out of the cache, given within the call. Requests are counted to show what was
 * fetched and what was not.
 */
#include <gtest/gtest.h>

#include <QBuffer>

#include "support/EventLoop.h"
#include "support/FakeHttpTransport.h"
#include "uikit/images/ImageCache.h"

namespace rewinda::testing {
namespace {

// Encodes a real PNG, so the cache has to decode it as it would a downloaded one.
QByteArray Png(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QUrl Url(int n) {
    return QUrl(QStringLiteral("http://127.0.0.1/images/360x200/tile-%1.png").arg(n));
}

TEST(ImageCacheTest, SharesOneRequestAndAnswersLaterFromTheCache) {
    auto transport = std::make_shared<FakeHttpTransport>();
    transport->Script(Url(1), {FakeReply::Ok(Png({40, 20}))});
    auto cache = std::make_shared<uikit::ImageCache>(transport);
    QList<QImage> answers;
    cache->Load(Url(1), [&](const QImage& image) { answers.append(image); });
    // The second load joins the request still under way, so one scripted reply answers both.
    cache->Load(Url(1), [&](const QImage& image) { answers.append(image); });
    EXPECT_TRUE(answers.isEmpty());
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[0].size(), QSize(40, 20));
    EXPECT_EQ(transport->Requests().size(), 1u);
    EXPECT_FALSE(cache->Cached(Url(1)).isNull());
    cache->Load(Url(1), [&](const QImage& image) { answers.append(image); });
    // No pumping here: a cached image is answered before Load returns.
    EXPECT_EQ(answers.size(), 3);
    EXPECT_EQ(transport->Requests().size(), 1u);
}

TEST(ImageCacheTest, DecodesLargeMastersAtTileSize) {
    auto transport = std::make_shared<FakeHttpTransport>();
    transport->Script(Url(1), {FakeReply::Ok(Png({1920, 1080}))});
    auto cache = std::make_shared<uikit::ImageCache>(transport);
    QImage answer;
    cache->Load(Url(1), [&](const QImage& image) { answer = image; });
    ASSERT_TRUE(PumpUntil([&] { return !answer.isNull(); }));
    EXPECT_EQ(answer.size(), uikit::ImageCache::kMaximumSize);
}

TEST(ImageCacheTest, KeepsWithinItsBoundLeastRecentlyUsedFirst) {
    auto transport = std::make_shared<FakeHttpTransport>();
    const QByteArray png = Png({100, 100});  // 40 000 bytes decoded
    for (int n = 1; n <= 3; ++n) {
        transport->Script(Url(n), {FakeReply::Ok(png)});
    }
    // Two images take 80 000 of the 100 000 bytes; a third would make 120 000, so one has to go.
    auto cache = std::make_shared<uikit::ImageCache>(transport, 100'000);
    int answered = 0;
    for (int n = 1; n <= 2; ++n) {
        cache->Load(Url(n), [&](const QImage&) { ++answered; });
    }
    ASSERT_TRUE(PumpUntil([&] { return answered == 2; }));
    // Looking image 1 up counts as using it, which leaves image 2 as the one to drop.
    EXPECT_FALSE(cache->Cached(Url(1)).isNull());  // now the most recently used
    cache->Load(Url(3), [&](const QImage&) { ++answered; });
    ASSERT_TRUE(PumpUntil([&] { return answered == 3; }));
    EXPECT_LE(cache->SizeBytes(), cache->CapacityBytes());
    EXPECT_EQ(cache->Count(), 2);
    EXPECT_FALSE(cache->Cached(Url(1)).isNull());
    EXPECT_TRUE(cache->Cached(Url(2)).isNull());
}

TEST(ImageCacheTest, AMissingOrUnreadableImageAnswersNullAndIsTriedAgain) {
    auto transport = std::make_shared<FakeHttpTransport>();
    // Replies are given in order: first a 404, then a successful reply whose bytes do not decode.
    // Neither result is kept, so the second load sends a second request.
    transport->Script(Url(1), {FakeReply::Status(404), FakeReply::Ok(QByteArray("not an image"))});
    auto cache = std::make_shared<uikit::ImageCache>(transport);
    int answered = 0;
    bool allNull = true;
    const auto load = [&] {
        cache->Load(Url(1), [&](const QImage& image) {
            ++answered;
            allNull = allNull && image.isNull();
        });
    };
    load();
    ASSERT_TRUE(PumpUntil([&] { return answered == 1; }));
    load();
    ASSERT_TRUE(PumpUntil([&] { return answered == 2; }));
    EXPECT_TRUE(allNull);
    EXPECT_EQ(transport->Requests().size(), 2u);
    // Nothing but http and https is fetched.
    cache->Load(QUrl(QStringLiteral("file:///etc/passwd")), [&](const QImage& image) {
        ++answered;
        allNull = allNull && image.isNull();
    });
    // The refusal comes within the call, with a null image and without a third request.
    EXPECT_EQ(answered, 3);
    EXPECT_EQ(transport->Requests().size(), 2u);
}

}  // namespace
}  // namespace rewinda::testing
