#pragma once

#include <QObject>
#include <memory>

#include "data/foundation/models/RecordProperty.h"
#include "data/gateway/SliceModel.h"

namespace rewinda::shell {

// Opens the page of one home row: the row and its position on the home page.
class HomeChildModel : public QObject {
    Q_OBJECT

public:
    explicit HomeChildModel(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(std::shared_ptr<rewinda::data::SliceModel>, Slice, slice);
    REWINDA_RECORD_PROPERTY(int, SliceIndex, sliceIndex);
};

}  // namespace rewinda::shell
