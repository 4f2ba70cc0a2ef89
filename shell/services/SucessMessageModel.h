#pragma once

#include <QObject>
#include <QString>

#include "data/foundation/models/RecordProperty.h"

namespace rewinda::shell {

// A completed action, shown to the viewer as a notification.
class SucessMessageModel : public QObject {
    Q_OBJECT

public:
    explicit SucessMessageModel(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(QString, Message, message);
};

}  // namespace rewinda::shell
