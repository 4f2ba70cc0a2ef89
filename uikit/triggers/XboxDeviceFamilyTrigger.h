/*
 * Declares a layout state trigger with one setting that flips which device family activates it;
 * the setter and its change signal let QML bind to that setting.
 */
#pragma once

#include <QtQml/qqmlregistration.h>

#include "platform/xaml/StateTriggerBase.h"

namespace rewinda::uikit {

// Active on the console family, or, with triggerWhenNotXbox, everywhere else.
class XboxDeviceFamilyTrigger : public platform::xaml::StateTriggerBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool triggerWhenNotXbox READ TriggerWhenNotXbox WRITE SetTriggerWhenNotXbox NOTIFY
                   triggerWhenNotXboxChanged)

public:
    explicit XboxDeviceFamilyTrigger(QObject* parent = nullptr);

    bool TriggerWhenNotXbox() const { return _triggerWhenNotXbox; }
    void SetTriggerWhenNotXbox(bool value);

signals:
    void triggerWhenNotXboxChanged();

private:
    // A layout that sets nothing gets the console case.
    bool _triggerWhenNotXbox = false;
};

}  // namespace rewinda::uikit
