#pragma once

#include <QObject>
#include <QString>

#include "data/foundation/models/RecordProperty.h"

namespace rewinda::shell {

// Opens the search results page, searching for the query when there is one.
class SearchModel : public QObject {
    Q_OBJECT

public:
    explicit SearchModel(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(QString, QueryText, queryText);
};

}  // namespace rewinda::shell
