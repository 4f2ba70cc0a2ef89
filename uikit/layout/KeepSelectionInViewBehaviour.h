#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <memory>

#include "platform/xaml/Behavior.h"
#include "platform/xaml/DispatcherTimer.h"
#include "platform/xaml/ListViewBase.h"

namespace rewinda::uikit {

// Inside a ListView or GridView: keeps the selected item scrolled into view while the layout settles
// after a selection change: 19 times, every 10 ms. A new selection starts the count again.
class KeepSelectionInViewBehaviour : public platform::xaml::Behavior {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int kTicks = 20;

    explicit KeepSelectionInViewBehaviour(QObject* parent = nullptr) : Behavior(parent) {}
    bool IsKeeping() const { return _timer && _timer->IsEnabled(); }

protected:
    void OnAttached() override;
    void OnDetaching() override;

private:
    void OnSelectionChanged();

    QPointer<platform::xaml::ListViewBase> _list;
    std::unique_ptr<platform::xaml::DispatcherTimer> _timer;
    int _ticks = 0;
};

}  // namespace rewinda::uikit
