#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <optional>

#include "platform/xaml/XamlTypes.h"

class QQuickWindow;

namespace rewinda::platform::xaml {

// Keyboard focus of a window: which element has it, how it got there (programmatic, keyboard, pointer),
// routed got-focus/lost-focus on every change, and directional moves.
//
// Directional rule (FindNextElement / TryMoveFocus): candidates are the focusable elements (a tab stop:
// activeFocusOnTab, or a control whose focus policy takes Tab; visible and enabled) in the same pop-up as
// the focused element, or outside every pop-up when it is in none. A candidate must lie wholly beyond the
// focused element's edge in the direction (half a pixel of overlap allowed). Its score is the distance
// along the direction plus twice the gap between the two elements across it (0 when they overlap
// across); the lowest score wins, then the smaller distance between centres across, then tree order.
class FocusManager : public QObject {
    Q_OBJECT

public:
    static FocusManager* For(QQuickWindow* window);
    // The application window when one exists, else the window with keyboard focus.
    static QQuickWindow* CurrentWindow();
    static void SetCurrentWindow(QQuickWindow* window);

    static QQuickItem* GetFocusedElement(QQuickWindow* window = nullptr);
    // Gives `element` focus; false unless it is in a window, visible and enabled (itself and every ancestor).
    static bool Focus(QQuickItem* element, FocusState state);
    static FocusState GetFocusState(const QQuickItem* element);
    static bool IsFocusable(const QQuickItem* element);
    static bool CanTakeFocus(const QQuickItem* element);

    static QQuickItem* FindNextElement(FocusNavigationDirection direction, QQuickWindow* window = nullptr);
    static bool TryMoveFocus(FocusNavigationDirection direction, QQuickWindow* window = nullptr);

    // How the next focus change that code did not ask for came about.
    void NoteInput(FocusState cause) { _inputCause = cause; }

signals:
    void focusedElementChanged(QQuickItem* oldElement, QQuickItem* newElement);

private:
    explicit FocusManager(QQuickWindow* window);
    void OnActiveFocusItemChanged();
    QQuickItem* Focused() const;

    QQuickWindow* _window;
    QPointer<QQuickItem> _focused;
    FocusState _focusedState = FocusState::Unfocused;
    std::optional<FocusState> _requested;
    FocusState _inputCause = FocusState::Keyboard;
};

}  // namespace rewinda::platform::xaml
