/*
 * Keeps one process-wide table of themes that the static functions read and change. The hash finds
 * a theme by id, and a separate list remembers the order, because QHash has none.
 */
#include "data/cms/config/ThemeSettings.h"

#include <QHash>

namespace rewinda::data {

namespace {

// The list and the keys of the hash must hold the same ids, each once.
struct Store {
    QStringList ids;
    QHash<QString, std::shared_ptr<const ThemeModel>> themes;
    std::shared_ptr<const ThemeModel> defaultTheme;
};

Store& Themes() {
    static Store store;
    return store;
}

}  // namespace

std::shared_ptr<const ThemeModel> ThemeSettings::GetTheme(const QString& themeId) {
    if (themeId.isNull()) {
        return nullptr;
    }
    // An unknown id gives a null pointer and adds nothing.
    return Themes().themes.value(themeId);
}

void ThemeSettings::SetTheme(const QString& themeId, std::shared_ptr<const ThemeModel> theme) {
    if (themeId.isNull()) {
        return;
    }
    Store& store = Themes();
    // Replacing a theme keeps its original place and avoids a second list entry.
    if (!store.themes.contains(themeId)) {
        store.ids.append(themeId);
    }
    store.themes.insert(themeId, std::move(theme));
}

QStringList ThemeSettings::GetThemeIds() {
    return Themes().ids;
}

std::shared_ptr<const ThemeModel> ThemeSettings::DefaultTheme() {
    return Themes().defaultTheme;
}

void ThemeSettings::SetDefaultTheme(std::shared_ptr<const ThemeModel> theme) {
    Themes().defaultTheme = std::move(theme);
}

void ThemeSettings::Reset() {
    // Replacing the whole store clears the list, hash and default together.
    Themes() = Store{};
}

}  // namespace rewinda::data
