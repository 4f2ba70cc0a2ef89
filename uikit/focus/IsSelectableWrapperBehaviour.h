#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <functional>
#include <memory>

#include "platform/xaml/Behavior.h"
#include "platform/xaml/ListViewBase.h"

namespace rewinda::uikit {

// Inside a list: selects the first item when the list gains focus with nothing selected, and, with
// navigateOnClick, opens the content of a clicked wrapper item (IContentWrapper) in the navigation
// service's current frame.
class IsSelectableWrapperBehaviour : public platform::xaml::Behavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool navigateOnClick MEMBER _navigateOnClick NOTIFY navigateOnClickChanged)

public:
    using Navigate = std::function<void(std::shared_ptr<QObject> content)>;

    explicit IsSelectableWrapperBehaviour(QObject* parent = nullptr) : Behavior(parent) {}

    // Where a clicked wrapper's content goes; the navigation command on the current frame unless a test
    // replaces it (an empty function restores it).
    static void SetNavigate(Navigate navigate);

signals:
    void navigateOnClickChanged();

protected:
    void OnAttached() override;

private:
    void OnItemClick(const QVariant& item);

    bool _navigateOnClick = false;
    QPointer<platform::xaml::ListViewBase> _list;
};

}  // namespace rewinda::uikit
