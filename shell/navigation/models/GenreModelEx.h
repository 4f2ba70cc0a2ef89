#pragma once

#include <QObject>
#include <memory>

#include "data/foundation/models/GenreModel.h"
#include "data/foundation/models/RecordProperty.h"

namespace rewinda::shell {

// A genre together with the order its brands are arranged in.
class GenreModelEx : public QObject {
    Q_OBJECT

public:
    explicit GenreModelEx(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(std::shared_ptr<rewinda::data::GenreModel>, Model, model);
    REWINDA_RECORD_PROPERTY(QString, ActiveArrangeByFilter, activeArrangeByFilter);
};

}  // namespace rewinda::shell
