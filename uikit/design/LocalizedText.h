#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

class QQmlEngine;
class QJSEngine;

namespace rewinda::uikit {

// The string table as layouts see it: `Localization.text("Key")`. Layouts never type a visible text.
class LocalizedText : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Localization)
    QML_SINGLETON

public:
    explicit LocalizedText(QObject* parent = nullptr) : QObject(parent) {}
    static LocalizedText* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    // The text under the key in the user-interface culture; empty when the table lacks it.
    Q_INVOKABLE QString text(const QString& key) const;
    // The same text with "{0}", "{1}"... filled from the arguments.
    Q_INVOKABLE QString format(const QString& key, const QVariantList& arguments) const;
};

}  // namespace rewinda::uikit
