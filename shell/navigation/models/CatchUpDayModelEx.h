#pragma once

#include <QObject>
#include <memory>

#include "data/foundation/models/CatchUpDayModel.h"
#include "data/foundation/models/RecordProperty.h"

namespace rewinda::shell {

// A catch-up day together with the channel filter to show it with.
class CatchUpDayModelEx : public QObject {
    Q_OBJECT

public:
    explicit CatchUpDayModelEx(QObject* parent = nullptr) : QObject(parent) {}

    REWINDA_RECORD_PROPERTY(std::shared_ptr<rewinda::data::CatchUpDayModel>, Model, model);
    REWINDA_RECORD_PROPERTY(QString, ActiveChannelFilter, activeChannelFilter);
};

}  // namespace rewinda::shell
