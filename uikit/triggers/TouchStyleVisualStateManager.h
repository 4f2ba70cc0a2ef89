#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace rewinda::uikit {

// Shows the touch-style scroll indicators whatever the pointer kind: "NoIndicator" goes through as it
// is, "TouchIndicator" and "MouseIndicator" both become "TouchIndicator", any other state is ignored.
// A scroll viewer's template calls it in place of VisualStateManager.
class TouchStyleVisualStateManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Always true, as the platform's own manager reports for states it may ignore.
    static bool GoToStateCore(QObject* control, const QString& stateName, bool useTransitions);
    Q_INVOKABLE bool goToState(QObject* control, const QString& stateName, bool useTransitions) {
        return GoToStateCore(control, stateName, useTransitions);
    }
};

}  // namespace rewinda::uikit
