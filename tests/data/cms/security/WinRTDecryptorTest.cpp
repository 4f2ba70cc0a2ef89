#include <gtest/gtest.h>

#include "data/cms/security/WinRTDecryptor.h"
#include "data/foundation/Exception.h"

namespace rewinda::data {
namespace {

const QByteArray kKey = QByteArrayLiteral("StubTokenKey0001");
const QByteArray kIv = QByteArrayLiteral("StubTokenIV00001");

// Cipher texts made with `openssl enc -aes-128-cbc` (key and vector as hex of the texts above), so they
// do not depend on our own enciphering.
TEST(WinRTDecryptorTest, KnownTokensDecipherToTheAddress) {
    struct Case {
        const char* name;
        const char* token;
        const char* address;
    };
    const Case cases[] = {
        // 32 characters, enciphered without padding (-nopad): two whole blocks.
        {"unpadded", "vHNMSOW0sYHeO5Tfs5Fu2F6oSn8cbK/BSaPZ4XD6rhU=", "http://127.0.0.1/media/e1/a.m3u8"},
        // 32 characters with PKCS#7: a third block of padding, which is removed.
        {"padded full block", "vHNMSOW0sYHeO5Tfs5Fu2F6oSn8cbK/BSaPZ4XD6rhW5qB4Oy3cbw5+rgp+JNOJh",
         "http://127.0.0.1/media/e1/a.m3u8"},
        // 24 characters with eight bytes of PKCS#7 padding.
        {"padded part block", "vHNMSOW0sYHeO5Tfs5Fu2Itj9mrmDL0Gy5JumFM78Tc=", "http://127.0.0.1/e1.m3u8"},
    };
    WinRTDecryptor decryptor;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decryptor.DecryptText(kIv, kKey, QString::fromLatin1(c.token)),
                  QString::fromLatin1(c.address));
    }
}

TEST(WinRTDecryptorTest, BadInputFails) {
    WinRTDecryptor decryptor;
    const QString token = QStringLiteral("vHNMSOW0sYHeO5Tfs5Fu2F6oSn8cbK/BSaPZ4XD6rhU=");
    // 20 cipher bytes are not whole blocks.
    EXPECT_THROW(decryptor.DecryptText(kIv, kKey, QStringLiteral("AAECAwQFBgcICQoLDA0ODxAREhM=")),
                 ArgumentException);
    EXPECT_THROW(decryptor.DecryptText(kIv, kKey, QStringLiteral("not base64!")), FormatException);
    EXPECT_THROW(decryptor.DecryptText(kIv, QByteArrayLiteral("short"), token), ArgumentException);
    EXPECT_THROW(decryptor.DecryptText(QByteArrayLiteral("short"), kKey, token), ArgumentException);
}

}  // namespace
}  // namespace rewinda::data
