/*
 * Describes an episode and the collection it belongs to in one flat record, with no nested
 * objects.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// One episode entry of the flattened collections feed.
class CollectionFlattenedModel : public QObject {
    Q_OBJECT

public:
    explicit CollectionFlattenedModel(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(QString, Id, id);
    REWINDA_RECORD_PROPERTY(QString, Name, name);
    REWINDA_RECORD_PROPERTY(QString, BrandTitle, brandTitle);
    REWINDA_RECORD_PROPERTY(QUrl, ImageLink, imageLink);
    REWINDA_RECORD_PROPERTY(QUrl, ImageLink232x412, imageLink232x412);
    // The collection is named by its text id, not held by pointer, so reaching its record takes a
    // lookup.
    REWINDA_RECORD_PROPERTY(QString, ParentCollectionId, parentCollectionId);
};

}  // namespace rewinda::data
