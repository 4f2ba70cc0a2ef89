#pragma once

#include <QByteArray>
#include <QString>

namespace rewinda::data {

// Turns an enciphered stream token back into the address it stands for.
class IPortableDecryptor {
public:
    virtual ~IPortableDecryptor() = default;
    // Synchronous; throws on any failure.
    virtual QString DecryptText(const QByteArray& initialisationVector, const QByteArray& encryptionKey,
                                const QString& cipherText) const = 0;
};

}  // namespace rewinda::data
