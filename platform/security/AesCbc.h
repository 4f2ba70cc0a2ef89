#pragma once

#include <QByteArray>

namespace rewinda::platform::security {

// AES in cipher-block-chaining mode with no padding: the caller sees every deciphered byte, padding
// included, and must hand Encrypt whole blocks. The key length picks AES-128, -192 or -256.
// Both throw std::invalid_argument for a key that is not 16, 24 or 32 bytes, a vector that is not
// 16 bytes, or data whose length is not a multiple of 16, and std::runtime_error if the cipher fails.
class AesCbc {
public:
    static constexpr int kBlockSize = 16;

    static QByteArray Decrypt(const QByteArray& key, const QByteArray& iv, const QByteArray& cipherText);
    static QByteArray Encrypt(const QByteArray& key, const QByteArray& iv, const QByteArray& plainText);
};

}  // namespace rewinda::platform::security
