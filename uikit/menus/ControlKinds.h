#pragma once

class QQuickItem;

namespace rewinda::uikit {

// What counts as a control (an element that takes focus itself) and as a panel (an element that only
// arranges others) in the UI kit's focus logic: a control is a tab stop, a Qt Quick Controls control or
// a list; anything else with children is a panel.
class ControlKinds {
public:
    static bool IsControl(const QQuickItem* item);
    // The first child of `panel` that is a control, or nullptr.
    static QQuickItem* FirstControlChild(const QQuickItem* panel);
};

}  // namespace rewinda::uikit
