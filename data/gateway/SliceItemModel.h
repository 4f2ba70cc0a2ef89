#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/models/ImageModel.h"
#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// One tile of a row: a brand or an episode with its texts and image.
class SliceItemModel : public QObject {
    Q_OBJECT

public:
    explicit SliceItemModel(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(QString, Title, title);
    REWINDA_RECORD_PROPERTY(QString, SecondaryTitle, secondaryTitle);
    REWINDA_RECORD_PROPERTY(QString, Summary, summary);
    REWINDA_RECORD_PROPERTY(QString, Type, type);
    REWINDA_RECORD_PROPERTY(std::shared_ptr<rewinda::data::ImageModel>, Image, image);
    REWINDA_RECORD_PROPERTY(QString, Theme, theme);
    REWINDA_RECORD_PROPERTY(std::shared_ptr<rewinda::data::BrandModel>, Brand, brand);
    REWINDA_RECORD_PROPERTY(std::shared_ptr<rewinda::data::EpisodeModel>, Episode, episode);
    REWINDA_RECORD_PROPERTY(QString, Label, label);
    REWINDA_RECORD_PROPERTY(QString, Caption, caption);
    REWINDA_RECORD_PROPERTY(bool, NewSeriesAvailable, newSeriesAvailable);
};

}  // namespace rewinda::data
