#pragma once

#include <QString>
#include <QVariant>

#include "MenuListBase.h"
#include "uikit/behaviours/PropertyDebouncer.h"

namespace rewinda::uikit {

// A menu the viewer walks without opening every entry passed: the arrow keys move the selected entry,
// and navigationItem (what the page binds to and acts on) follows only once the selection has rested
// for 0.3 seconds, or at once on Right, Left or a click. Right then also moves focus on to the right
// (unless allowFocusNavigationOnKeyPress is false; rightNavigationDisallowedForNavigationItemChange
// then tells that it was refused). Declared inside a ListView:
//   ListView { MenuListView { navigationItem: vm.selectedMenuItem; onNavigationItemChanged: ... } }
class MenuListView : public MenuListBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QVariant navigationItem READ NavigationItem WRITE SetNavigationItem NOTIFY navigationItemChanged)
    Q_PROPERTY(QString menuName READ MenuName WRITE SetMenuName NOTIFY menuNameChanged)
    Q_PROPERTY(bool isNavigationDefocussed READ IsNavigationDefocussed WRITE SetIsNavigationDefocussed NOTIFY
                   isNavigationDefocussedChanged)
    Q_PROPERTY(bool allowFocusNavigationOnKeyPress MEMBER _allowFocusNavigationOnKeyPress NOTIFY
                   allowFocusNavigationOnKeyPressChanged)
    Q_PROPERTY(bool rightNavigationDisallowedForNavigationItemChange READ
                   RightNavigationDisallowedForNavigationItemChange NOTIFY
                       rightNavigationDisallowedForNavigationItemChangeChanged)

public:
    explicit MenuListView(QObject* parent = nullptr);

    // Until something is assigned, the navigation item is a value equal to no item.
    QVariant NavigationItem() const { return _navigationItem; }
    void SetNavigationItem(const QVariant& item);
    bool HasNavigationItem() const;
    QString MenuName() const { return _menuName; }
    void SetMenuName(const QString& name);
    bool IsNavigationDefocussed() const { return _isNavigationDefocussed; }
    void SetIsNavigationDefocussed(bool value);
    bool AllowFocusNavigationOnKeyPress() const { return _allowFocusNavigationOnKeyPress; }
    void SetAllowFocusNavigationOnKeyPress(bool value);
    bool RightNavigationDisallowedForNavigationItemChange() const { return _rightDisallowed; }

    bool DebounceRequired(platform::xaml::VirtualKey key) const;
    void MoveRight(bool force);
    void OnNavigationReady();

signals:
    void navigationItemChanged();
    void menuNameChanged();
    void isNavigationDefocussedChanged();
    void allowFocusNavigationOnKeyPressChanged();
    void rightNavigationDisallowedForNavigationItemChangeChanged();

protected:
    void OnAttached() override;
    bool RetriesMissingContainers() const override { return true; }
    void OnKeyDown(platform::xaml::KeyRoutedEventArgs* e) override;
    void OnKeyUp(platform::xaml::KeyRoutedEventArgs* e) override;
    void OnItemClick() override;
    void OnLostFocus() override;
    void OnItemsChanged() override;

private:
    bool SelectionIsNavigationItem() const;
    void SetRightDisallowed(bool value);

    QVariant _navigationItem;
    QString _menuName;
    bool _isNavigationDefocussed = false;
    PropertyDebouncer _debouncer;
    bool _isMovingRightAfterNavigation = false;
    bool _allowFocusNavigationOnKeyPress = true;
    bool _rightDisallowed = false;
};

}  // namespace rewinda::uikit
