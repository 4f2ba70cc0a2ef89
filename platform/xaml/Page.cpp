/*
 * Keeps the state a page shares with its frame and its layout: the owning frame, the data context
 * and the cache mode, each signalled only on a real change. The navigation hooks do nothing here,
 * so a subclass overrides just those it needs.
 */
#include "platform/xaml/Page.h"

#include "platform/xaml/Frame.h"
#include "platform/xaml/XamlModule.h"

namespace rewinda::platform::xaml {

Page::Page(QQuickItem* parent) : QQuickItem(parent) {
    XamlModule::EnsureRegistered();
}

Page::~Page() = default;

platform::xaml::Frame* Page::Frame() const {
    return _frame;
}

void Page::SetFrame(platform::xaml::Frame* frame) {
    if (_frame == frame) {
        return;
    }
    _frame = frame;
    emit frameChanged();
}

void Page::SetDataContext(const QVariant& value) {
    if (_dataContext == value) {
        return;
    }
    // The new value is in place before the hook runs, and the hook runs before listeners of
    // dataContextChanged hear of it.
    const QVariant old = std::exchange(_dataContext, value);
    OnDataContextChanged(old, _dataContext);
    emit dataContextChanged();
}

void Page::SetNavigationCacheMode(platform::xaml::NavigationCacheMode mode) {
    if (_cacheMode == mode) {
        return;
    }
    _cacheMode = mode;
    emit navigationCacheModeChanged();
}

QObject* Page::FindName(const QString& name) const {
    // Follows QObject children recursively, not visual ones.
    return findChild<QObject*>(name);
}

void Page::OnNavigatedTo(NavigationEventArgs&) {}

void Page::OnNavigatingFrom(NavigatingCancelEventArgs&) {}

void Page::OnNavigatedFrom(NavigationEventArgs&) {}

void Page::OnDataContextChanged(const QVariant&, const QVariant&) {}

}  // namespace rewinda::platform::xaml
