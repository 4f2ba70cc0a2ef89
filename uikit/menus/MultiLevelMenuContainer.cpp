/*
 * Places the menus and the content into the layout's hosts and turns their arrangement into
 * navigation descriptors for a FocusTransitionManager. Completion of the component applies the
 * template and builds the first manager; unloading closes it and loading builds one again if none
 * exists. The manager reports state changes, which become the view, pick and preview flags that
 * QML reads. The view flag also feeds back: while it is set, setup shows the main state and builds
 * nothing.
 */
#include "uikit/menus/MultiLevelMenuContainer.h"

#include <QQmlProperty>

#include "platform/xaml/FocusManager.h"
#include "platform/xaml/InputEventArgs.h"
#include "platform/xaml/Lifecycle.h"
#include "platform/xaml/RoutedEvents.h"
#include "platform/xaml/VisualStateManager.h"
#include "uikit/menus/ControlKinds.h"
#include "uikit/tree/VisualTreeUtility.h"

namespace rewinda::uikit {

using platform::xaml::VisualStateManager;

MultiLevelMenuContainer::MultiLevelMenuContainer(QQuickItem* parent) : QQuickItem(parent) {
    auto* lifecycle = platform::xaml::Lifecycle::For(this);
    connect(lifecycle, &platform::xaml::Lifecycle::loaded, this, [this] {
        // No manager exists here after an unload closed it, or when an earlier setup returned
        // before building one.
        if (!_manager) {
            SetupFocusNavigation();
        }
    });
    connect(lifecycle, &platform::xaml::Lifecycle::unloaded, this,
            &MultiLevelMenuContainer::CloseFocusNavigation);
}

MultiLevelMenuContainer::~MultiLevelMenuContainer() = default;

void MultiLevelMenuContainer::componentComplete() {
    // The base call comes first: it makes isComponentComplete() true, and without that Place
    // returns at once.
    QQuickItem::componentComplete();
    OnApplyTemplate();
}

void MultiLevelMenuContainer::OnApplyTemplate() {
    Place(_menu1, "T_Menu1Host");
    Place(_menu2, "T_Menu2Host");
    Place(_content, "T_ContentHost");
    VisualStateManager::GoToState(this, QString::fromUtf16(PreviewState), false);
    // Set by hand, since no manager is connected yet to report the state through
    // OnVisualStateChanged.
    SetIsPreview(true);
    SetupFocusNavigation();
}

void MultiLevelMenuContainer::Place(QQuickItem* item, const char* host) {
    // An item set before completion is only stored by its setter; OnApplyTemplate places it later.
    if (item == nullptr || !isComponentComplete()) {
        return;
    }
    if (QQuickItem* target = VisualTreeUtility::FindNamed(this, QString::fromLatin1(host))) {
        // Reparenting precedes anchoring because an item may only anchor to its parent or a
        // sibling. The anchors are written by property name, as QQuickItem has no public C++
        // setter for them.
        item->setParentItem(target);
        QQmlProperty(item, QStringLiteral("anchors.fill")).write(QVariant::fromValue(target));
    } else if (item->parentItem() == nullptr) {
        // With no such host, an item that already has a parent stays where it is.
        item->setParentItem(this);
    }
}

void MultiLevelMenuContainer::SetMenu1(QQuickItem* menu) {
    if (_menu1 != menu) {
        _menu1 = menu;
        Place(menu, "T_Menu1Host");
        emit menu1Changed();
    }
}

void MultiLevelMenuContainer::SetMenu2(QQuickItem* menu) {
    if (_menu2 != menu) {
        _menu2 = menu;
        Place(menu, "T_Menu2Host");
        emit menu2Changed();
    }
}

void MultiLevelMenuContainer::SetIsPreview(bool value) {
    if (_isPreview != value) {
        _isPreview = value;
        emit focusStateChanged();
    }
}

void MultiLevelMenuContainer::SetIsPick(bool value) {
    if (_isPick != value) {
        _isPick = value;
        emit focusStateChanged();
    }
}

void MultiLevelMenuContainer::SetIsView(bool value) {
    if (_isView != value) {
        _isView = value;
        emit focusStateChanged();
    }
}

void MultiLevelMenuContainer::SetCenteringMargin(double value) {
    if (_centeringMargin != value) {
        _centeringMargin = value;
        emit centeringMarginChanged();
    }
}

void MultiLevelMenuContainer::SetContentFocusControl(QQuickItem* control) {
    if (_contentFocusControl != control) {
        _contentFocusControl = control;
        emit contentFocusControlChanged();
    }
}

void MultiLevelMenuContainer::SetContent(QQuickItem* content) {
    if (_content == content) {
        return;
    }
    _content = content;
    Place(content, "T_ContentHost");
    emit contentChanged();
    // Before completion this is left to OnApplyTemplate, which sets up navigation once everything
    // is placed.
    if (isComponentComplete()) {
        SetupFocusNavigation();
    }
}

void MultiLevelMenuContainer::SetIsObscured(bool value) {
    // The optional starts empty and so equals neither value: a first SetIsObscured(false) still
    // enters BackShowingState and notifies, although IsObscured() already answered false.
    if (_isObscured == value) {
        return;
    }
    _isObscured = value;
    VisualStateManager::GoToState(this, QString::fromUtf16(value ? BackHiddenState : BackShowingState),
                                  false);
    emit isObscuredChanged();
}

bool MultiLevelMenuContainer::IsTransitionAnimationEnabled() const {
    // The manager's own value wins while there is one; the stored flag answers otherwise and seeds
    // the next manager.
    return _manager ? _manager->UseVisualStateTransitions() : _isTransitionAnimationEnabled;
}

void MultiLevelMenuContainer::SetIsTransitionAnimationEnabled(bool value) {
    _isTransitionAnimationEnabled = value;
    if (_manager) {
        _manager->SetUseVisualStateTransitions(value);
    }
    emit isTransitionAnimationEnabledChanged();
}

QString MultiLevelMenuContainer::DetermineMainViewState() const {
    // The second menu counts only beside the first: both give View2, menu1 alone View1, and menu2
    // alone View0, as with no menu.
    if (_menu1 && _menu2) {
        return QString::fromUtf16(View2State);
    }
    return QString::fromUtf16(_menu1 ? View1State : View0State);
}

QQuickItem* MultiLevelMenuContainer::LocateContentControl() const {
    // An explicitly set control wins, then the content if it is a control itself, then its first
    // control child. Callers check the result for null.
    if (_contentFocusControl) {
        return _contentFocusControl;
    }
    if (ControlKinds::IsControl(_content)) {
        return _content;
    }
    return ControlKinds::FirstControlChild(_content);
}

void MultiLevelMenuContainer::SetupFocusNavigation() {
    QQuickItem* contentControl = LocateContentControl();
    const QString mainState = DetermineMainViewState();
    // A container completed with isView already true and only menu1 set shows View1 and gets no
    // manager.
    if (_isView) {
        VisualStateManager::GoToState(this, mainState, false);
        return;
    }
    if (contentControl == nullptr) {
        return;
    }
    const QString preview = QString::fromUtf16(PreviewState);
    std::vector<NavigationDescriptor> controls;
    // The content area gets an entry of its own only when focus goes to a different control, so
    // the same element is not listed twice.
    if (contentControl != _content && _content) {
        controls.emplace_back(_content, mainState, preview);
    }
    // The neighbours form a chain: Right leads from menu1 to menu2 to the content control, and
    // Left leads back the same way. The menu2 and content control entries name no out-of-scope
    // state.
    if (_menu1 && _menu2) {
        NavigationDescriptor menu1(_menu1, QString::fromUtf16(PickLevel1State), preview);
        menu1.Right = _menu2;
        NavigationDescriptor menu2(_menu2, QString::fromUtf16(PickLevel2State));
        menu2.Left = _menu1;
        menu2.Right = contentControl;
        NavigationDescriptor content(contentControl, mainState);
        content.Left = _menu2;
        controls.push_back(menu1);
        controls.push_back(menu2);
        controls.push_back(content);
    } else if (_menu1) {
        NavigationDescriptor menu1(_menu1, QString::fromUtf16(PickLevel1State), preview);
        menu1.Right = contentControl;
        NavigationDescriptor content(contentControl, mainState);
        content.Left = _menu1;
        controls.push_back(menu1);
        controls.push_back(content);
    } else {
        controls.emplace_back(contentControl, mainState, preview);
    }
    // The old manager is closed first; otherwise it would still exist beside the new one for the
    // same container while that is being constructed.
    CloseFocusNavigation();
    _manager = std::make_unique<FocusTransitionManager>(this, std::move(controls));
    connect(_manager.get(), &FocusTransitionManager::visualStateChanged, this,
            &MultiLevelMenuContainer::OnVisualStateChanged);
    // The flag may have been set while there was no manager, so each new one is given it here.
    _manager->SetUseVisualStateTransitions(_isTransitionAnimationEnabled);
}

void MultiLevelMenuContainer::CloseFocusNavigation() {
    if (_manager) {
        _manager->Close();
        _manager.reset();
    }
}

void MultiLevelMenuContainer::ForwardFocusFrom(QQuickItem* owner) {
    if (owner == nullptr) {
        return;
    }
    connect(platform::xaml::RoutedEvents::For(owner), &platform::xaml::RoutedEvents::gotFocus, this,
            [this, owner](platform::xaml::RoutedEventArgs* e) {
                QQuickItem* target = LocateContentControl();
                // Focus that landed on another element inside the owner has a different original
                // source and is left alone. The target is looked up per event, so content set
                // later is respected.
                if (e->OriginalSource() == owner && target != nullptr) {
                    platform::xaml::FocusManager::Focus(target, platform::xaml::FocusState::Programmatic);
                }
            });
}

void MultiLevelMenuContainer::OnVisualStateChanged(const QString& state) {
    // "Preview" contains "view" but does not begin with it, so the prefixes cannot be confused. A
    // state with none of them leaves the flags unchanged.
    if (state.startsWith(u"view", Qt::CaseInsensitive)) {
        SetFlags(true, false, false);
    } else if (state.startsWith(u"pick", Qt::CaseInsensitive)) {
        SetFlags(false, true, false);
    } else if (state.startsWith(u"preview", Qt::CaseInsensitive)) {
        SetFlags(false, false, true);
    }
}

void MultiLevelMenuContainer::SetFlags(bool view, bool pick, bool preview) {
    // Each changed flag notifies separately. Going from Preview to View2, the first
    // focusStateChanged comes with isView and isPreview both true, and the second once isPreview
    // is false.
    SetIsView(view);
    SetIsPick(pick);
    SetIsPreview(preview);
}

}  // namespace rewinda::uikit
