#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>
#include <QString>
#include <QVariant>

#include "platform/xaml/Behavior.h"

namespace rewinda::uikit {

// Inside an element: on each Loaded, finds the ancestor named ancestorName (the element itself counts;
// without a match, the topmost element reached) and takes as data context that ancestor's data context
// (useAncestorDataContext) or the ancestor itself. The result is this behaviour's dataContext and, when
// the element declares a dataContext property (a page does), the element's too.
class DataContextFromAncestorBehaviour : public platform::xaml::Behavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString ancestorName MEMBER _ancestorName NOTIFY settingsChanged)
    Q_PROPERTY(bool useAncestorDataContext MEMBER _useAncestorDataContext NOTIFY settingsChanged)
    Q_PROPERTY(QVariant dataContext READ DataContext NOTIFY dataContextChanged)

public:
    explicit DataContextFromAncestorBehaviour(QObject* parent = nullptr) : Behavior(parent) {}

    QVariant DataContext() const { return _dataContext; }
    QQuickItem* FindAncestor() const;

signals:
    void settingsChanged();
    void dataContextChanged();

protected:
    void OnAttached() override;

private:
    void OnLoaded();

    QString _ancestorName;
    bool _useAncestorDataContext = false;
    QVariant _dataContext;
};

}  // namespace rewinda::uikit
