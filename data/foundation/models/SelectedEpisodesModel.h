#pragma once

#include <QObject>
#include <QString>

#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// The episodes the gateway suggests for each purpose, by identifier.
class SelectedEpisodesModel : public QObject {
    Q_OBJECT

public:
    explicit SelectedEpisodesModel(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(QString, Archive, archive);
    REWINDA_RECORD_PROPERTY(QString, Catchup, catchup);
    REWINDA_RECORD_PROPERTY(QString, First, first);
    REWINDA_RECORD_PROPERTY(QString, Next, next);
    REWINDA_RECORD_PROPERTY(QString, Now, now);
};

}  // namespace rewinda::data
