/*
 * Looks up layout texts by key in the localization table and fills their placeholders. format
 * builds on text, so both treat a missing key alike, and a pattern that cannot be formatted is
 * returned as it stands.
 */
#include "uikit/design/LocalizedText.h"

#include <QQmlEngine>

#include <exception>

#include "data/foundation/CompositeFormat.h"
#include "data/foundation/Localization.h"

namespace rewinda::uikit {

LocalizedText* LocalizedText::create(QQmlEngine* engine, QJSEngine* scriptEngine) {
    (void)engine;
    (void)scriptEngine;
    static LocalizedText* const instance = new LocalizedText();
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

QString LocalizedText::text(const QString& key) const {
    const QString found = data::Localization::GetByLocalizationKey(key);
    // A null result means the key is absent; callers get a non-null empty string instead.
    return found.isNull() ? QStringLiteral("") : found;
}

QString LocalizedText::format(const QString& key, const QVariantList& arguments) const {
    const QString pattern = text(key);
    try {
        return data::CompositeFormat::Format(pattern, arguments);
    } catch (const std::exception&) {
        // A table text that does not fit its arguments shows unfilled rather than failing the layout.
        return pattern;
    }
}

}  // namespace rewinda::uikit
