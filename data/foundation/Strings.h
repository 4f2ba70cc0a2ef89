#pragma once

#include <QString>
#include <QStringList>

#include "data/foundation/ResourceManager.h"

namespace rewinda::data {

// The keys of the string table, one getter per key, each returning its text in Culture().
class Strings {
public:
    static const data::ResourceManager& ResourceManager();

    // Null (the default) follows the platform's user-interface culture at each lookup.
    static QString Culture();
    static void SetCulture(const QString& culture);

    // Every key, in table order.
    static const QStringList& AllKeys();

#define REWINDA_STRING_KEY(name) static QString name();
#include "data/foundation/StringKeys.inc"
#undef REWINDA_STRING_KEY
};

}  // namespace rewinda::data
