#pragma once

#include <QString>
#include <QVariant>

#include "platform/xaml/XamlTypes.h"

class QQuickItem;

namespace rewinda::platform::xaml {

// What a page and the frame's listeners learn about a navigation that has happened.
struct NavigationEventArgs {
    xaml::NavigationMode NavigationMode = xaml::NavigationMode::New;
    QString SourcePageType;  // the page type id navigated to
    QVariant Parameter;
    QQuickItem* Content = nullptr;  // the page now shown
};

// Asked of the page being left before anything changes; setting Cancel stops the navigation.
struct NavigatingCancelEventArgs {
    xaml::NavigationMode NavigationMode = xaml::NavigationMode::New;
    QString SourcePageType;  // the page type id about to be shown
    QVariant Parameter;
    bool Cancel = false;
};

// Raised by a frame that cannot show the requested page type.
struct NavigationFailedEventArgs {
    QString SourcePageType;
    QString Reason;
};

}  // namespace rewinda::platform::xaml
