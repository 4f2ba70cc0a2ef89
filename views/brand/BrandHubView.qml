import QtQuick
import QtQuick.Controls
import Rewinda.Platform.Xaml
import Rewinda.UiKit
import Rewinda.Views

BrandHubView {
    id: page
    objectName: "brandHubView"
    analyticsPageName: "brand_page"
    contentFrame: sectionFrame
    // Back from inside a section returns to whichever section menu the layout shows.
    menuList: page.small ? optionsCombo : menu

    readonly property var vm: page.viewModel
    readonly property var brand: vm ? vm.brand : null
    // Narrow windows stack the header over the sections and choose the section from a drop-down.
    readonly property bool small: layoutStates.currentState === "SmallLayoutState"
    readonly property real margin: small ? Theme.spacingL : Theme.pageMargin
    // Seen from across the room the type is larger: a console title that would wrap at the large size
    // would take the section menu's room, so the header stays short then (the whole summary is one press
    // away under "About the show").
    readonly property bool compactHeader: small || Theme.isConsole && fullTitle.advanceWidth > leftPanel.width
    readonly property bool menuEnabled: !(vm && vm.isSigningIn && signInView)
    // Where focus goes from the section menu into the section shown.
    readonly property Item sectionFocusTarget: sectionFrame.content ? sectionFrame.content.focusTarget : null

    // Both section menus report their choice here; the view model's selection drives the section.
    function seriesListViewSelectionChanged(item) {
        if (item && page.vm && item !== page.vm.selectedMenuItem)
            page.vm.selectedMenuItem = item
    }

    TavioSmallSizeStateTrigger { id: smallTrigger }
    TavioMediumSizeStateTrigger { id: mediumTrigger }
    TavioLargeSizeStateTrigger { id: largeTrigger }

    // Shown while the embedded sign-in form is open; its section menus are disabled meanwhile.
    VisualStateGroup {
        name: "SignInVisualStateGroup"
        states: [
            State { name: "SigningInVisualState"; when: !page.menuEnabled },
            State { name: "NotSigningInVisualState"; when: page.menuEnabled }
        ]
        onCurrentStateChanged: page.signInVisualStateChanged(currentState)
    }

    VisualStateGroup {
        id: layoutStates
        name: "LayoutStates"
        states: [
            State { name: "SmallLayoutState"; when: smallTrigger.isActive },
            State { name: "MediumLayoutState"; when: mediumTrigger.isActive },
            State { name: "LargeLayoutState"; when: largeTrigger.isActive }
        ]
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    TextMetrics {
        id: fullTitle
        text: titleText.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontTitle
        font.weight: Font.Bold
    }

    Item {
        id: leftPanel
        objectName: "LeftPanel"
        x: page.margin
        y: page.margin
        width: page.small ? page.width - 2 * page.margin : Math.round(page.width * 0.32)
        height: !page.small ? page.height - 2 * page.margin
              : Math.max(optionsCombo.y + optionsCombo.height, aboutButton.visible ? aboutButton.y + aboutButton.height : 0)

        Column {
            id: details
            objectName: "SummaryAndChannelPanel"
            width: parent.width
            spacing: Theme.spacingS

            // The channel's logo; a brand of an unknown channel shows none.
            Loader {
                id: channelLogo
                objectName: "ChannelLogo"
                sourceComponent: page.brand
                                 ? ValueConverters.channelCodeToLogoVectorControlTemplate(
                                       page.brand.presentationBrand, page.small ? "BrandHubSmall" : "BrandHubLarge")
                                 : null
                visible: item !== null && item.shown
            }

            Text {
                id: titleText
                objectName: "TitleTextBlock"
                width: parent.width
                text: page.brand ? page.brand.title : ""
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: page.compactHeader ? Theme.fontHeading : Theme.fontTitle
                font.weight: Font.Bold
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            Text {
                objectName: "SummaryTextBlock"
                width: parent.width
                text: page.brand ? page.brand.shortSummary : ""
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                wrapMode: Text.WordWrap
                maximumLineCount: page.small ? 3 : page.compactHeader ? 2 : 4
                elide: Text.ElideRight
            }

            // Shown only once the sponsor's banner has arrived (an unsponsored brand has none).
            CatalogueImage {
                id: sponsorImage
                objectName: "BrandSponsorImage"
                source: page.vm ? page.vm.brandSponsorImageSource : ""
                visible: status === CatalogueImage.Ready
                height: visible ? Theme.controlHeight : 0
                width: page.vm ? height * page.vm.sponsorImageAspectRatio : 0
                placeholderColor: Theme.background
            }
        }

        // The narrow layout's drop-down and about button share a row while the drop-down keeps room for
        // its entries; on the narrowest windows the button goes under it.
        readonly property real rowY: details.height + (page.small ? Theme.spacingM : Theme.spacingS)
        readonly property bool aboutBesideCombo:
            leftPanel.width - aboutButton.width - Theme.spacingM >= Theme.controlHeight * 6

        // Under the details on wide layouts; beside or under the section drop-down on narrow ones.
        ActionButton {
            id: aboutButton
            objectName: "aboutButton"
            x: page.small && leftPanel.aboutBesideCombo ? optionsCombo.width + Theme.spacingM : 0
            y: page.small && !leftPanel.aboutBesideCombo ? optionsCombo.y + optionsCombo.height + Theme.spacingS
                                                        : leftPanel.rowY
            visible: page.brand !== null
            text: Localization.text("AboutTheShowHeader")
            onClicked: page.showAboutThisProgramme()
            KeyNavigation.down: page.small ? page.sectionFocusTarget : menu
            KeyNavigation.left: page.small && leftPanel.aboutBesideCombo ? optionsCombo : null
            KeyNavigation.up: page.small && !leftPanel.aboutBesideCombo ? optionsCombo : null
        }

        ThemedComboBox {
            id: optionsCombo
            objectName: "OptionsCombo"
            y: leftPanel.rowY
            // A wide drop-down would only stretch its text's distance from its arrow.
            width: Math.min(Theme.controlHeight * 10, parent.width - (aboutButton.visible && leftPanel.aboutBesideCombo
                                                                      ? aboutButton.width + Theme.spacingM : 0))
            visible: page.small
            // The focus follows the menu that the width shows.
            focus: page.small
            enabled: page.menuEnabled
            model: page.vm ? page.vm.menuItems : []
            textRole: "title"
            XYFocus.down: page.sectionFocusTarget
            onCurrentIndexChanged: {
                if (currentIndex >= 0 && page.vm)
                    page.seriesListViewSelectionChanged(page.vm.menuItems[currentIndex])
            }
        }

        ListView {
            id: menu
            objectName: "MenuListView1"
            visible: !page.small
            anchors { left: parent.left; right: parent.right; top: aboutButton.bottom }
            anchors.topMargin: Theme.spacingL
            // Whole entries only: the list ends on an entry's edge rather than through its text.
            readonly property real pitch: Theme.controlHeight + spacing
            readonly property real room: leftPanel.height - aboutButton.y - aboutButton.height - anchors.topMargin
            height: Math.max(Theme.controlHeight, Math.floor((room + spacing) / pitch) * pitch - spacing)
            clip: true
            focus: !page.small
            spacing: Theme.spacingXs
            enabled: page.menuEnabled
            model: page.vm ? page.vm.menuItems : []
            currentIndex: -1
            keyNavigationWraps: false
            highlightMoveDuration: Theme.durationFast

            onCurrentIndexChanged: {
                if (currentIndex >= 0 && page.vm)
                    page.seriesListViewSelectionChanged(page.vm.menuItems[currentIndex])
            }
            Keys.onLeftPressed: page.onMenuLeft()
            Keys.onRightPressed: {
                if (page.sectionFocusTarget)
                    page.sectionFocusTarget.forceActiveFocus()
            }
            Keys.onUpPressed: currentIndex > 0 ? decrementCurrentIndex() : aboutButton.forceActiveFocus()
            Keys.onReturnPressed: page.actionMenuItem(currentItem ? currentItem.item : null)
            Keys.onEnterPressed: page.actionMenuItem(currentItem ? currentItem.item : null)

            delegate: Rectangle {
                id: entry
                required property var modelData
                required property int index
                readonly property var item: modelData
                readonly property bool current: ListView.isCurrentItem
                objectName: "menuItem" + index
                width: ListView.view.width
                height: Theme.controlHeight
                radius: Theme.radiusS
                color: current ? (menu.activeFocus ? Theme.accent : Theme.surfaceRaised) : "transparent"

                Text {
                    anchors { left: parent.left; leftMargin: Theme.spacingM; right: parent.right; verticalCenter: parent.verticalCenter }
                    text: !entry.item ? "" : entry.item.kind === "Vaultia" && entry.item.isInMyList
                          ? Localization.text("RemoveFromFavouritesLabel") : entry.item.title
                    color: entry.current && menu.activeFocus ? Theme.textOnAccent : Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSubtitle
                    font.weight: entry.current ? Font.DemiBold : Font.Normal
                    elide: Text.ElideRight
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        menu.currentIndex = entry.index
                        menu.forceActiveFocus()
                        if (entry.item && (entry.item.kind === "Vaultia" || entry.item.kind === "Watch"))
                            page.actionMenuItem(entry.item)
                    }
                }
            }
        }
    }

    Connections {
        target: page.vm
        function onSelectedMenuItemChanged() {
            // Both menus show the view model's selection, so either can take over when the width changes.
            menu.currentIndex = page.vm.selectedMenuIndex
            optionsCombo.currentIndex = page.vm.selectedMenuIndex
            page.onMenuSelectionChanged(page.vm.selectedMenuItem)
        }
    }

    Rectangle {
        id: rightPanel
        objectName: "RightPanel"
        x: page.small ? page.margin : leftPanel.x + leftPanel.width + Theme.spacingXl
        y: page.small ? leftPanel.y + leftPanel.height + Theme.spacingM : page.margin
        width: page.width - x - page.margin
        height: page.height - y - page.margin
        radius: Theme.radiusL
        color: Theme.surface

        Frame {
            id: sectionFrame
            objectName: "ContentFrame"
            anchors.fill: parent
            anchors.margins: page.small ? Theme.spacingM : Theme.spacingL
        }
    }

    Text {
        objectName: "noContentText"
        anchors.centerIn: rightPanel
        visible: page.vm ? page.vm.isNoContent : false
        text: Localization.text("EmptyRotatorMessage")
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSubtitle
    }

    ErrorContainer {
        anchors.centerIn: parent
        isServiceError: page.vm ? page.vm.isServiceError : false
        isConnectionError: page.vm ? page.vm.isConnectionError : false
    }

    Spinner {
        objectName: "loadingSpinner"
        anchors.centerIn: parent
        isActive: page.vm ? page.vm.isLoadingData : false
    }
}
