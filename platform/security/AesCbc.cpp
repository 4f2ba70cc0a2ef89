#include "platform/security/AesCbc.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace rewinda::platform::security {

namespace {

const EVP_CIPHER* CipherFor(qsizetype keyLength) {
    switch (keyLength) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            throw std::invalid_argument("AES key must be 16, 24 or 32 bytes long");
    }
}

QByteArray Run(bool encrypt, const QByteArray& key, const QByteArray& iv, const QByteArray& input) {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    if (iv.size() != AesCbc::kBlockSize) {
        throw std::invalid_argument("AES-CBC initialisation vector must be 16 bytes long");
    }
    if (input.size() % AesCbc::kBlockSize != 0) {
        throw std::invalid_argument("AES-CBC data length must be a multiple of 16 bytes");
    }
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            &EVP_CIPHER_CTX_free);
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.constData());
    if (!context ||
        EVP_CipherInit_ex(context.get(), cipher, nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1) {
        throw std::runtime_error("AES-CBC cipher could not be set up");
    }
    QByteArray output(input.size() + AesCbc::kBlockSize, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(context.get(), out, &written,
                         reinterpret_cast<const unsigned char*>(input.constData()), int(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1) {
        throw std::runtime_error("AES-CBC cipher failed");
    }
    output.truncate(written + finalWritten);
    return output;
}

}  // namespace

QByteArray AesCbc::Decrypt(const QByteArray& key, const QByteArray& iv, const QByteArray& cipherText) {
    return Run(false, key, iv, cipherText);
}

QByteArray AesCbc::Encrypt(const QByteArray& key, const QByteArray& iv, const QByteArray& plainText) {
    return Run(true, key, iv, plainText);
}

}  // namespace rewinda::platform::security
