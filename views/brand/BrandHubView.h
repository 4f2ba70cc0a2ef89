#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>

#include <memory>

#include "platform/xaml/Frame.h"
#include "shell/viewmodels/brand/BrandHubViewModel.h"
#include "uikit/behaviours/PropertyDebouncer.h"
#include "views/base/CoreView.h"

namespace rewinda::platform::xaml {
class BackRequestedEventArgs;
}

namespace rewinda::views {

// The page of one programme: its title and summary, a section menu and a frame that shows the chosen
// section (the Watch panel, one series' episodes, more like this, or the My List panel).
class BrandHubView : public CoreView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(rewinda::platform::xaml::Frame* contentFrame READ ContentFrame WRITE SetContentFrame NOTIFY
                   contentFrameChanged)
    Q_PROPERTY(QQuickItem* menuList READ MenuList WRITE SetMenuList NOTIFY menuListChanged)
    Q_PROPERTY(QQuickItem* signInView READ SignInView WRITE SetSignInView NOTIFY signInViewChanged)

public:
    explicit BrandHubView(QQuickItem* parent = nullptr);
    ~BrandHubView() override;

    shell::BrandHubViewModel* BrandViewModel() const;

    platform::xaml::Frame* ContentFrame() const { return _contentFrame; }
    // The layout may offer several frames; the last one connected is used.
    void SetContentFrame(platform::xaml::Frame* frame);
    QQuickItem* MenuList() const { return _menuList; }
    void SetMenuList(QQuickItem* menu);
    // The embedded sign-in form, when the layout has one (a page whose view model is restarted when a
    // section asks for a sign-in).
    QQuickItem* SignInView() const { return _signInView; }
    void SetSignInView(QQuickItem* view);

    // The menu's selection changed: the section follows once the selection has rested 0.3 s.
    Q_INVOKABLE void onMenuSelectionChanged(QObject* item);
    // Left on the section menu (or the controller's B): back from the brand page.
    Q_INVOKABLE void onMenuLeft() { GoBack(); }
    // Opens the about-this-programme dialog for the brand shown.
    Q_INVOKABLE void showAboutThisProgramme();
    // Runs the menu item's action (play the Watch episode, add to or remove from My List).
    Q_INVOKABLE void actionMenuItem(QObject* item);
    // The layout's sign-in state changed: signing in gives the form the focus (the layout disables the
    // section menus meanwhile); any other state puts the on-screen keyboard away.
    Q_INVOKABLE void signInVisualStateChanged(const QString& state);

    // Shows the section of `item` in the content frame (none, or an item of another kind, empties it).
    void MenuSelectionChangedDebounced(QObject* item);

signals:
    void contentFrameChanged();
    void menuListChanged();
    void signInViewChanged();

protected:
    void OnNavigatedTo(platform::xaml::NavigationEventArgs& e) override;
    void OnNavigatingFrom(platform::xaml::NavigatingCancelEventArgs& e) override;

private:
    void BrandHubView_BackRequested(platform::xaml::BackRequestedEventArgs* e);
    void SignInRequiredMessageReceived();
    void ShowSection(const QString& pageType, const QVariant& parameter);

    std::unique_ptr<uikit::PropertyDebouncer> _debouncer;
    QPointer<platform::xaml::Frame> _contentFrame;
    QPointer<QQuickItem> _menuList;
    QPointer<QQuickItem> _signInView;
    QMetaObject::Connection _backRequested;
};

}  // namespace rewinda::views
