/*
 * Pairs a name with a URL, both readable, writable and observable from QML as Qt properties.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// One help link.
class LinkModel : public QObject {
    Q_OBJECT

public:
    explicit LinkModel(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(QString, Name, name);
    REWINDA_RECORD_PROPERTY(QUrl, Url, url);
};

}  // namespace rewinda::data
