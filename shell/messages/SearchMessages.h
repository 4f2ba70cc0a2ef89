#pragma once

#include <QString>

#include "shell/messages/MessageField.h"

namespace rewinda::shell {

// A search result was opened.
class SuccessfullSearchMessage {
    REWINDA_MESSAGE_FIELD(QString, PageName);
    REWINDA_MESSAGE_FIELD(QString, SearchTerm);
    REWINDA_MESSAGE_FIELD(int, NumberOfResults);
    REWINDA_MESSAGE_FIELD(QString, BrandName);
};

// A search ended without an opened result: the text changed, or the page was left.
class UnsuccessfullSearchMessage {
    REWINDA_MESSAGE_FIELD(QString, PageName);
    REWINDA_MESSAGE_FIELD(QString, SearchTerm);
    REWINDA_MESSAGE_FIELD(int, NumberOfResults);
    REWINDA_MESSAGE_FIELD(bool, IsSentOnExit);
};

}  // namespace rewinda::shell
