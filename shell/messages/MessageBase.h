#pragma once

#include <memory>

#include "shell/messages/MessageField.h"

namespace rewinda::shell {

// The messenger's common message base: an optional sender and target. No sender in this application
// fills them; they exist for receivers that want to tell messages apart by origin.
class MessageBase {
public:
    virtual ~MessageBase() = default;

    REWINDA_MESSAGE_FIELD(std::shared_ptr<const void>, Sender);
    REWINDA_MESSAGE_FIELD(std::shared_ptr<const void>, Target);
};

}  // namespace rewinda::shell
