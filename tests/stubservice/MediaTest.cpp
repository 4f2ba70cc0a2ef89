/*
 * Fetches media files from the stub over HTTP and checks their content types, playlist text, byte
 * ranges and the paths that must give 404. The fixture looks for one known playlist on disk and
 * skips the test if it is absent. The range test also reads the same file from disk and uses those
 * bytes as the expected answer.
 */
#include "StubFixture.h"

#include <QDir>
#include <QFile>

namespace rewinda::testing {
namespace {

using namespace Qt::StringLiterals;

class MediaTest : public StubFixture {
protected:
    void SetUp() override {
        StubFixture::SetUp();
        // One playlist stands for the whole generated set: when it exists, the tests run and
        // expect the other media too. Skipping in SetUp keeps the test body from running.
        if (!QFile::exists(StubService::DefaultMediaDir() + u"/programmes/prog-02m/master.m3u8"_s)) {
            GTEST_SKIP() << "test media not generated: run ./dev build (stubservice/media/generate.sh)";
        }
    }
};

TEST_F(MediaTest, ServesEveryKindWithItsContentType) {
    struct Case {
        std::string path;
        std::string contentType;
    };
    const Case cases[] = {
        {"/media/programmes/prog-25m/master.m3u8", "application/vnd.apple.mpegurl"},
        {"/media/programmes/prog-02m/180p/index.m3u8", "application/vnd.apple.mpegurl"},
        {"/media/programmes/prog-02m/360p/segment-0000.ts", "video/mp2t"},
        {"/media/ads/ad-05s.mp4", "video/mp4"},
        {"/media/ads/ad-15s.mp4", "video/mp4"},
        {"/media/ads/ad-30s.mp4", "video/mp4"},
        {"/media/images/sponsor-01.png", "image/png"},
        {"/images/412x232/tile-03.jpg", "image/jpeg"},
        {"/images/1920x1080/tile-03.jpg", "image/jpeg"},
    };
    for (const Case& one : cases) {
        const httplib::Result result = Client().Get(one.path);
        // A Result is false when no response arrived, and the lines below dereference it, so the
        // test stops here.
        ASSERT_TRUE(result) << one.path;
        EXPECT_EQ(result->status, 200) << one.path;
        EXPECT_EQ(result->get_header_value("Content-Type"), one.contentType) << one.path;
        EXPECT_FALSE(result->body.empty()) << one.path;
    }
}

TEST_F(MediaTest, MasterPlaylistOffersTwoRenditionsWithAudio) {
    const std::string master = Client().Get("/media/programmes/prog-12m/master.m3u8")->body;
    EXPECT_NE(master.find("RESOLUTION=320x180"), std::string::npos) << master;
    EXPECT_NE(master.find("RESOLUTION=640x360"), std::string::npos) << master;
    EXPECT_NE(master.find("mp4a"), std::string::npos) << "renditions carry audio";
    const std::string rendition = Client().Get("/media/programmes/prog-12m/360p/index.m3u8")->body;
    // The end marker says that no segments will be added later, which tells an on-demand playlist
    // from a live one.
    EXPECT_NE(rendition.find("#EXT-X-ENDLIST"), std::string::npos) << "a VOD playlist";
}

TEST_F(MediaTest, AnswersByteRanges) {
    QFile file(StubService::DefaultMediaDir() + u"/ads/ad-15s.mp4"_s);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();

    const httplib::Result part = Client().Get("/media/ads/ad-15s.mp4", {{"Range", "bytes=100-199"}});
    ASSERT_TRUE(part);
    EXPECT_EQ(part->status, 206);
    // Both ends of an HTTP range are inclusive, so 100-199 is 100 bytes, matching mid(100, 100).
    EXPECT_EQ(QByteArray::fromStdString(part->body), whole.mid(100, 100));
    EXPECT_EQ(part->get_header_value("Content-Range"), "bytes 100-199/" + std::to_string(whole.size()));
    // Index 0 is the range request only as long as no other request is sent earlier in this test.
    EXPECT_EQ(Stub().Requests().at(0).toObject().value(u"status"_s).toInt(), 206);

    // A range without a start asks for the end of the file, here the last 10 bytes.
    const httplib::Result tail = Client().Get("/media/ads/ad-15s.mp4", {{"Range", "bytes=-10"}});
    ASSERT_TRUE(tail);
    EXPECT_EQ(QByteArray::fromStdString(tail->body), whole.right(10));
}

// The paths climb out with "..", plain and percent-encoded (%2e is a dot), name a directory, and
// name a programme that does not exist. All must give the same 404.
TEST_F(MediaTest, StaysInsideTheMediaFolder) {
    for (const char* path : {"/media/../deployment/stub.json", "/media/%2e%2e/%2e%2e/etc/passwd",
                             "/media/programmes", "/media/programmes/prog-99m/master.m3u8"}) {
        const httplib::Result result = Client().Get(path);
        ASSERT_TRUE(result) << path;
        EXPECT_EQ(result->status, 404) << path;
    }
}

}  // namespace
}  // namespace rewinda::testing
