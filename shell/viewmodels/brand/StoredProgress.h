#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "data/cms/storage/Progress.h"

namespace rewinda::data {
class ICmsStorageDevice;
}

namespace rewinda::shell {

class IDispatcherHelperService;

// The brand page's sections show the viewing progress stored on this device. The storage may answer on
// any thread and after the section is gone: `apply` runs on the UI thread, and only while `owner` lives.
class StoredProgress {
public:
    using ProgressList = QList<std::shared_ptr<data::Progress>>;

    static void Read(data::ICmsStorageDevice& storage, const QString& gamerId,
                     std::shared_ptr<IDispatcherHelperService> dispatcher, QObject* owner,
                     std::function<void(const ProgressList&)> apply);
};

}  // namespace rewinda::shell
