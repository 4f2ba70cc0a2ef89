#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <optional>

#include "platform/system/Scheduler.h"
#include "platform/xaml/Behavior.h"
#include "platform/xaml/InputEventArgs.h"
#include "platform/xaml/ListViewBase.h"

namespace rewinda::uikit {

// What both menu lists do to the ListView (or GridView) they are declared in: isActive while focus is in
// the list, and each item container moved to the visual state "Active" or "NotActive", with "Selected"
// appended for the selected item. A list that gains focus from outside hands it to the selected item.
class MenuListBase : public platform::xaml::Behavior {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("MenuListBase is a base type")
    Q_PROPERTY(bool isActive READ IsActive WRITE SetIsActive NOTIFY isActiveChanged)

public:
    static constexpr int kMaxRetries = 10;
    static constexpr std::chrono::milliseconds kRetryInterval{10};

    explicit MenuListBase(QObject* parent = nullptr);
    ~MenuListBase() override;

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool value);

    QQuickItem* View() const;
    platform::xaml::ListViewBase* List() const { return _list; }
    QVariant SelectedItem() const;
    // Selects `item` when the list holds it (nothing selected for an item it does not hold).
    void SetSelectedItem(const QVariant& item);

    // Applies the item states; without a retry count, items that have no container yet are retried.
    void ApplyIsActiveState(std::optional<int> retryCount = std::nullopt);

signals:
    void isActiveChanged();

protected:
    void OnAttached() override;
    void OnDetaching() override;

    // Whether an item without a container is waited for (the newer list) or skipped (the old one).
    virtual bool RetriesMissingContainers() const = 0;
    virtual void OnKeyDown(platform::xaml::KeyRoutedEventArgs*) {}
    virtual void OnKeyUp(platform::xaml::KeyRoutedEventArgs*) {}
    virtual void OnItemClick() {}
    virtual void OnGotFocus();
    virtual void OnLostFocus();
    bool FocusIsInside() const;

protected slots:
    virtual void OnItemsChanged();

private:
    void StopRetry();

    bool _isActive = false;
    QPointer<platform::xaml::ListViewBase> _list;
    platform::system::Scheduler::TimerId _dt = platform::system::Scheduler::kNoTimer;
};

}  // namespace rewinda::uikit
