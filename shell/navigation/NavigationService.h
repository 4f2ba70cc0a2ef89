#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>

#include "platform/xaml/Frame.h"
#include "shell/navigation/INavigationService.h"

namespace rewinda::shell {

// Knows the frame in which pages are shown (the menu page's content frame once it exists) and reports
// every navigation completed in it.
class NavigationService : public QObject, public INavigationService {
    Q_OBJECT
    Q_PROPERTY(rewinda::platform::xaml::Frame* currentFrame READ CurrentFrame WRITE SetCurrentFrame NOTIFY
                   currentFrameChanged)

public:
    using QObject::QObject;
    ~NavigationService() override;

    NavigatedEvent& Navigated() override { return _navigated; }
    void ClearHistory() override;

    platform::xaml::Frame* CurrentFrame() const override;
    // Stores the frame and moves the navigation listening from the old frame to the new one.
    void SetCurrentFrame(platform::xaml::Frame* frame) override;
    // Listens to the current frame's navigations (again); harmless when it already does.
    void OnFrameChanges();

    // Hide and show the main menu; set by the menu page, run by the player page. Either may be unset.
    std::function<void()> DisableMenu() const { return _disableMenu; }
    void SetDisableMenu(std::function<void()> action) { _disableMenu = std::move(action); }
    std::function<void()> EnableMenu() const { return _enableMenu; }
    void SetEnableMenu(std::function<void()> action) { _enableMenu = std::move(action); }

signals:
    void currentFrameChanged();

private:
    void OnFrameChanges(platform::xaml::Frame* oldFrame, platform::xaml::Frame* newFrame);
    void OnNavigated(platform::xaml::Frame* frame, const platform::xaml::NavigationEventArgs& e);

    QPointer<platform::xaml::Frame> _currentFrame;
    QPointer<platform::xaml::Frame> _listenedFrame;
    QMetaObject::Connection _navigatedConnection;
    NavigatedEvent _navigated;
    std::function<void()> _disableMenu;
    std::function<void()> _enableMenu;
};

}  // namespace rewinda::shell
