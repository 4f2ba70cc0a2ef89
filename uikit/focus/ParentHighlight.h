#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <optional>

#include "SelfFocusedHighlightAnchor.h"

namespace rewinda::uikit {

// Marks an element as the anchor of a highlight that elements inside it follow (through
// IsSelectableHighlightTrigger2): ParentHighlight.selfHighlight: ParentHighlight.FocusOnly (highlighted
// while focus is within) or ParentHighlight.FocusOrPointerOver (also while a mouse or pen is over it).
// Assigning a mode creates the element's anchor, readable as ParentHighlight.highlightAnchor.
class ParentHighlight : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ParentHighlight is an attached type")
    QML_ATTACHED(ParentHighlight)
    Q_PROPERTY(ParentHighlightTriggerMode selfHighlight READ GetSelfHighlight WRITE SetSelfHighlight NOTIFY
                   selfHighlightChanged)
    Q_PROPERTY(QObject* highlightAnchor READ HighlightAnchorObject NOTIFY highlightAnchorChanged)

public:
    enum class ParentHighlightTriggerMode { FocusOnly = 0, FocusOrPointerOver = 1 };
    Q_ENUM(ParentHighlightTriggerMode)

    explicit ParentHighlight(QObject* element) : QObject(element) {}
    static ParentHighlight* qmlAttachedProperties(QObject* object);
    static ParentHighlight* Find(const QObject* element);

    // Until a mode is assigned there is none (reads as FocusOnly).
    ParentHighlightTriggerMode GetSelfHighlight() const {
        return _mode.value_or(ParentHighlightTriggerMode::FocusOnly);
    }
    void SetSelfHighlight(ParentHighlightTriggerMode mode);

    IHighlightAnchor* GetHighlightAnchor() const;
    void SetHighlightAnchor(SelfFocusedHighlightAnchor* anchor);
    QObject* HighlightAnchorObject() const { return _anchor; }

signals:
    void selfHighlightChanged();
    void highlightAnchorChanged();

private:
    void SelfHighlightPropertyChanged(ParentHighlightTriggerMode mode);

    std::optional<ParentHighlightTriggerMode> _mode;
    QPointer<SelfFocusedHighlightAnchor> _anchor;
};

}  // namespace rewinda::uikit
