#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// One choice of a series filter.
class SeriesFilterOptionModel : public QObject {
    Q_OBJECT

public:
    explicit SeriesFilterOptionModel(QObject* parent = nullptr) : QObject(parent) {}

    // Text, or the record's type name when Text is absent.
    QString ToString() const;

    REWINDA_RECORD_PROPERTY(QString, Text, text);
    REWINDA_RECORD_PROPERTY(QVariant, Value, value);
};

}  // namespace rewinda::data
