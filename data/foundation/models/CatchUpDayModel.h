#pragma once

#include <QObject>

#include "data/foundation/DateTime.h"
#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// One catch-up day; its time of day is that of the moment the day list was made.
class CatchUpDayModel : public QObject {
    Q_OBJECT

public:
    explicit CatchUpDayModel(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(rewinda::data::DateTime, CatchUpDate, catchUpDate);
};

}  // namespace rewinda::data
