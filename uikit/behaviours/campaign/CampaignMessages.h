#pragma once

#include <QMetaObject>
#include <QString>

#include <functional>

#include "platform/xaml/ListViewBase.h"

namespace rewinda::platform::xaml {
class Behavior;
}

namespace rewinda::uikit {

// What the campaign behaviours share: sending the value and subscribing to their element's click.
class CampaignMessages {
public:
    // Sends an InternalCampaignValueMessage on the application's messenger.
    static void Send(const QString& value, const QString& extraValue = QString());

    // Connects a button's clicked() to `slot` of the behaviour (nothing for an element without it);
    // `track` receives the connection, so that detaching removes it.
    static void ConnectClick(platform::xaml::Behavior* behaviour, const char* slot,
                             const std::function<void(QMetaObject::Connection)>& track);

    // Connects a list's item clicks to the behaviour's OnItemClick (nothing for an element that is no list).
    template <typename B>
    static void ConnectItemClick(B* behaviour, const std::function<void(QMetaObject::Connection)>& track) {
        QObject* list = behaviour->AssociatedObject();
        if (!platform::xaml::ListViewBase::IsListView(list)) {
            return;
        }
        track(QObject::connect(platform::xaml::ListViewBase::For(list),
                               &platform::xaml::ListViewBase::itemClick, behaviour, &B::OnItemClick,
                               Qt::UniqueConnection));
    }
};

}  // namespace rewinda::uikit
