#pragma once

#include <QString>

#include "data/foundation/ResourceManager.h"

namespace rewinda::data {

// Looks a text of the string table up by key. The culture is fixed at first use to the platform's
// user-interface culture and changes only through SetUiCulture.
class Localization {
public:
    static const data::ResourceManager& ResourceManager();

    static QString UiCulture();
    static void SetUiCulture(const QString& culture);

    // The text of resourceKey in UiCulture(), or null when the table lacks the key.
    static QString GetByLocalizationKey(const QString& resourceKey);
};

}  // namespace rewinda::data
