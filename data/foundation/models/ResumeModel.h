/*
 * Carries the completion flag, dates, platform and position of a partly or fully watched episode
 * as observable properties.
 */
#pragma once

#include <QObject>
#include <QString>

#include "data/foundation/DateTime.h"
#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// Where the viewer left an episode, as the gateway reports it.
class ResumeModel : public QObject {
    Q_OBJECT

public:
    explicit ResumeModel(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(bool, Completed, completed);
    REWINDA_RECORD_PROPERTY(rewinda::data::DateTime, CreatedDate, createdDate);
    REWINDA_RECORD_PROPERTY(rewinda::data::DateTime, LastModified, lastModified);
    // This spelling is also the Qt property name that QML and the record serializer use, so
    // renaming it affects both.
    REWINDA_RECORD_PROPERTY(QString, LastPlaftorm, lastPlaftorm);
    // Held as text and compared as text: "90" and "090" count as different values.
    REWINDA_RECORD_PROPERTY(QString, Seconds, seconds);
};

}  // namespace rewinda::data
