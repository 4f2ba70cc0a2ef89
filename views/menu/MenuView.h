#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>

#include "platform/xaml/Frame.h"
#include "views/base/CoreView.h"

namespace rewinda::shell {
class NavigationService;
}

namespace rewinda::views {

// The application's shell page: the main menu in its narrow, wide and console presentations, the
// content frame every browse page is shown in, the search field with its suggestions, and on the
// console the exit confirmation.
class MenuView : public CoreView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(rewinda::platform::xaml::Frame* contentFrame READ ContentFrame WRITE SetContentFrame NOTIFY
                   contentFrameChanged)
    Q_PROPERTY(QString viewModeState READ ViewModeState NOTIFY viewModeStateChanged)
    Q_PROPERTY(QString exitAppDialogState READ ExitAppDialogState NOTIFY exitAppDialogStateChanged)
    Q_PROPERTY(QString menuVisibilityState READ MenuVisibilityState NOTIFY menuVisibilityStateChanged)
    Q_PROPERTY(bool isPaneOpen READ IsPaneOpen WRITE SetIsPaneOpen NOTIFY isPaneOpenChanged)
    Q_PROPERTY(bool isMenuActive READ IsMenuActive WRITE SetIsMenuActive NOTIFY isMenuActiveChanged)
    Q_PROPERTY(bool isMenuActivityLocked READ IsMenuActivityLocked NOTIFY exitAppDialogStateChanged)
    Q_PROPERTY(bool isXbox READ IsXbox CONSTANT)

public:
    static constexpr auto SearchClosed = "SearchClosed";
    static constexpr auto SearchOpened = "SearchOpened";

    explicit MenuView(QQuickItem* parent = nullptr);

    platform::xaml::Frame* ContentFrame() const { return _contentFrame; }
    void SetContentFrame(platform::xaml::Frame* frame);

    QString ViewModeState() const { return _viewModeState; }
    QString ExitAppDialogState() const { return _exitAppDialogState; }
    QString MenuVisibilityState() const { return _menuVisibilityState; }
    bool IsPaneOpen() const { return _isPaneOpen; }
    void SetIsPaneOpen(bool value);
    bool IsMenuActive() const { return _isMenuActive; }
    // Follows the console menu's focus, except while the exit dialog locks it.
    void SetIsMenuActive(bool value);
    bool IsMenuActivityLocked() const { return _exitAppDialogState == u"ExitAppDialogVisible"; }
    bool IsXbox() const;

    // Opens search from a search button; the layout then shows its popup and focuses its field.
    // Returns false when search was already open.
    Q_INVOKABLE bool openSearch();
    // A search popup closed, whatever closed it: ends the view model's search visit and clears it.
    Q_INVOKABLE void searchResultsPopupClosed();
    Q_INVOKABLE void hamburgerButtonClick();
    // The wide menu's selection added `item`: its search entry opens search. True when it did.
    Q_INVOKABLE bool menuListViewSelectionChanged(QObject* item);
    // The wide menu's search entry, which opens search instead of a page.
    Q_INVOKABLE bool isOnScreenSearch(QObject* item) const;
    // The page's key handler; true when the key opened the exit dialog.
    Q_INVOKABLE bool menuViewKeyDown(int key);
    Q_INVOKABLE void showExitDialog();
    Q_INVOKABLE void closeExitDialog();
    Q_INVOKABLE void exitApplication();

signals:
    void contentFrameChanged();
    void viewModeStateChanged();
    void exitAppDialogStateChanged();
    void menuVisibilityStateChanged();
    void isPaneOpenChanged();
    void isMenuActiveChanged();

protected:
    void OnNavigatedTo(platform::xaml::NavigationEventArgs& e) override;

private:
    void GoToViewModeState(const QString& state);
    void GoToMenuVisibilityState(const QString& state);

    std::shared_ptr<shell::NavigationService> navigationService;
    QPointer<platform::xaml::Frame> _contentFrame;
    QString _viewModeState;
    QString _exitAppDialogState = QStringLiteral("ExitAppDialogCollapsed");
    QString _menuVisibilityState = QStringLiteral("MenuVisible");
    bool _isPaneOpen = false;
    bool _isMenuActive = false;
};

}  // namespace rewinda::views
