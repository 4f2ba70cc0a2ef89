#pragma once

#include <QObject>

#include "data/foundation/models/NavigatedEventArgs.h"
#include "platform/Event.h"

namespace rewinda::platform::xaml {
class Frame;
}

namespace rewinda::shell {

class INavigationService {
public:
    // Sender: the frame that navigated.
    using NavigatedEvent = platform::Event<QObject*, const data::NavigatedEventArgs&>;

    virtual ~INavigationService() = default;

    // Raised for every completed navigation of the current frame.
    virtual NavigatedEvent& Navigated() = 0;
    // Empties the back stack of the current frame; fails with InvalidOperationException before one is set.
    virtual void ClearHistory() = 0;
    // The frame pages are shown in: the one set (the menu's content frame), else the window's root frame.
    virtual platform::xaml::Frame* CurrentFrame() const = 0;
    virtual void SetCurrentFrame(platform::xaml::Frame* frame) = 0;
};

}  // namespace rewinda::shell
