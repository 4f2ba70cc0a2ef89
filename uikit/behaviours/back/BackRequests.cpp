/*
 * Looks up the navigation service on each call and works from its current frame, so nothing is
 * cached; when the service, frame or page is absent, the lookups give null and GoBack does
 * nothing.
 */
#include "uikit/behaviours/back/BackRequests.h"

#include "data/foundation/IoC.h"
#include "platform/xaml/Frame.h"
#include "shell/navigation/INavigationService.h"
#include "views/base/CoreView.h"

namespace rewinda::uikit {

platform::xaml::Frame* BackRequests::CurrentFrame() {
    try {
        const auto navigation = data::IoC::Get<shell::INavigationService>();
        return navigation ? navigation->CurrentFrame() : nullptr;
    } catch (const std::exception&) {
        // A failed lookup counts as no frame.
        return nullptr;
    }
}

views::CoreView* BackRequests::CurrentPage() {
    platform::xaml::Frame* frame = CurrentFrame();
    return frame != nullptr ? qobject_cast<views::CoreView*>(frame->Content()) : nullptr;
}

void BackRequests::GoBack() {
    platform::xaml::Frame* frame = CurrentFrame();
    if (frame != nullptr && frame->CanGoBack()) {
        frame->GoBack();
    }
}

void BackRequests::Execute(QObject* command, const QVariant& parameter) {
    if (command != nullptr) {
        // Execute is found by name and has run by the time this returns.
        QMetaObject::invokeMethod(command, "Execute", Qt::DirectConnection, Q_ARG(QVariant, parameter));
    }
}

}  // namespace rewinda::uikit
