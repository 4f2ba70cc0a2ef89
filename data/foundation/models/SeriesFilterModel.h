#pragma once

#include <QObject>

namespace rewinda::data {

// Base of the series filter records.
class SeriesFilterModel : public QObject {
    Q_OBJECT

public:
    explicit SeriesFilterModel(QObject* parent = nullptr) : QObject(parent) {}
};

}  // namespace rewinda::data
