#pragma once

#include <QObject>

#include "data/foundation/models/RecordProperty.h"

namespace rewinda::shell {

// Opens the categories page on its default genre.
class CategoriesPageModel : public QObject {
    Q_OBJECT

public:
    explicit CategoriesPageModel(QObject* parent = nullptr) : QObject(parent) {}
};

}  // namespace rewinda::shell
