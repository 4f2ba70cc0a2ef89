#pragma once

#include <QPointer>
#include <atomic>
#include <chrono>

#include "SelfFocusedHighlightAnchor.h"

namespace rewinda::uikit {

// Also highlighted while a mouse or pen is over the element, with one such anchor in the whole
// application at a time; and a focus that a touch brought (within 750 ms of a touch on the element)
// shows no highlight, until a mouse or pen enters again.
class FocusPointerHighlightAnchor : public SelfFocusedHighlightAnchor {
    Q_OBJECT

public:
    enum class PointerKind { Mouse, Pen, Touch, Unknown };
    static constexpr std::chrono::milliseconds kTouchFocusWindow{750};

    explicit FocusPointerHighlightAnchor(QObject* parent = nullptr) : SelfFocusedHighlightAnchor(parent) {}
    ~FocusPointerHighlightAnchor() override;

    bool IsHighlighted() const override { return _isPointerOver || IsFocused(); }
    bool IsPointerOver() const { return _isPointerOver; }
    static FocusPointerHighlightAnchor* CurrentPointerOverAnchor() {
        return s_currentPointerOverAnchor.load();
    }

    void Attach(QQuickItem* element) override;
    void Detach() override;

    // What the element's pointer events report (open to tests).
    void UiElement_PointerEntered(QObject* sender, PointerKind kind);
    void UiElement_PointerExited(PointerKind kind);

protected:
    void _uiElement_GotFocus(QQuickItem* sender) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ClearPointerOver();

    static std::atomic<FocusPointerHighlightAnchor*> s_currentPointerOverAnchor;
    bool _isPointerOver = false;
    QPointer<QObject> _pointerEntered;
    std::chrono::milliseconds _pointerEnteredTime = std::chrono::milliseconds::min();
    bool _isTouchFocused = false;
    QPointer<QQuickItem> _element;
    QPointer<QObject> _touchWatchedWindow;
};

}  // namespace rewinda::uikit
