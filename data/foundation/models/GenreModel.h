/*
 * Holds a genre's values as Qt properties and derives a display label from two of them. The label
 * has no storage: it is built on each read, and the constructor connects the signals that tell
 * bindings to read it again.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <optional>

#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// A category of programmes.
class GenreModel : public QObject {
    Q_OBJECT

    Q_PROPERTY(QString nameAndCount READ NameAndCount NOTIFY nameAndCountChanged)

public:
    explicit GenreModel(QObject* parent = nullptr);

    // "Name (Count)", for example "Drama (12)".
    QString NameAndCount() const;
    Q_SIGNAL void nameAndCountChanged();

    REWINDA_RECORD_PROPERTY(QString, Name, name);
    REWINDA_RECORD_PROPERTY(QString, Summary, summary);
    REWINDA_RECORD_PROPERTY(int, Count, count);
    // Absent differs from 0, so setting 0 on a fresh record still emits categoryOrderChanged.
    REWINDA_RECORD_PROPERTY(std::optional<int>, CategoryOrder, categoryOrder);
    REWINDA_RECORD_PROPERTY(QUrl, BrandsLink, brandsLink);
    REWINDA_RECORD_PROPERTY(QUrl, BrandsLinkByPopularity, brandsLinkByPopularity);
};

}  // namespace rewinda::data
