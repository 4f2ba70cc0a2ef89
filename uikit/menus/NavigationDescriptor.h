#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>

namespace rewinda::uikit {

// One focusable column of a FocusTransitionManager: its element, the visual state to show while focus
// is in it, the state to show when focus leaves the whole root control from it (each may be absent,
// never empty or blank), and its neighbours for directional focus.
struct NavigationDescriptor {
    // Throws ArgumentNullException naming "source" without a source, ArgumentException for an empty or
    // blank state name.
    explicit NavigationDescriptor(QQuickItem* source, const QString& focusState = {},
                                  const QString& outOfScopeState = {});

    QString FocusState;
    QString OutOfScopeState;
    QPointer<QQuickItem> Source;
    QPointer<QQuickItem> Left;
    QPointer<QQuickItem> Right;
    QPointer<QQuickItem> Up;
    QPointer<QQuickItem> Down;
};

}  // namespace rewinda::uikit
