#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "data/foundation/models/RecordProperty.h"
#include "data/gateway/CollectionPropertiesModel.h"
#include "data/gateway/SliceItemModel.h"

namespace rewinda::data {

// One row of a gateway page.
class SliceModel : public QObject {
    Q_OBJECT

public:
    explicit SliceModel(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(QList<std::shared_ptr<rewinda::data::SliceItemModel>>, SliceItems, sliceItems);
    REWINDA_RECORD_PROPERTY(QString, Title, title);
    REWINDA_RECORD_PROPERTY(QString, Summary, summary);
    REWINDA_RECORD_PROPERTY(QString, Type, type);
    REWINDA_RECORD_PROPERTY(std::shared_ptr<rewinda::data::CollectionPropertiesModel>, CollectionProperties,
                            collectionProperties);
};

}  // namespace rewinda::data
