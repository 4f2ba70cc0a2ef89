/*
 * Relays the completed navigations of one frame to the listeners of the Navigated event. Setting a
 * frame stores it, moves the single signal connection to it and then announces the change; each
 * navigation it reports is turned into event arguments and raised with that frame as sender. Both
 * frame fields are guarded pointers that turn null when their frame is destroyed.
 */
#include "shell/navigation/NavigationService.h"

#include "data/foundation/Exception.h"
#include "platform/xaml/AppWindow.h"

namespace rewinda::shell {

// The members, the event among them, are destroyed before QObject's destructor would drop the
// connection, so it is cut here first.
NavigationService::~NavigationService() {
    QObject::disconnect(_navigatedConnection);
}

// Falls back to the window's root frame while no frame is set; the listening and ClearHistory use
// the stored frame only.
platform::xaml::Frame* NavigationService::CurrentFrame() const {
    if (_currentFrame) {
        return _currentFrame;
    }
    auto* window = platform::xaml::AppWindow::Current();
    return window != nullptr ? window->RootFrame() : nullptr;
}

void NavigationService::SetCurrentFrame(platform::xaml::Frame* frame) {
    if (_currentFrame == frame) {
        return;
    }
    platform::xaml::Frame* old = _currentFrame;
    _currentFrame = frame;
    OnFrameChanges(old, frame);
    Q_EMIT currentFrameChanged();
}

void NavigationService::OnFrameChanges() {
    OnFrameChanges(_listenedFrame, _currentFrame);
}

void NavigationService::OnFrameChanges(platform::xaml::Frame* oldFrame, platform::xaml::Frame* newFrame) {
    (void)oldFrame;
    if (_listenedFrame == newFrame && _navigatedConnection) {
        return;
    }
    // Dropping the old connection before making a new one keeps a navigation from being reported
    // twice.
    QObject::disconnect(_navigatedConnection);
    _listenedFrame = newFrame;
    if (newFrame == nullptr) {
        return;
    }
    _navigatedConnection = connect(newFrame, &platform::xaml::Frame::navigated, this,
                                   [this, newFrame](platform::xaml::NavigationEventArgs* e) {
                                       if (e != nullptr) {
                                           OnNavigated(newFrame, *e);
                                       }
                                   });
}

void NavigationService::OnNavigated(platform::xaml::Frame* frame,
                                    const platform::xaml::NavigationEventArgs& e) {
    // Only the page base declares an analytics name; other pages have none.
    QString analyticsPageName;
    if (e.Content != nullptr) {
        const QVariant name = e.Content->property("analyticsPageName");
        if (name.isValid()) {
            analyticsPageName = name.toString();
        }
    }
    const data::NavigatedEventArgs args(e.Parameter, analyticsPageName,
                                        e.NavigationMode == platform::xaml::NavigationMode::Back);
    _navigated.Raise(frame, args);
}

void NavigationService::ClearHistory() {
    if (!_currentFrame) {
        throw data::InvalidOperationException(QStringLiteral("No frame shows the pages yet."));
    }
    _currentFrame->ClearBackStack();
}

}  // namespace rewinda::shell
