/*
 * Gives layouts one shared object that forwards each call to a newly made episode converter.
 */
#include "views/tiles/TileConverters.h"

#include <QQmlEngine>

#include "views/tiles/EpisodeAvailabilityConverter.h"
#include "views/tiles/EpisodeModelToProgressConverter.h"

namespace rewinda::views {

TileConverters* TileConverters::create(QQmlEngine* engine, QJSEngine* scriptEngine) {
    (void)engine;
    (void)scriptEngine;
    static TileConverters* const instance = new TileConverters();
    // The engine would otherwise own the returned singleton and delete it on shutdown, leaving the
    // static pointer dangling for a later engine.
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

QVariant TileConverters::episodeAvailability(const QVariant& value) const {
    return EpisodeAvailabilityConverter().Convert(value);
}

double TileConverters::episodeModelToProgress(const QVariant& value) const {
    // A result that cannot be read as a number becomes 0.
    return EpisodeModelToProgressConverter().Convert(value).toDouble();
}

}  // namespace rewinda::views
