#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace rewinda::uikit {

// Attached to a scrolling element: any assignment of hideOnXbox applies the device's scroll bars, hidden
// both ways on the console, elsewhere a vertical bar when needed and no horizontal scrolling at all.
class ScrollbarVisibilityAttachedBehavior : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ScrollbarVisibilityAttachedBehavior is an attached type")
    QML_ATTACHED(ScrollbarVisibilityAttachedBehavior)
    Q_PROPERTY(bool hideOnXbox READ HideOnXbox WRITE SetHideOnXbox NOTIFY hideOnXboxChanged)

public:
    explicit ScrollbarVisibilityAttachedBehavior(QObject* element) : QObject(element) {}
    static ScrollbarVisibilityAttachedBehavior* qmlAttachedProperties(QObject* object);

    bool HideOnXbox() const { return _hideOnXbox; }
    void SetHideOnXbox(bool value);

signals:
    void hideOnXboxChanged();

private:
    bool _hideOnXbox = false;
};

}  // namespace rewinda::uikit
