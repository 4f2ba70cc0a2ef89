/*
 * Plain records, independent of MessageBase, in which ProgrammeBrand names the programme an edit
 * concerns; the two messages for deleting everything have no fields, since their type alone says
 * which collection was emptied.
 */
#pragma once

#include <QString>

#include "shell/messages/MessageField.h"

// Edits of the personal area's list and history.
namespace rewinda::shell {

class VaultiaAddedFavouriteItemMessage {
    REWINDA_MESSAGE_FIELD(QString, ProgrammeBrand);
};

class VaultiaDeletedFavouriteItemMessage {
    REWINDA_MESSAGE_FIELD(QString, ProgrammeBrand);
    REWINDA_MESSAGE_FIELD(QString, MainAppSection);
};

class VaultiaDeletedAllFavouritesMessage {};

class VaultiaDeletedHistoryItemMessage {
    REWINDA_MESSAGE_FIELD(QString, ProgrammeBrand);
};

class VaultiaDeletedAllHistoryMessage {};

class VaultiaEditFavouritesMessage {
    REWINDA_MESSAGE_FIELD(QString, ProgrammeBrand);
};

class VaultiaEditHistoryMessage {
    REWINDA_MESSAGE_FIELD(QString, ProgrammeBrand);
};

}  // namespace rewinda::shell
