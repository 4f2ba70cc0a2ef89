/*
 * Resolves a text by walking a culture's chain from most to least specific and then the neutral
 * table, stopping at the first table that holds the key. Each table is read from its JSON file on
 * first need and kept in a cache shared by all lookups on the same instance. One mutex, taken in
 * GetString, covers both the cache and the file reading.
 */
#include "data/foundation/ResourceManager.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include "data/foundation/LogCategories.h"

namespace rewinda::data {

namespace {

constexpr QStringView NeutralName = u"neutral";

}  // namespace

ResourceManager::ResourceManager(QString location) : _location(std::move(location)) {}

QStringList ResourceManager::ParentChain(const QString& culture) {
    QString name = culture.trimmed();
    name.replace(u'_', u'-');
    QStringList chain;
    if (name.isEmpty() || name == u"C") {
        return chain;
    }
    // Cuts the last subtag each round: "zh-Hant-TW" gives "zh-Hant-TW", "zh-Hant", "zh".
    while (!name.isEmpty()) {
        chain.append(name);
        const qsizetype dash = name.lastIndexOf(u'-');
        name = dash < 0 ? QString() : name.left(dash);
    }
    return chain;
}

QString ResourceManager::CurrentUiCulture() {
    const QStringList languages = QLocale().uiLanguages();
    return languages.isEmpty() ? QString() : languages.first();
}

// The caller must hold _mutex. The pointer leads into _tables, where a later insert may move
// entries, so it must be used before the next Table call.
const QHash<QString, QString>* ResourceManager::Table(const QString& name) const {
    auto found = _tables.find(name);
    if (found == _tables.end()) {
        // Stays without a value when the file cannot be opened or parsed. That outcome is cached
        // too, so a failed table is tried, and warned about, only once.
        std::optional<QHash<QString, QString>> table;
        QFile file(_location + u'/' + name + QStringLiteral(".json"));
        if (file.open(QIODevice::ReadOnly)) {
            QJsonParseError error{};
            const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
            if (error.error != QJsonParseError::NoError || !document.isObject()) {
                qCWarning(lcApp) << "String table" << file.fileName()
                                 << "is not a JSON object:" << error.errorString();
            } else {
                table.emplace();
                const QJsonObject object = document.object();
                for (auto it = object.begin(); it != object.end(); ++it) {
                    if (it.value().isString()) {
                        // An empty text is a text, not an absent one.
                        const QString text = it.value().toString();
                        table->insert(it.key(), text.isNull() ? QStringLiteral("") : text);
                    }
                }
            }
        }
        found = _tables.insert(name, std::move(table));
    }
    return found->has_value() ? &**found : nullptr;
}

QString ResourceManager::GetString(const QString& key, const QString& culture) const {
    const std::lock_guard lock(_mutex);
    QStringList chain = ParentChain(culture);
    chain.append(NeutralName.toString());
    for (const QString& name : chain) {
        if (const auto* table = Table(name)) {
            const auto text = table->constFind(key);
            if (text != table->constEnd()) {
                return *text;
            }
        }
    }
    // A null string means "no such key"; a stored empty text is returned as empty but not null.
    return {};
}

}  // namespace rewinda::data
