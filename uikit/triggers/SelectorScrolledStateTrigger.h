#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>

#include "platform/xaml/ScrollViewer.h"
#include "platform/xaml/StateTriggerBase.h"

namespace rewinda::uikit {

// Active while the list's scroll viewer is within gapTriggerSize pixels of its top (GapPlacement.Top)
// or of its bottom (Bottom); reports only when that changes. With isXboxOnly it attaches only on the
// console family.
class SelectorScrolledStateTrigger : public platform::xaml::StateTriggerBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QQuickItem* sourceElement READ SourceElement WRITE SetSourceElement NOTIFY sourceElementChanged)
    Q_PROPERTY(GapPlacement gapPlacement READ Placement WRITE SetGapPlacement NOTIFY settingsChanged)
    Q_PROPERTY(bool isXboxOnly READ IsXboxOnly WRITE SetIsXboxOnly NOTIFY settingsChanged)
    Q_PROPERTY(int gapTriggerSize READ GapTriggerSize WRITE SetGapTriggerSize NOTIFY settingsChanged)

public:
    enum class GapPlacement { Top = 0, Bottom = 1 };
    Q_ENUM(GapPlacement)

    explicit SelectorScrolledStateTrigger(QObject* parent = nullptr) : StateTriggerBase(parent) {}

    QQuickItem* SourceElement() const { return _source; }
    void SetSourceElement(QQuickItem* element);
    GapPlacement Placement() const { return _placement; }
    void SetGapPlacement(GapPlacement value);
    bool IsXboxOnly() const { return _isXboxOnly; }
    void SetIsXboxOnly(bool value);
    int GapTriggerSize() const { return _gapTriggerSize; }
    void SetGapTriggerSize(int value);

    platform::xaml::ScrollViewer* AttachedScrollViewer() const { return _scrollViewer; }

signals:
    void sourceElementChanged();
    void settingsChanged();

private:
    void TryAttachToScrollViewer();
    void Evaluate();

    QPointer<QQuickItem> _source;
    GapPlacement _placement = GapPlacement::Top;
    bool _isXboxOnly = false;
    int _gapTriggerSize = 20;
    QPointer<platform::xaml::ScrollViewer> _scrollViewer;
    bool _lastState = false;
    QMetaObject::Connection _loaded;
};

}  // namespace rewinda::uikit
