#pragma once

#include <QObject>
#include <QVariant>

namespace rewinda::platform::xaml {
class Frame;
}

namespace rewinda::views {
class CoreView;
}

namespace rewinda::uikit {

// What the back-request behaviours share.
class BackRequests {
public:
    // The navigation service's current frame, or null.
    static platform::xaml::Frame* CurrentFrame();
    // The page shown in the current frame when it is a page base, else null.
    static views::CoreView* CurrentPage();
    // Goes back in the current frame when it can (a frame with nothing behind it stays as it is).
    static void GoBack();
    // Runs a command object's Execute(parameter), whatever its can-execute state.
    static void Execute(QObject* command, const QVariant& parameter = {});
};

}  // namespace rewinda::uikit
