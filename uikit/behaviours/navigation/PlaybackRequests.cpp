/*
 * Turns a loosely typed value into an episode, wraps that in a playback request and sends it to
 * the navigate command on the current frame. Both playing and opening end in the same local
 * helper, so failures are handled in one place.
 */
#include "uikit/behaviours/navigation/PlaybackRequests.h"

#include <QMetaProperty>

#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/models/PlayableContentWorkflow.h"
#include "shell/navigation/NavigateToCommand.h"
#include "uikit/behaviours/back/BackRequests.h"

namespace rewinda::uikit {

namespace {

void Navigate(const QVariant& parameter) {
    // The frame lookup sits inside the try too, so its exceptions are logged the same way.
    try {
        shell::NavigateToCommand::Navigate(BackRequests::CurrentFrame(), parameter, QStringLiteral(""));
    } catch (const std::exception& error) {
        qWarning("navigation from a tile failed: %s", error.what());
    }
}

// A copy of every stored property of the record.
std::shared_ptr<data::EpisodeModel> CopyOf(const data::EpisodeModel& source) {
    auto copy = std::make_shared<data::EpisodeModel>();
    const QMetaObject* meta = source.metaObject();
    // QObject contributes one property, objectName, so the loop starts at index 1 and the copy
    // does not take over the source's object name.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isWritable()) {
            property.write(copy.get(), property.read(&source));
        }
    }
    return copy;
}

}  // namespace

std::shared_ptr<data::EpisodeModel> PlaybackRequests::EpisodeOf(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<std::shared_ptr<data::EpisodeModel>>()) {
        return value.value<std::shared_ptr<data::EpisodeModel>>();
    }
    if (value.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        // The cast gives null for a null pointer as well as for an object of another class, and
        // both end in the null result below.
        if (const auto* episode = qobject_cast<data::EpisodeModel*>(value.value<QObject*>())) {
            return CopyOf(*episode);
        }
    }
    return nullptr;
}

void PlaybackRequests::Play(const QVariant& value, std::optional<bool> playFromStart) {
    auto episode = EpisodeOf(value);
    if (!episode) {
        return;
    }
    // An absent flag picks the constructor without it, so "not specified" stays distinct from an
    // explicit false.
    auto request = playFromStart ? std::make_shared<data::PlayableContentWorkflow>(episode, *playFromStart)
                                 : std::make_shared<data::PlayableContentWorkflow>(episode);
    Navigate(QVariant::fromValue(request));
}

void PlaybackRequests::Open(const QVariant& target) {
    Navigate(target);
}

}  // namespace rewinda::uikit
