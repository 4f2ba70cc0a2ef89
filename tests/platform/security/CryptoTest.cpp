/*
 * Checks AES-CBC against published vectors, then the text encodings and the random source around
 * it. The cipher tests show that the class works on whole 16-byte blocks and leaves padding to its
 * caller, in both directions. The encoding tests fix what counts as malformed input, which comes
 * back as an empty optional for Base64 and as replacement characters for UTF-8. Wrong lengths are
 * reported by std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "platform/security/AesCbc.h"
#include "platform/security/Encoding.h"
#include "platform/security/SecureRandom.h"

namespace rewinda::platform::security {
namespace {

using namespace Qt::StringLiterals;

// NIST SP 800-38A, F.2.2 (CBC-AES128.Decrypt).
const QByteArray kNistKey = QByteArray::fromHex("2b7e151628aed2a6abf7158809cf4f3c");
const QByteArray kNistIv = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
const QByteArray kNistCipher = QByteArray::fromHex(
    "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
    "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");
const QByteArray kNistPlain = QByteArray::fromHex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");

TEST(AesCbcTest, MatchesTheNistCbcAes128Vectors) {
    // Comparing hex text makes a mismatch readable in the failure output.
    EXPECT_EQ(AesCbc::Decrypt(kNistKey, kNistIv, kNistCipher).toHex(), kNistPlain.toHex());
    EXPECT_EQ(AesCbc::Encrypt(kNistKey, kNistIv, kNistPlain).toHex(), kNistCipher.toHex());
    // Each block on its own, chained through the previous cipher block.
    EXPECT_EQ(AesCbc::Decrypt(kNistKey, kNistCipher.mid(16, 16), kNistCipher.mid(32, 16)),
              kNistPlain.mid(32, 16));
}

TEST(AesCbcTest, AStreamTokenDecryptsWholeWithItsPaddingKept) {
    const QByteArray key = "Kx7#pQ2!mZ9@wL4$";  // printable ASCII, as deployment keys are
    const QByteArray iv = "Iv0&Rt5*Yh8^Gb3%";
    // 32 characters are exactly two AES blocks, so Encrypt accepts the text without any padding.
    const QByteArray address = "https://media.example/e/123.m3u8";  // 32 characters
    ASSERT_EQ(address.size(), 32);

    const QString token = Encoding::ToBase64(AesCbc::Encrypt(key, iv, address));
    const auto cipher = Encoding::FromBase64(token);
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(Encoding::FromUtf8(AesCbc::Decrypt(key, iv, *cipher)), QString::fromLatin1(address));

    // PKCS#7 pads a text that already fills its blocks with one more block of 16 bytes, each
    // holding 16. The 48 bytes must come back in full: if Decrypt stripped padding, only 32 would
    // remain.
    const QByteArray padded = address + QByteArray(16, '\x10');  // PKCS#7 for a whole-block text
    EXPECT_EQ(AesCbc::Decrypt(key, iv, AesCbc::Encrypt(key, iv, padded)), padded);
}

TEST(AesCbcTest, RejectsBadLengths) {
    const QByteArray block(16, 'a');
    struct Case {
        const char* name;
        QByteArray key, iv, data;
    };
    // Each case has one bad length and keeps the other two valid, so a throw can only come from
    // the length its name gives.
    const std::vector<Case> cases = {
        {"20 cipher bytes", kNistKey, kNistIv, QByteArray(20, 'x')},
        {"15-byte key", QByteArray(15, 'k'), kNistIv, block},
        {"empty key", QByteArray(), kNistIv, block},
        {"8-byte vector", kNistKey, QByteArray(8, 'v'), block},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(AesCbc::Decrypt(c.key, c.iv, c.data), std::invalid_argument);
        EXPECT_THROW(AesCbc::Encrypt(c.key, c.iv, c.data), std::invalid_argument);
    }
    // Empty data counts as zero whole blocks and gives an empty result instead of an exception.
    // The key must still have a valid length.
    EXPECT_EQ(AesCbc::Decrypt(QByteArray(32, 'k'), kNistIv, QByteArray()), QByteArray());  // AES-256, no data
    EXPECT_EQ(AesCbc::Decrypt(QByteArray(24, 'k'), kNistIv, block).size(), 16);            // AES-192
}

TEST(EncodingTest, Base64IsStrict) {
    EXPECT_EQ(Encoding::FromBase64(u"aGVsbG8="_s), QByteArray("hello"));
    EXPECT_EQ(Encoding::FromBase64(u""_s), QByteArray());
    // The bytes fb ff bf split into the 6-bit groups 62, 63, 62, 63, which covers both
    // non-alphanumeric characters of the standard alphabet.
    EXPECT_EQ(Encoding::FromBase64(u"+/+/"_s), QByteArray::fromHex("fbffbf"));
    // In order: missing padding, a space inside, the URL-safe alphabet, one padding character too
    // many, and a letter outside ASCII.
    for (const QString& bad : {u"aGVsbG8"_s, u"aGVs bG8="_s, u"-_-_"_s, u"aGVsbG8=="_s, u"\u00e9AAA"_s}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_FALSE(Encoding::FromBase64(bad).has_value());
    }
    EXPECT_EQ(Encoding::ToBase64(QByteArray::fromHex("fbffbf")), u"+/+/"_s);
}

TEST(EncodingTest, Utf8) {
    // The accented letter takes two bytes in UTF-8. The emoji is a surrogate pair in a QString and
    // takes four bytes, so the round trip also covers characters beyond 16 bits.
    const QString text = u"caf\u00e9 \U0001F600"_s;
    EXPECT_EQ(Encoding::FromUtf8(Encoding::ToUtf8(text)), text);
    EXPECT_TRUE(Encoding::IsValidUtf8(Encoding::ToUtf8(text)));
    // The bytes ff and fe cannot occur anywhere in UTF-8, so each one turns into its own U+FFFD
    // while the text before them is kept.
    const QByteArray broken("ab\xff\xfe");
    EXPECT_FALSE(Encoding::IsValidUtf8(broken));
    EXPECT_EQ(Encoding::FromUtf8(broken), u"ab\ufffd\ufffd"_s);
}

TEST(SecureRandomTest, GivesTheAskedLengthAndDifferentValues) {
    EXPECT_EQ(SecureRandom::Bytes(0).size(), 0);
    EXPECT_EQ(SecureRandom::Bytes(33).size(), 33);
    EXPECT_NE(SecureRandom::Bytes(16), SecureRandom::Bytes(16));
    std::set<std::uint32_t> values;
    for (int i = 0; i < 8; ++i) {
        values.insert(SecureRandom::UInt32());
    }
    // Two equal 32-bit draws can happen by chance, so the test only asks that the eight draws are
    // not all the same.
    EXPECT_GT(values.size(), 1u);
    EXPECT_THROW(SecureRandom::Bytes(-1), std::invalid_argument);
}

}  // namespace
}  // namespace rewinda::platform::security
