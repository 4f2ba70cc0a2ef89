#pragma once

#include <QObject>
#include <QString>

#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// The asset information service's own account of the request.
class ServiceReport : public QObject {
    Q_OBJECT

public:
    explicit ServiceReport(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(int, ReturnCode, returnCode);
    REWINDA_RECORD_PROPERTY(QString, Description, description);
};

}  // namespace rewinda::data
