#pragma once

#include "data/foundation/Exception.h"

namespace rewinda::data {

// A request that acts for the signed-in viewer (the personal lists) while nobody is signed in. It fails
// before anything is sent: with the application's token the gateway would only refuse it.
class NotSignedInException : public InvalidOperationException {
    REWINDA_EXCEPTION_TYPE(NotSignedInException)
public:
    explicit NotSignedInException(QString message = QStringLiteral("No viewer is signed in."))
        : InvalidOperationException(std::move(message)) {}
};

}  // namespace rewinda::data
