#pragma once

#include <QtQml/qqmlregistration.h>

#include "IHighlightAnchor.h"
#include "platform/xaml/TriggerBehavior.h"

namespace rewinda::uikit {

// Inside an element of a tile or list item: runs its actions whenever the nearest highlight anchor above
// it (ParentHighlight) becomes highlighted, or unhighlighted with triggerOnFalse, and once when it finds
// an anchor already in that state. It looks again whenever its element is loaded or moved (a recycled
// list item follows its new container). deviceType limits it to the console or to every other device.
class IsSelectableHighlightTrigger2 : public platform::xaml::TriggerBehavior, public IHighlightConsumer {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool triggerOnFalse MEMBER _triggerOnFalse NOTIFY settingsChanged)
    Q_PROPERTY(SupportedDeviceFamily deviceType MEMBER _deviceType NOTIFY settingsChanged)

public:
    enum class SupportedDeviceFamily { AllDevice = 0, XBox = 1, AllDeviceExceptXBox = 2 };
    Q_ENUM(SupportedDeviceFamily)

    explicit IsSelectableHighlightTrigger2(QObject* parent = nullptr) : TriggerBehavior(parent) {}
    ~IsSelectableHighlightTrigger2() override;

    void HighlightChanged(bool isHighlighted) override;
    bool IsRegistered() const { return _callbackRegistration != nullptr; }

signals:
    void settingsChanged();

protected:
    void OnAttached() override;
    void OnDetaching() override;

private:
    void AttachToHighlightAnchor();
    void Unregister();

    HighlightRegistration _callbackRegistration;
    bool _triggerOnFalse = false;
    SupportedDeviceFamily _deviceType = SupportedDeviceFamily::AllDevice;
};

}  // namespace rewinda::uikit
