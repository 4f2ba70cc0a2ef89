#pragma once

#include "data/cms/security/IPortableDecryptor.h"

namespace rewinda::data {

// Stream tokens are Base64 text of AES-CBC cipher bytes. The asset information service pads the
// plaintext with PKCS#7 before enciphering (the stub does the same); a valid PKCS#7 tail is removed
// here, so the result is exactly the address. Plaintext without such a tail (an address that fills its
// last block, no padding) is returned whole: an address never ends in a byte below 0x11.
// Failures: FormatException for text that is not standard padded Base64 or deciphers to invalid UTF-8;
// ArgumentException for a key that is not 16, 24 or 32 bytes, a vector that is not 16 bytes, or cipher
// bytes that are not whole blocks.
class WinRTDecryptor final : public IPortableDecryptor {
public:
    QString DecryptText(const QByteArray& initialisationVector, const QByteArray& encryptionKey,
                        const QString& cipherText) const override;
};

}  // namespace rewinda::data
