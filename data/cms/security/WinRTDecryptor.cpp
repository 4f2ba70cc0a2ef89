/*
 * Turns a stream token into text in four steps: Base64 to cipher bytes, AES-CBC decryption,
 * removal of padding, and a UTF-8 check. Standard exceptions from the decryption step are rethrown
 * as the application's own types, so callers need not know the platform layer's.
 */
#include "data/cms/security/WinRTDecryptor.h"

#include <stdexcept>

#include "data/foundation/Exception.h"
#include "platform/security/AesCbc.h"
#include "platform/security/Encoding.h"

namespace rewinda::data {

namespace {

QByteArray WithoutPkcs7Padding(QByteArray plain) {
    if (plain.isEmpty()) {
        return plain;
    }
    const int count = static_cast<unsigned char>(plain.back());
    // A block ending in 04 04 04 04 has count 4 and shrinks from 16 bytes to 12; one ending in the
    // letter m (109) is above 16 and kept whole. The size test also keeps the loop below from
    // starting at a negative index.
    if (count < 1 || count > platform::security::AesCbc::kBlockSize || count > plain.size()) {
        return plain;
    }
    for (qsizetype i = plain.size() - count; i < plain.size(); ++i) {
        if (static_cast<unsigned char>(plain.at(i)) != count) {
            return plain;
        }
    }
    plain.chop(count);
    return plain;
}

}  // namespace

QString WinRTDecryptor::DecryptText(const QByteArray& initialisationVector, const QByteArray& encryptionKey,
                                    const QString& cipherText) const {
    const std::optional<QByteArray> cipher = platform::security::Encoding::FromBase64(cipherText);
    if (!cipher) {
        throw FormatException(QStringLiteral("The stream token is not valid Base64."));
    }
    QByteArray plain;
    try {
        plain = platform::security::AesCbc::Decrypt(encryptionKey, initialisationVector, *cipher);
    } catch (const std::invalid_argument& e) {
        throw ArgumentException(QString::fromUtf8(e.what()));
    } catch (const std::runtime_error& e) {
        throw InvalidOperationException(QString::fromUtf8(e.what()));
    }
    plain = WithoutPkcs7Padding(std::move(plain));
    // fromUtf8 replaces invalid sequences instead of failing, so without this test a wrong key
    // could yield garbled text as a result.
    if (!platform::security::Encoding::IsValidUtf8(plain)) {
        throw FormatException(QStringLiteral("The stream token does not decipher to UTF-8 text."));
    }
    return QString::fromUtf8(plain);
}

}  // namespace rewinda::data
