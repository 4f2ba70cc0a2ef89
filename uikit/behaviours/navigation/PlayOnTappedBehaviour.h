#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QVariant>

#include "platform/xaml/Behavior.h"

namespace rewinda::uikit {

// Plays `playableContent` when the element is tapped (clicked or touched); the tap goes on to others too.
class PlayOnTappedBehaviour : public platform::xaml::Behavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant playableContent MEMBER _playableContent)

public:
    using Behavior::Behavior;
    void OnTapped();

protected:
    void OnAttached() override;
    void OnDetaching() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVariant _playableContent;
    QPointer<QObject> _filtered;
};

}  // namespace rewinda::uikit
