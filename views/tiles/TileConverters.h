#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariant>

class QQmlEngine;
class QJSEngine;

namespace rewinda::views {

// The tile converters for layouts: the availability text and the watched fraction of an episode.
class TileConverters : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static TileConverters* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    Q_INVOKABLE QVariant episodeAvailability(const QVariant& value) const;
    Q_INVOKABLE double episodeModelToProgress(const QVariant& value) const;

private:
    using QObject::QObject;
};

}  // namespace rewinda::views
