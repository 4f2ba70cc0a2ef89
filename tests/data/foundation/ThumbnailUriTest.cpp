#include "data/foundation/ThumbnailUri.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace rewinda::data {
namespace {

// The plain reading: replace every size run in the text and parse the result whole.
QUrl Reference(const QString& text, int height, int width) {
    const QUrl original(text, QUrl::StrictMode);
    if (text.isEmpty() || !original.isValid() || original.isRelative()) {
        return {};
    }
    static const QRegularExpression sizePattern(QStringLiteral("[0-9]+x[0-9]+"));
    if (!sizePattern.match(text).hasMatch()) {
        return original;
    }
    const QUrl sized(QString(text).replace(sizePattern, QStringLiteral("%1x%2").arg(width).arg(height)),
                     QUrl::StrictMode);
    return sized.isValid() && !sized.isRelative() ? sized : QUrl();
}

TEST(ThumbnailUriTest, SizesAsTheWholeTextReplacedAndParsedAgain) {
    const char* const addresses[] = {
        "https://i.example/1920x1080/a_1920x1080.jpg",
        "https://i.example/a.jpg",
        "http://127.0.0.1:8765/images/640x360/p%20q.jpg?v=2",
        "https://i.example/640x360.jpg?size=1x1#f2x3",
        "https://user:pw@i.example/12a34x56/1x2x3/99999999999x1.png",
        "https://[::1]:9/x/1x1",
        "https://I.EXAMPLE/%7e/2x2/caf%C3%A9",
        "https://i.example/2x2/ünïcode/ 3x3",
        "https://i.example?only=4x4",
        "https://i.example",
        "file:///tmp/1x1.png",
        "mailto:1x1@example.com",
        "a/1920x1080.jpg",
        "",
        "not a url 1x1",
        " https://i.example/1x1.jpg",
        "https://i.example/1x1/[bad",
    };
    for (const char* address : addresses) {
        const QString text = QString::fromUtf8(address);
        const ThumbnailUri uri(text);
        for (const auto& [height, width] : {std::pair{232, 412}, std::pair{279, 496}, std::pair{352, 625}}) {
            const QUrl expected = Reference(text, height, width);
            const QUrl sized = uri.Sized(height, width);
            EXPECT_EQ(sized, expected) << address;
            EXPECT_EQ(sized.toString(QUrl::FullyEncoded), expected.toString(QUrl::FullyEncoded)) << address;
            EXPECT_EQ(sized.isEmpty(), expected.isEmpty()) << address;
        }
    }
}

}  // namespace
}  // namespace rewinda::data
