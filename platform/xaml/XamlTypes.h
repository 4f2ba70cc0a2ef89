#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

// Enumerations of the UI layer, visible to QML as Xaml.<Value>.
namespace rewinda::platform::xaml {
Q_NAMESPACE
QML_NAMED_ELEMENT(Xaml)

enum class NavigationMode { New, Back, Forward, Refresh };
Q_ENUM_NS(NavigationMode)

enum class NavigationCacheMode { Disabled, Required, Enabled };
Q_ENUM_NS(NavigationCacheMode)

enum class FocusState { Unfocused, Pointer, Keyboard, Programmatic };
Q_ENUM_NS(FocusState)

enum class FocusNavigationDirection { Next, Previous, Up, Down, Left, Right, None };
Q_ENUM_NS(FocusNavigationDirection)

enum class Visibility { Visible, Collapsed };
Q_ENUM_NS(Visibility)

enum class ScrollBarVisibility { Disabled, Auto, Hidden, Visible };
Q_ENUM_NS(ScrollBarVisibility)

enum class AppViewBackButtonVisibility { Visible, Collapsed };
Q_ENUM_NS(AppViewBackButtonVisibility)

enum class PlacementMode { Bottom, Left, Mouse, Right, Top };
Q_ENUM_NS(PlacementMode)

enum class ScrollIntoViewAlignment { Default, Leading };
Q_ENUM_NS(ScrollIntoViewAlignment)

enum class ApplicationViewBoundsMode { UseVisible, UseCoreWindow };
Q_ENUM_NS(ApplicationViewBoundsMode)

}  // namespace rewinda::platform::xaml
