/*
 * Gives a list an initial selection on focus and opens the content behind clicked wrapper items.
 * OnAttached finds the list and makes the connections; a click then passes through OnItemClick and
 * AsWrapper to NavigateToContent, which prefers the function set by SetNavigate. That function is
 * static state shared by every instance of the behaviour.
 */
#include "uikit/focus/IsSelectableWrapperBehaviour.h"

#include "data/foundation/IoC.h"
#include "platform/xaml/Frame.h"
#include "platform/xaml/RoutedEvents.h"
#include "shell/navigation/INavigationService.h"
#include "shell/navigation/NavigateToCommand.h"
#include "shell/viewmodels/IContentWrapper.h"

namespace rewinda::uikit {

namespace {

IsSelectableWrapperBehaviour::Navigate& Navigator() {
    static IsSelectableWrapperBehaviour::Navigate navigate;
    return navigate;
}

void NavigateToContent(std::shared_ptr<QObject> content) {
    if (Navigator()) {
        Navigator()(std::move(content));
        return;
    }
    shell::NavigateToCommand::Navigate(data::IoC::Get<shell::INavigationService>()->CurrentFrame(),
                                       QVariant::fromValue(std::move(content)), QStringLiteral(""));
}

// An item may hold its object as a shared pointer or a raw one, so both are tried; anything that
// is not a wrapper gives null. The result is borrowed and must be used while the item still keeps
// the object alive.
const shell::IContentWrapper* AsWrapper(const QVariant& item) {
    if (auto shared = item.value<std::shared_ptr<QObject>>()) {
        return dynamic_cast<const shell::IContentWrapper*>(shared.get());
    }
    return dynamic_cast<const shell::IContentWrapper*>(item.value<QObject*>());
}

}  // namespace

void IsSelectableWrapperBehaviour::SetNavigate(Navigate navigate) {
    Navigator() = std::move(navigate);
}

void IsSelectableWrapperBehaviour::OnAttached() {
    _list = platform::xaml::ListViewBase::For(AssociatedObject());
    if (!_list) {
        return;
    }
    Track(connect(platform::xaml::RoutedEvents::For(_list->View()), &platform::xaml::RoutedEvents::gotFocus,
                  this, [this] {
                      // A negative index means no selection, so an existing choice survives the
                      // list regaining focus, and an empty list is left alone.
                      if (_list && _list->SelectedIndex() < 0 && _list->Count() > 0) {
                          _list->SetSelectedIndex(0);
                      }
                  }));
    // Read once, on attaching: the click connection exists only if the property was already true
    // by then.
    if (_navigateOnClick) {
        _list->SetIsItemClickEnabled(true);
        Track(connect(_list, &platform::xaml::ListViewBase::itemClick, this,
                      [this](platform::xaml::ItemClickEventArgs* e) { OnItemClick(e->ClickedItem()); }));
    }
}

// The container of an item shows that very item here, so one navigation covers both.
void IsSelectableWrapperBehaviour::OnItemClick(const QVariant& item) {
    if (const shell::IContentWrapper* wrapper = AsWrapper(item)) {
        NavigateToContent(wrapper->WrappedContent());
    }
}

}  // namespace rewinda::uikit
