#pragma once

#include <QObject>
#include <QString>

#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// Base of the catalogue records that have a display title and a description.
class ContentModel : public QObject {
    Q_OBJECT

public:
    explicit ContentModel(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(QString, Name, name);
    REWINDA_RECORD_PROPERTY(QString, Summary, summary);
};

}  // namespace rewinda::data
