#pragma once

#include <QByteArray>

#include "data/cms/config/QzEnvironment.h"

namespace rewinda::data {

// The stream-token key and initialisation vector per environment (16 bytes each).
class VelmoraServiceEncryptionKeys {
public:
    static QByteArray GetEncryptionKeyForEnvironment(QzEnvironment environment);
    static QByteArray GetIVForEnvironment(QzEnvironment environment);
};

}  // namespace rewinda::data
