#include "data/cms/providers/CmsChannelDataProvider.h"

#include <QMetaEnum>

#include "data/foundation/models/CatalogueEnums.h"

namespace rewinda::data {

void CmsChannelDataProvider::GetAllChannels(ChannelsCallback callback) {
    callback(GetEnumValues());
}

ChannelList CmsChannelDataProvider::GetEnumValues() {
    const QMetaEnum channels = QMetaEnum::fromType<Channels>();
    ChannelList list;
    for (int value = 0;; ++value) {
        const char* key = channels.valueToKey(value);
        if (!key) {
            break;
        }
        auto channel = std::make_shared<ChannelModel>();
        channel->SetCode(QString::fromLatin1(key));
        list.append(std::move(channel));
    }
    return list;
}

}  // namespace rewinda::data
