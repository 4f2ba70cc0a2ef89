/*
 * Reports a failed save or restore of the session state under one fixed message, with the actual
 * cause carried as the inner error.
 */
#pragma once

#include "data/foundation/Exception.h"

namespace rewinda::shell {

class SuspensionManagerException : public data::Exception {
    using Error = data::Error;
    REWINDA_EXCEPTION_TYPE(SuspensionManagerException)
public:
    SuspensionManagerException() : Exception(QStringLiteral("SuspensionManager failed")) {}
    explicit SuspensionManagerException(data::Error inner)
        : Exception(QStringLiteral("SuspensionManager failed"), std::move(inner)) {}
};

}  // namespace rewinda::shell
