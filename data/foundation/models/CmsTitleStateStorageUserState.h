#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "data/foundation/models/CmsTitleStateSettings.h"
#include "data/foundation/models/RecordProperty.h"

namespace rewinda::data {

// Title-state settings whose storage work is under way, with what to call when it ends.
class CmsTitleStateStorageUserState : public QObject {
    Q_OBJECT

public:
    explicit CmsTitleStateStorageUserState(QObject* parent = nullptr) : QObject(parent) {}

    std::function<void()> Callback() const { return _callback; }
    void SetCallback(std::function<void()> callback) { _callback = std::move(callback); }

    REWINDA_RECORD_PROPERTY(std::shared_ptr<rewinda::data::CmsTitleStateSettings>, CmsQzCookieStorage,
                            cmsQzCookieStorage);

private:
    std::function<void()> _callback;
};

}  // namespace rewinda::data
