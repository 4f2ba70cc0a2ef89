#pragma once

#include <QObject>
#include <QString>

#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// A channel, by the key name of its Channels value.
class ChannelModel : public QObject {
    Q_OBJECT

public:
    explicit ChannelModel(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(QString, Code, code);
};

}  // namespace rewinda::data
