#pragma once

#include <QString>
#include <QStringList>

#include <memory>

#include "data/cms/config/ThemeModel.h"

namespace rewinda::data {

// The colour themes of channels and programmes from the remote configuration, by id (case-sensitive),
// in order of first insertion. UI thread only.
class ThemeSettings {
public:
    static std::shared_ptr<const ThemeModel> GetTheme(const QString& themeId);
    // Adds or replaces; a null id does nothing.
    static void SetTheme(const QString& themeId, std::shared_ptr<const ThemeModel> theme);
    static QStringList GetThemeIds();

    // Null until the first configuration read.
    static std::shared_ptr<const ThemeModel> DefaultTheme();
    static void SetDefaultTheme(std::shared_ptr<const ThemeModel> theme);

    // Empties the table and forgets the default theme, as at process start.
    static void Reset();
};

}  // namespace rewinda::data
