#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "data/foundation/models/CmsQzStorageIdentity.h"
#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// A user whose storage work is under way, with what to call when it ends.
class CmsStorageUserState : public QObject {
    Q_OBJECT

public:
    explicit CmsStorageUserState(QObject* parent = nullptr) : QObject(parent) {}

    std::function<void()> Callback() const { return _callback; }
    void SetCallback(std::function<void()> callback) { _callback = std::move(callback); }

    REWINDA_RECORD_PROPERTY(std::shared_ptr<rewinda::data::CmsQzStorageIdentity>, User, user);

private:
    std::function<void()> _callback;
};

}  // namespace rewinda::data
