#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>
#include <memory>
#include <optional>

#include "FocusTransitionManager.h"
#include "platform/xaml/XamlTypes.h"

namespace rewinda::uikit {

// Up to two menu columns and a content area side by side, with visual states that follow focus:
// "Preview" until focus enters, "PickLevel1"/"PickLevel2" while it is in a menu, "View0"/"View1"/
// "View2" (by how many menus there are) while it is in the content, and back to "Preview" when it
// leaves the container. B and the back request step focus one column left. Its layout (where the
// columns sit, what each state changes) is MultiLevelMenuContainer.qml, the type pages use; the layout's
// parts are the hosts "T_Menu1Host", "T_Menu2Host" and "T_ContentHost" that the menus and the content
// are placed into.
class MultiLevelMenuContainer : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(MultiLevelMenuContainerBase)
    Q_PROPERTY(QQuickItem* menu1 READ Menu1 WRITE SetMenu1 NOTIFY menu1Changed)
    Q_PROPERTY(rewinda::platform::xaml::Visibility menu1Visibility READ Menu1Visibility NOTIFY menu1Changed)
    Q_PROPERTY(QQuickItem* menu2 READ Menu2 WRITE SetMenu2 NOTIFY menu2Changed)
    Q_PROPERTY(rewinda::platform::xaml::Visibility menu2Visibility READ Menu2Visibility NOTIFY menu2Changed)
    Q_PROPERTY(bool isPreview READ IsPreview WRITE SetIsPreview NOTIFY focusStateChanged)
    Q_PROPERTY(bool isPick READ IsPick WRITE SetIsPick NOTIFY focusStateChanged)
    Q_PROPERTY(bool isView READ IsView WRITE SetIsView NOTIFY focusStateChanged)
    Q_PROPERTY(
        double centeringMargin READ CenteringMargin WRITE SetCenteringMargin NOTIFY centeringMarginChanged)
    Q_PROPERTY(QQuickItem* contentFocusControl READ ContentFocusControl WRITE SetContentFocusControl NOTIFY
                   contentFocusControlChanged)
    Q_PROPERTY(QQuickItem* content READ Content WRITE SetContent NOTIFY contentChanged)
    Q_PROPERTY(bool isObscured READ IsObscured WRITE SetIsObscured NOTIFY isObscuredChanged)
    Q_PROPERTY(bool isTransitionAnimationEnabled READ IsTransitionAnimationEnabled WRITE
                   SetIsTransitionAnimationEnabled NOTIFY isTransitionAnimationEnabledChanged)

public:
    static constexpr auto PreviewState = u"Preview";
    static constexpr auto PickLevel1State = u"PickLevel1";
    static constexpr auto PickLevel2State = u"PickLevel2";
    static constexpr auto View0State = u"View0";
    static constexpr auto View1State = u"View1";
    static constexpr auto View2State = u"View2";
    static constexpr auto BackShowingState = u"BackShowingState";
    static constexpr auto BackHiddenState = u"BackHiddenState";

    explicit MultiLevelMenuContainer(QQuickItem* parent = nullptr);
    ~MultiLevelMenuContainer() override;

    QQuickItem* Menu1() const { return _menu1; }
    void SetMenu1(QQuickItem* menu);
    platform::xaml::Visibility Menu1Visibility() const { return Visible(_menu1); }
    QQuickItem* Menu2() const { return _menu2; }
    void SetMenu2(QQuickItem* menu);
    platform::xaml::Visibility Menu2Visibility() const { return Visible(_menu2); }
    bool IsPreview() const { return _isPreview; }
    void SetIsPreview(bool value);
    bool IsPick() const { return _isPick; }
    void SetIsPick(bool value);
    bool IsView() const { return _isView; }
    void SetIsView(bool value);
    double CenteringMargin() const { return _centeringMargin; }
    void SetCenteringMargin(double value);
    QQuickItem* ContentFocusControl() const { return _contentFocusControl; }
    void SetContentFocusControl(QQuickItem* control);
    QQuickItem* Content() const { return _content; }
    void SetContent(QQuickItem* content);
    bool IsObscured() const { return _isObscured.value_or(false); }
    void SetIsObscured(bool value);
    bool IsTransitionAnimationEnabled() const;
    void SetIsTransitionAnimationEnabled(bool value);

    FocusTransitionManager* TransitionManager() const { return _manager.get(); }
    // The element focus goes to for the content column.
    QQuickItem* LocateContentControl() const;
    QString DetermineMainViewState() const;
    // Builds (or, for a view-only container, only shows) the focus navigation.
    void SetupFocusNavigation();
    // Ends focus tracking (when the container unloads or its page is left).
    void CloseFocusNavigation();
    // Focus given to `owner` itself (a page, which is no focus scope here) goes on to the content's
    // focus control, as focus entering the container would.
    void ForwardFocusFrom(QQuickItem* owner);

signals:
    void menu1Changed();
    void menu2Changed();
    void focusStateChanged();
    void centeringMarginChanged();
    void contentFocusControlChanged();
    void contentChanged();
    void isObscuredChanged();
    void isTransitionAnimationEnabledChanged();

protected:
    void componentComplete() override;

private:
    static platform::xaml::Visibility Visible(const QQuickItem* menu) {
        return menu ? platform::xaml::Visibility::Visible : platform::xaml::Visibility::Collapsed;
    }
    void OnApplyTemplate();
    void Place(QQuickItem* item, const char* host);
    void OnVisualStateChanged(const QString& state);
    void SetFlags(bool view, bool pick, bool preview);

    QPointer<QQuickItem> _menu1;
    QPointer<QQuickItem> _menu2;
    QPointer<QQuickItem> _contentFocusControl;
    QPointer<QQuickItem> _content;
    bool _isPreview = false;
    bool _isPick = false;
    bool _isView = false;
    double _centeringMargin = 0;
    std::optional<bool> _isObscured;
    bool _isTransitionAnimationEnabled = true;
    std::unique_ptr<FocusTransitionManager> _manager;
};

}  // namespace rewinda::uikit
