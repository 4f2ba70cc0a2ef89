#include "platform/security/SecureRandom.h"

#include <openssl/rand.h>

#include <cstring>
#include <stdexcept>

namespace rewinda::platform::security {

QByteArray SecureRandom::Bytes(int count) {
    if (count < 0) {
        throw std::invalid_argument("negative random byte count");
    }
    QByteArray bytes(count, Qt::Uninitialized);
    if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1) {
        throw std::runtime_error("secure random generator failed");
    }
    return bytes;
}

std::uint32_t SecureRandom::UInt32() {
    const QByteArray bytes = Bytes(sizeof(std::uint32_t));
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.constData(), sizeof value);
    return value;
}

}  // namespace rewinda::platform::security
