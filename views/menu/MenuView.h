#pragma once

#include <QtQml/qqmlregistration.h>

#include "platform/xaml/Frame.h"
#include "platform/xaml/Page.h"

namespace rewinda::views {

// The main menu page. Every other page is shown in its content frame, which becomes the navigation
// service's current frame.
class MenuView : public platform::xaml::Page {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(rewinda::platform::xaml::Frame* contentFrame READ ContentFrame WRITE SetContentFrame NOTIFY
                   contentFrameChanged)

public:
    explicit MenuView(QQuickItem* parent = nullptr);

    platform::xaml::Frame* ContentFrame() const { return _contentFrame; }
    void SetContentFrame(platform::xaml::Frame* frame);

signals:
    void contentFrameChanged();

private:
    QPointer<platform::xaml::Frame> _contentFrame;
};

}  // namespace rewinda::views
