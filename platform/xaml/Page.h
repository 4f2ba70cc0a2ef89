#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>

#include "platform/xaml/NavigationEventArgs.h"
#include "platform/xaml/XamlTypes.h"

Q_MOC_INCLUDE("platform/xaml/Frame.h")

namespace rewinda::platform::xaml {

class Frame;

// The root element of a page layout. Subclasses are registered QML types (QML_ELEMENT) and are the root
// of their layout; work that needs the layout's named elements belongs in componentComplete().
class Page : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant dataContext READ DataContext WRITE SetDataContext NOTIFY dataContextChanged)
    Q_PROPERTY(rewinda::platform::xaml::NavigationCacheMode navigationCacheMode READ NavigationCacheMode WRITE
                   SetNavigationCacheMode NOTIFY navigationCacheModeChanged)
    Q_PROPERTY(rewinda::platform::xaml::Frame* frame READ Frame NOTIFY frameChanged)

public:
    explicit Page(QQuickItem* parent = nullptr);
    ~Page() override;

    // The frame that navigated to this page (kept while the frame caches it); none for a page shown
    // otherwise.
    platform::xaml::Frame* Frame() const;

    QVariant DataContext() const { return _dataContext; }
    void SetDataContext(const QVariant& value);

    platform::xaml::NavigationCacheMode NavigationCacheMode() const { return _cacheMode; }
    void SetNavigationCacheMode(platform::xaml::NavigationCacheMode mode);

    // The first element below this page whose objectName is `name`, or nullptr.
    QObject* FindName(const QString& name) const;

signals:
    void dataContextChanged();
    void navigationCacheModeChanged();
    void frameChanged();

protected:
    virtual void OnNavigatedTo(NavigationEventArgs& e);
    virtual void OnNavigatingFrom(NavigatingCancelEventArgs& e);
    virtual void OnNavigatedFrom(NavigationEventArgs& e);
    virtual void OnDataContextChanged(const QVariant& oldValue, const QVariant& newValue);

private:
    friend class Frame;
    void SetFrame(platform::xaml::Frame* frame);

    QVariant _dataContext;
    platform::xaml::NavigationCacheMode _cacheMode = platform::xaml::NavigationCacheMode::Disabled;
    QPointer<platform::xaml::Frame> _frame;
};

}  // namespace rewinda::platform::xaml
