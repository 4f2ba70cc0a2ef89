/*
 * Wraps campaign values in a message for the default messenger and hooks behaviours to the clicks
 * of the button they are attached to.
 */
#include "uikit/behaviours/campaign/CampaignMessages.h"

#include "platform/mvvm/Messenger.h"
#include "platform/xaml/Behavior.h"
#include "shell/messages/InternalCampaignValueMessage.h"

namespace rewinda::uikit {

void CampaignMessages::Send(const QString& value, const QString& extraValue) {
    shell::InternalCampaignValueMessage message;
    message.SetInternalCampaignValue(value);
    message.SetExtraInternalCampaignValue(extraValue);
    platform::mvvm::Messenger::Default()->Send(message);
}

void CampaignMessages::ConnectClick(platform::xaml::Behavior* behaviour, const char* slot,
                                    const std::function<void(QMetaObject::Connection)>& track) {
    QObject* button = behaviour->AssociatedObject();
    // The string-based connect looks the signal up at run time, so an element without clicked() is
    // filtered out here instead of failing in connect.
    if (button == nullptr || button->metaObject()->indexOfSignal("clicked()") < 0) {
        return;
    }
    // Qt::UniqueConnection keeps a repeated connect of the same button and slot from sending the
    // value twice per click.
    track(QObject::connect(button, SIGNAL(clicked()), behaviour, slot, Qt::UniqueConnection));
}

}  // namespace rewinda::uikit
