#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "data/foundation/models/BrandModel.h"
#include "data/foundation/models/EpisodeModel.h"
#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// Everything a brand page shows, from one gateway resource.
class BrandDetail : public QObject {
    Q_OBJECT

public:
    explicit BrandDetail(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(QString, WebSafeBrandName, webSafeBrandName);
    REWINDA_RECORD_PROPERTY(std::shared_ptr<rewinda::data::BrandModel>, Model, model);
    REWINDA_RECORD_PROPERTY(QList<std::shared_ptr<rewinda::data::EpisodeModel>>, Episodes, episodes);
    REWINDA_RECORD_PROPERTY(QList<std::shared_ptr<rewinda::data::BrandModel>>, PeopleAlsoWatched,
                            peopleAlsoWatched);
    REWINDA_RECORD_PROPERTY(QString, Theme, theme);
};

}  // namespace rewinda::data
