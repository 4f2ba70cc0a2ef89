/*
 * Moves a record to the application's thread and then follows its pointers to the records it
 * holds, through the HandOver overloads that lead back here. Null objects, and objects already on
 * that thread, end the walk.
 */
#include "data/foundation/UiThreadHandOver.h"

#include <QCoreApplication>
#include <QThread>

#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/models/ImageModel.h"
#include "data/foundation/models/ResumeModel.h"
#include "data/foundation/models/SelectedEpisodesModel.h"
#include "data/foundation/models/SeriesModel.h"

namespace rewinda::data::ui_thread {

void HandOverObject(QObject* object) {
    const QCoreApplication* application = QCoreApplication::instance();
    if (!object || !application || object->thread() == application->thread()) {
        return;
    }
    // Qt children move along with their parent. Qt requires the call to come from the object's
    // current thread and the object to have no parent.
    object->moveToThread(application->thread());
    // The records that hold others by pointer rather than as Qt children.
    if (const auto* brand = qobject_cast<const BrandModel*>(object)) {
        HandOver(brand->Image());
        HandOver(brand->Series());
        HandOver(brand->SelectedEpisodes());
    } else if (const auto* episode = qobject_cast<const EpisodeModel*>(object)) {
        HandOver(episode->Resume());
    }
}

}  // namespace rewinda::data::ui_thread
