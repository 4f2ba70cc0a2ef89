#pragma once

#include <QObject>
#include <QStringList>

#include <limits>

#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// One advertising break of an episode. Offsets are milliseconds from the start; the lowest 32-bit value
// stands for an offset the service did not give.
class AdvertBreakInformation : public QObject {
    Q_OBJECT

public:
    static constexpr int NoOffset = std::numeric_limits<int>::min();

    explicit AdvertBreakInformation(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(int, BreakOffset, breakOffset);
    REWINDA_RECORD_PROPERTY(int, ResumeOffset, resumeOffset);
    REWINDA_RECORD_PROPERTY(QString, Type, type);
    REWINDA_RECORD_PROPERTY(QStringList, Items, items);
};

}  // namespace rewinda::data
