#pragma once

#include <QByteArray>

#include <cstdint>

namespace rewinda::platform::security {

// Cryptographically strong random bytes from the operating system's generator (through OpenSSL).
// Throws std::runtime_error when the generator cannot deliver.
class SecureRandom {
public:
    static QByteArray Bytes(int count);
    static std::uint32_t UInt32();
};

}  // namespace rewinda::platform::security
