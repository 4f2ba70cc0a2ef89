#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>

namespace rewinda::views {

// One row on the console: three item buttons and a see-all button; Right on see-all opens the row.
class HomeSliceXboxView : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(HomeSliceXboxViewBase)
    Q_PROPERTY(QObject* sliceViewModel MEMBER _sliceViewModel NOTIFY sliceViewModelChanged)
    Q_PROPERTY(QQuickItem* button1 MEMBER button1 NOTIFY buttonsChanged)
    Q_PROPERTY(QQuickItem* button2 MEMBER button2 NOTIFY buttonsChanged)
    Q_PROPERTY(QQuickItem* button3 MEMBER button3 NOTIFY buttonsChanged)
    Q_PROPERTY(QQuickItem* seeAllButton MEMBER seeAllButton NOTIFY buttonsChanged)

public:
    // A focus scope, so that focus entering the row lands on one of its buttons.
    explicit HomeSliceXboxView(QQuickItem* parent = nullptr) : QQuickItem(parent) {
        setFlag(ItemIsFocusScope);
    }

    QList<QQuickItem*> GetButtons() const;
    // Right on see-all opens the row's page; the key is left to the platform as well.
    Q_INVOKABLE void seeAllButtonKeyDown(int key);

signals:
    void sliceViewModelChanged();
    void buttonsChanged();

private:
    QPointer<QObject> _sliceViewModel;
    QPointer<QQuickItem> button1;
    QPointer<QQuickItem> button2;
    QPointer<QQuickItem> button3;
    QPointer<QQuickItem> seeAllButton;
};

}  // namespace rewinda::views
