/*
 * Asks the storage for a gamer's progress and passes the list to the callback through the
 * dispatcher, unless the owner has gone.
 */
#include "shell/viewmodels/brand/StoredProgress.h"

#include <QPointer>

#include "data/cms/storage/ICmsStorageDevice.h"
#include "shell/services/IDispatcherHelperService.h"

namespace rewinda::shell {

void StoredProgress::Read(data::ICmsStorageDevice& storage, const QString& gamerId,
                          std::shared_ptr<IDispatcherHelperService> dispatcher, QObject* owner,
                          std::function<void(const ProgressList&)> apply) {
    QPointer<QObject> guard(owner);
    storage.RetrieveUserDataFromTitle(
        gamerId, [guard, dispatcher = std::move(dispatcher),
                  apply = std::move(apply)](const std::shared_ptr<data::QzUserModel>& user) {
            if (!guard) {
                return;
            }
            // A missing user becomes an empty list, so the callback still runs and can replace
            // older progress.
            const ProgressList list = user ? user->ProgressList() : ProgressList();
            dispatcher->CheckBeginInvokeOnUI([guard, list, apply] {
                // Tested a second time because the owner may be destroyed between posting this
                // call and running it.
                if (guard) {
                    apply(list);
                }
            });
        });
}

}  // namespace rewinda::shell
