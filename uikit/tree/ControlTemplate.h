#pragma once

#include <QQuickItem>
#include <QUrl>

namespace rewinda::uikit {

// Gives a templated control its layout: creates the template (a QML file of the UI kit, loaded by URL
// in the control's own context) with the control as its required property `control`, places it to
// fill the control, and moves the template's visual-state groups onto the control, so that
// VisualStateManager::GoToState(control, ...) switches the template's states. Template parts are found
// by name (VisualTreeUtility::FindNamed). Returns the template root, or nullptr (with a warning) when
// the template cannot be created.
class ControlTemplate {
public:
    static QQuickItem* Apply(QQuickItem* control, const QUrl& templateUrl);
    // The URL of a template file shipped with the UI kit.
    static QUrl UiKitTemplate(const char* fileName);
};

}  // namespace rewinda::uikit
