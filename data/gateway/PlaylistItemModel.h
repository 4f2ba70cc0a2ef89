#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "data/foundation/DateTime.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// One episode of the viewer's playlist.
class PlaylistItemModel : public QObject {
    Q_OBJECT

public:
    explicit PlaylistItemModel(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(rewinda::data::DateTime, CreatedDate, createdDate);
    REWINDA_RECORD_PROPERTY(std::shared_ptr<rewinda::data::EpisodeModel>, Episode, episode);
};

}  // namespace rewinda::data
