#pragma once

#include <QHash>
#include <QString>

#include <mutex>
#include <optional>

namespace rewinda::data {

// Looks texts up in a string table kept as one JSON object per culture ("<culture>.json", plus
// "neutral.json") under a folder, by default the table compiled into the program. A lookup falls back
// from the culture to its parents ("en-GB", "en") and then to the neutral texts.
class ResourceManager {
public:
    static constexpr QStringView DefaultLocation = u":/strings";

    explicit ResourceManager(QString location = DefaultLocation.toString());

    // The text of key in culture (null or "C" for none: neutral texts only); null when no table in the chain
    // holds the key.
    QString GetString(const QString& key, const QString& culture = {}) const;

    // "en-GB" -> {"en-GB", "en"}; "en_GB" is read as "en-GB"; null, empty and "C" give none.
    static QStringList ParentChain(const QString& culture);

    // The user-interface culture of the platform, such as "en-GB".
    static QString CurrentUiCulture();

private:
    const QHash<QString, QString>* Table(const QString& name) const;

    QString _location;
    mutable std::mutex _mutex;
    mutable QHash<QString, std::optional<QHash<QString, QString>>> _tables;
};

}  // namespace rewinda::data
