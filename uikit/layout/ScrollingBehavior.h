#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariant>

namespace rewinda::uikit {

// Attached to a ListView or GridView: ScrollingBehavior.scrollToItem: item scrolls the list, right after
// the current event, so that the item is shown at the leading edge.
class ScrollingBehavior : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ScrollingBehavior is an attached type")
    QML_ATTACHED(ScrollingBehavior)
    Q_PROPERTY(QVariant scrollToItem READ ScrollToItem WRITE SetScrollToItem NOTIFY scrollToItemChanged)

public:
    explicit ScrollingBehavior(QObject* element) : QObject(element) {}
    static ScrollingBehavior* qmlAttachedProperties(QObject* object);

    QVariant ScrollToItem() const { return _item; }
    void SetScrollToItem(const QVariant& item);

signals:
    void scrollToItemChanged();

private:
    QVariant _item;
};

}  // namespace rewinda::uikit
