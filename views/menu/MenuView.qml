import QtQuick
// The platform layer has its own Behavior; the animation one is named through this.
import QtQuick as Quick
import QtQuick.Controls
import Rewinda.Platform.Xaml
import Rewinda.UiKit
import Rewinda.Views

MenuView {
    id: page
    objectName: "menuView"
    contentFrame: content

    readonly property var vm: page.viewModel
    readonly property bool consoleLayout: Theme.isConsole
    readonly property bool wide: !consoleLayout && width >= 1024
    readonly property bool searchOpen: page.viewModeState === "SearchOpened"
    readonly property bool menuShown: consoleLayout || page.menuVisibilityState === "MenuVisible"

    function focusContent() {
        if (content.content) content.content.forceActiveFocus();
    }
    function openPopup(popup) {
        popup.open();
        popup.contentItem.textBox.forceActiveFocus();
    }
    function showSearch(popup) {
        if (page.openSearch()) {
            page.openPopup(popup);
        }
    }
    function choose(item) {
        if (page.isOnScreenSearch(item)) {
            // Only a closed search opens; the entry never becomes the selection.
            if (page.menuListViewSelectionChanged(item)) {
                page.openPopup(wideScreenSearchPopup);
            }
            return;
        }
        if (item === page.vm.selectedMenuItem) {
            page.vm.menuClickCommand.Execute(item);
        } else {
            page.vm.selectedMenuItem = item;
        }
        page.isPaneOpen = false;
        page.focusContent();
    }

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Escape && page.menuViewKeyDown(Xaml.VirtualKey.Escape)) {
            cancelButton.forceActiveFocus();
        }
    }

    Rectangle { anchors.fill: parent; color: Theme.background }

    // The top bar of desktop and phone: the wide menu, or the hamburger and search buttons.
    Rectangle {
        id: topBar
        objectName: "TopBar"
        visible: !page.consoleLayout && page.menuShown
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: visible ? Theme.barHeight : 0
        color: Theme.surface

        ListView {
            id: wideScreenMenuListView
            objectName: "WideScreenMenuListView"
            visible: page.wide
            anchors { left: parent.left; leftMargin: Theme.pageMargin; verticalCenter: parent.verticalCenter }
            width: parent.width - 2 * Theme.pageMargin
            height: Theme.controlHeight
            orientation: ListView.Horizontal
            spacing: Theme.spacingS
            interactive: false
            keyNavigationEnabled: true
            focus: page.wide
            model: page.vm ? page.vm.wideScreenMenuItems : []
            delegate: MenuListEntry {
                vertical: false
                selected: modelData === page.vm.selectedMenuItem
                focus: ListView.isCurrentItem
                onChosen: item => page.choose(item)
            }
            KeyNavigation.down: content
            Keys.onDownPressed: page.focusContent()
        }

        Row {
            visible: !page.wide
            anchors { left: parent.left; leftMargin: Theme.pageMargin; verticalCenter: parent.verticalCenter }
            spacing: Theme.spacingM

            ActionButton {
                id: hamburgerButton
                objectName: "HamburgerButton"
                focus: !page.wide
                width: height
                contentItem: Column {
                    spacing: Theme.spacingXs
                    topPadding: (hamburgerButton.height - 3 * 3 - 2 * Theme.spacingXs) / 2 - hamburgerButton.topPadding
                    Repeater {
                        model: 3
                        Rectangle { width: Theme.iconSize; height: 3; radius: 1; color: Theme.textPrimary }
                    }
                }
                onClicked: page.hamburgerButtonClick()
                KeyNavigation.right: narrowScreenSearchButton
                Keys.onDownPressed: page.isPaneOpen ? narrowScreenMenuListView.forceActiveFocus() : page.focusContent()
            }

            ActionButton {
                id: narrowScreenSearchButton
                objectName: "NarrowScreenSearchButton"
                text: Localization.text("SearchButtonLabel")
                onClicked: page.showSearch(searchResultsPopup)
                Keys.onDownPressed: page.focusContent()
            }
        }
    }

    // While the console menu is active it lies over the dimmed content; the content, the player among
    // its pages, keeps the whole screen otherwise.
    Rectangle {
        objectName: "MenuScrim"
        anchors.fill: parent
        z: 1
        visible: opacity > 0
        opacity: page.consoleLayout && page.isMenuActive ? 1 : 0
        color: Theme.scrim
        Quick.Behavior on opacity { NumberAnimation { duration: Theme.durationFast } }
    }

    // The console's menu down the left side.
    Rectangle {
        id: menuGrid
        objectName: "MenuGrid"
        visible: page.consoleLayout
        x: page.isMenuActive ? 0 : -width
        z: 2
        anchors { top: parent.top; bottom: parent.bottom }
        width: Theme.controlHeight * 6
        color: Theme.surface
        Quick.Behavior on x { NumberAnimation { duration: Theme.durationFast; easing.type: Easing.OutCubic } }

        ListView {
            id: xboxMenuListView
            objectName: "XboxMenuListView"
            anchors { fill: parent; topMargin: Theme.spacingXl; leftMargin: Theme.spacingM; rightMargin: Theme.spacingM }
            spacing: Theme.spacingXs
            interactive: false
            keyNavigationEnabled: true
            focus: page.consoleLayout
            model: page.vm ? page.vm.xboxMenuItems : null
            delegate: MenuListEntry {
                width: ListView.view.width
                selected: modelData === page.vm.selectedMenuItem
                focus: ListView.isCurrentItem
                onChosen: item => page.choose(item)
            }
            // Moving through the menu opens the entry once the viewer rests on it; only the viewer's
            // own moves count, not the list filling or following the selection.
            property bool moved: false
            Keys.onUpPressed: event => { moved = true; event.accepted = false; }
            Keys.onDownPressed: event => { moved = true; event.accepted = false; }
            onCurrentIndexChanged: {
                if (moved && activeFocus && currentItem) page.vm.selectedMenuItemDebounce = currentItem.modelData;
                moved = false;
            }
            onActiveFocusChanged: {
                page.isMenuActive = activeFocus;
                // The menu opens on the section shown, not wherever it was last left.
                for (let i = 0; activeFocus && i < count; ++i) {
                    const entry = itemAtIndex(i);
                    if (entry && entry.selected) {
                        currentIndex = i;
                        break;
                    }
                }
            }
            Keys.onRightPressed: page.focusContent()
        }
    }

    Frame {
        id: content
        objectName: "contentFrame"
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom }
        onContentChanged: focusTimer.restart()
        // On the console, Left that no page uses brings the menu back.
        Keys.onLeftPressed: event => {
            if (page.consoleLayout) {
                xboxMenuListView.forceActiveFocus();
                event.accepted = true;
            } else {
                event.accepted = false;
            }
        }
        Keys.onUpPressed: event => {
            if (!page.consoleLayout && page.menuShown) {
                (page.wide ? wideScreenMenuListView : hamburgerButton).forceActiveFocus();
                event.accepted = true;
            } else {
                event.accepted = false;
            }
        }

    }

    // A new page takes focus once its layout is in place.
    Timer {
        id: focusTimer
        interval: 0
        onTriggered: if (!page.searchOpen && !xboxMenuListView.activeFocus) page.focusContent()
    }

    // The narrow menu pane over the content.
    Rectangle {
        id: menuSplitView
        objectName: "MenuSplitView"
        visible: !page.wide && !page.consoleLayout && page.isPaneOpen
        anchors { left: parent.left; top: topBar.bottom; bottom: parent.bottom }
        width: Math.min(parent.width * 0.8, Theme.controlHeight * 8)
        color: Theme.surfaceRaised
        z: 2

        ListView {
            id: narrowScreenMenuListView
            objectName: "NarrowScreenMenuListView"
            anchors { fill: parent; margins: Theme.spacingM }
            spacing: Theme.spacingXs
            interactive: false
            keyNavigationEnabled: true
            model: page.vm ? page.vm.narrowScreenMenuItems : []
            delegate: MenuListEntry {
                width: ListView.view.width
                selected: modelData === page.vm.selectedMenuItem
                focus: ListView.isCurrentItem
                onChosen: item => page.choose(item)
            }
        }
    }

    Popup {
        id: wideScreenSearchPopup
        objectName: "WideScreenSearchPopup"
        x: page.width - width - Theme.pageMargin
        y: topBar.height
        width: Math.min(page.width * 0.4, Theme.controlHeight * 12)
        height: page.height - topBar.height
        padding: Theme.spacingM
        modal: false
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        background: Rectangle { color: Theme.surfaceRaised; radius: Theme.radiusM }
        contentItem: SearchSuggestions {
            objectName: "WideScreenSearchGrid"
            vm: page.vm
            onChosen: wideScreenSearchPopup.close()
        }
        onClosed: page.searchResultsPopupClosed()
    }

    Popup {
        id: searchResultsPopup
        objectName: "SearchResultsPopup"
        x: 0
        y: topBar.height
        width: page.width
        padding: Theme.spacingM
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        background: Rectangle { color: Theme.surfaceRaised }
        contentItem: SearchSuggestions {
            objectName: "NarrowPopupGrid"
            vm: page.vm
            onChosen: searchResultsPopup.close()
        }
        onClosed: page.searchResultsPopupClosed()
    }

    // The console's exit confirmation.
    Rectangle {
        id: exitAppGrid
        objectName: "ExitAppGrid"
        anchors.fill: parent
        visible: page.exitAppDialogState === "ExitAppDialogVisible"
        color: Theme.scrim
        z: 5

        Column {
            anchors.centerIn: parent
            spacing: Theme.spacingL
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Localization.text("ConfirmExitTitle")
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Localization.text("ConfirmExitDescription")
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSubtitle
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacingL
                ActionButton {
                    id: cancelButton
                    objectName: "CancelButton"
                    text: Localization.text("CancelButtonText")
                    KeyNavigation.right: exitButton
                    Keys.onEscapePressed: event => { event.accepted = true; page.closeExitDialog(); xboxMenuListView.forceActiveFocus(); }
                    onClicked: { page.closeExitDialog(); xboxMenuListView.forceActiveFocus(); }
                }
                ActionButton {
                    id: exitButton
                    objectName: "ExitButton"
                    primary: true
                    text: Localization.text("ConfirmExitContinue")
                    KeyNavigation.left: cancelButton
                    Keys.onEscapePressed: event => { event.accepted = true; page.closeExitDialog(); xboxMenuListView.forceActiveFocus(); }
                    onClicked: page.exitApplication()
                }
            }
        }
    }
}
