#pragma once

#include <QObject>
#include <QString>

#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// An image reference; a templated Href carries size placeholders.
class ImageModel : public QObject {
    Q_OBJECT

public:
    explicit ImageModel(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(QString, Href, href);
    REWINDA_RECORD_PROPERTY(bool, Templated, templated);
    REWINDA_RECORD_PROPERTY(QString, Title, title);
    REWINDA_RECORD_PROPERTY(QString, Type, type);
};

}  // namespace rewinda::data
