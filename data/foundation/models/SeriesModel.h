#pragma once

#include <QObject>
#include <QString>

#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// One series of a programme, as the gateway lists it.
class SeriesModel : public QObject {
    Q_OBJECT

public:
    explicit SeriesModel(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(int, SeriesNumber, seriesNumber);
    REWINDA_RECORD_PROPERTY(QString, Title, title);
};

}  // namespace rewinda::data
