/*
 * Looks up an ancestor each time its element loads and publishes it, or its dataContext property,
 * as a data context. OnAttached only connects to the loaded event; OnLoaded does the search,
 * stores the result and signals the change.
 */
#include "uikit/layout/DataContextFromAncestorBehaviour.h"

#include <QQuickItem>

#include "platform/xaml/Lifecycle.h"
#include "platform/xaml/VisualTreeHelper.h"

namespace rewinda::uikit {

void DataContextFromAncestorBehaviour::OnAttached() {
    if (auto* element = qobject_cast<QQuickItem*>(AssociatedObject())) {
        Track(connect(platform::xaml::Lifecycle::For(element), &platform::xaml::Lifecycle::loaded, this,
                      &DataContextFromAncestorBehaviour::OnLoaded));
    }
}

QQuickItem* DataContextFromAncestorBehaviour::FindAncestor() const {
    if (_ancestorName.isNull()) {
        return nullptr;
    }
    QQuickItem* candidate = nullptr;
    for (QQuickItem* item = qobject_cast<QQuickItem*>(AssociatedObject()); item != nullptr;
         item = platform::xaml::VisualTreeHelper::GetParent(item)) {
        // Recorded before the name is compared, so when the parents run out the last item visited
        // is still the result.
        candidate = item;
        if (item->objectName() == _ancestorName) {
            break;
        }
    }
    return candidate;
}

void DataContextFromAncestorBehaviour::OnLoaded() {
    QQuickItem* ancestor = FindAncestor();
    if (ancestor == nullptr) {
        return;
    }
    _dataContext =
        _useAncestorDataContext ? ancestor->property("dataContext") : QVariant::fromValue(ancestor);
    QObject* element = AssociatedObject();
    // Calling setProperty with an undeclared name would quietly add a dynamic property to the
    // element, so the name is checked first.
    if (element->metaObject()->indexOfProperty("dataContext") >= 0) {
        element->setProperty("dataContext", _dataContext);
    }
    emit dataContextChanged();
}

}  // namespace rewinda::uikit
