#pragma once

#include <QMetaObject>
#include <QString>

#include <functional>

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
};

}  // namespace rewinda::uikit
