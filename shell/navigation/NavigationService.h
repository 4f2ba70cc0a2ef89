#pragma once

#include <QObject>
#include <QPointer>

#include "platform/xaml/Frame.h"

namespace rewinda::shell {

// The frame in which pages are shown: the menu page's content frame once it exists.
class NavigationService : public QObject {
    Q_OBJECT
    Q_PROPERTY(rewinda::platform::xaml::Frame* currentFrame READ CurrentFrame WRITE SetCurrentFrame NOTIFY
                   currentFrameChanged)

public:
    using QObject::QObject;

    platform::xaml::Frame* CurrentFrame() const { return _currentFrame; }
    void SetCurrentFrame(platform::xaml::Frame* frame);

signals:
    void currentFrameChanged();

private:
    QPointer<platform::xaml::Frame> _currentFrame;
};

}  // namespace rewinda::shell
