#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include "platform/xaml/StateTriggerBase.h"

namespace rewinda::uikit {

// Active when the device family identifier equals targetDeviceFamily, ignoring case
// ("Windows.Xbox", "Windows.Desktop", "Windows.Mobile").
class DeviceFamilyTrigger : public platform::xaml::StateTriggerBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString targetDeviceFamily READ TargetDeviceFamily WRITE SetTargetDeviceFamily NOTIFY
                   targetDeviceFamilyChanged)

public:
    explicit DeviceFamilyTrigger(QObject* parent = nullptr) : StateTriggerBase(parent) {}

    QString TargetDeviceFamily() const { return _target; }
    // An empty identifier fails with ArgumentException, as the device family's own comparison does.
    void SetTargetDeviceFamily(const QString& value);

signals:
    void targetDeviceFamilyChanged();

private:
    QString _target;
};

}  // namespace rewinda::uikit
