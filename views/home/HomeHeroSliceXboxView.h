#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <memory>
#include <optional>

#include "platform/mvvm/ObservableObject.h"
#include "shell/viewmodels/home/HomeSliceViewModel.h"

namespace rewinda::views {

// One dot of the hero carousel's index indicator.
class HomeHeroSliceSelectableItem : public platform::mvvm::ObservableObject {
    Q_OBJECT
    Q_PROPERTY(bool isSelected READ IsSelected NOTIFY isSelectedChanged)

public:
    bool IsSelected() const { return _isSelected; }
    // Notifies on every write, changed or not.
    void SetIsSelected(bool value) { Set(_isSelected, value, u"IsSelected"); }

signals:
    void isSelectedChanged();

private:
    bool _isSelected = false;
};

// The hero row on the console: a carousel with one button per item, an index indicator and a
// sliding row. Left and Right move through it and stop at both ends; End or the right trigger go to
// the next row.
class HomeHeroSliceXboxView : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(HomeHeroSliceXboxViewBase)
    Q_PROPERTY(QObject* sliceViewModel READ SliceViewModelObject WRITE SetSliceViewModelObject NOTIFY
                   sliceViewModelChanged)
    Q_PROPERTY(int currentIndex READ CurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(double targetOffset READ TargetOffset NOTIFY targetOffsetChanged)
    Q_PROPERTY(double rootWidth READ RootWidth NOTIFY buttonsRebuilt)
    Q_PROPERTY(QVariantList selectableItems READ SelectableItemObjects NOTIFY buttonsRebuilt)

public:
    using SelectableItem = HomeHeroSliceSelectableItem;

    static constexpr double kSlideWidth = 504;
    static constexpr double kPreviousSlideVisible = 52;
    static constexpr double kRootExtraWidth = 100;

    explicit HomeHeroSliceXboxView(QQuickItem* parent = nullptr);

    QList<QQuickItem*> GetButtons() const;
    void SelectItem(int index, bool focus) { SelectItemInternal(index, focus); }
    void SelectItem(QQuickItem* button, bool focus);
    void SelectItemInternal(int index, bool focus);
    void MoveToIndex(int index);
    std::optional<int> GetNext() const;
    std::optional<int> GetPrevious() const;

    // Called by each item button once it has loaded, with its slice item.
    Q_INVOKABLE void buttonLoaded(QQuickItem* button, QObject* item);
    // Called by each item button for a key; true when the carousel handled it.
    Q_INVOKABLE bool buttonKeyDown(QQuickItem* button, int key);
    Q_INVOKABLE void buttonClick(QObject* item);
    // Focus landed on the carousel itself or an inner element: on to the current button.
    Q_INVOKABLE bool onGotFocus(QQuickItem* originalSource);

    int CurrentIndex() const { return currentIndex; }
    QQuickItem* CurrentButton() const { return currentButton; }
    double TargetOffset() const { return _targetOffset; }
    double RootWidth() const { return kSlideWidth * sliceItemsCount + kRootExtraWidth; }
    const QList<std::shared_ptr<SelectableItem>>& SelectableItems() const { return selectableItems; }
    QVariantList SelectableItemObjects() const;
    shell::HomeSliceViewModel* SliceViewModel() const { return _dataContext; }
    QObject* SliceViewModelObject() const { return _dataContext; }
    void SetSliceViewModelObject(QObject* value);

signals:
    void sliceViewModelChanged();
    void currentIndexChanged();
    void targetOffsetChanged();
    void buttonsRebuilt();
    // Every item button has loaded.
    void ButtonsLoaded(HomeHeroSliceXboxView* sender);

private:
    int IndexOf(const QQuickItem* button) const;

    QList<QPointer<QQuickItem>> buttons;
    bool hasButtons = false;
    QPointer<QQuickItem> currentButton;
    int currentIndex = 0;
    QPointer<shell::HomeSliceViewModel> sliceViewModel;
    int sliceItemsCount = 0;
    QList<std::shared_ptr<SelectableItem>> selectableItems;
    QPointer<shell::HomeSliceViewModel> _dataContext;
    double _targetOffset = 0;
};

}  // namespace rewinda::views
