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
    menuList: menu

    readonly property var vm: page.viewModel
    readonly property var brand: vm ? vm.brand : null
    // Narrow windows stack the header over the sections.
    readonly property bool narrow: width < height

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Item {
        id: leftPanel
        objectName: "LeftPanel"
        x: Theme.pageMargin
        y: Theme.pageMargin
        width: page.narrow ? page.width - 2 * Theme.pageMargin : Math.round(page.width * 0.32)
        height: page.narrow ? Math.round(page.height * 0.45) : page.height - 2 * Theme.pageMargin

        Column {
            id: details
            objectName: "SummaryAndChannelPanel"
            width: parent.width
            spacing: Theme.spacingS

            Text {
                id: titleText
                objectName: "TitleTextBlock"
                width: parent.width
                text: page.brand ? page.brand.title : ""
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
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
                maximumLineCount: page.narrow ? 2 : 4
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

            ActionButton {
                id: aboutButton
                objectName: "aboutButton"
                text: Localization.text("AboutTheShowHeader")
                visible: page.brand !== null
                onClicked: page.showAboutThisProgramme()
                KeyNavigation.down: menu
            }
        }

        ListView {
            id: menu
            objectName: "MenuListView1"
            anchors { left: parent.left; right: parent.right; top: details.bottom; bottom: parent.bottom }
            anchors.topMargin: Theme.spacingL
            clip: true
            focus: true
            spacing: Theme.spacingXs
            enabled: !(page.vm && page.vm.isSigningIn && page.signInView)
            model: page.vm ? page.vm.menuItems : []
            currentIndex: -1
            keyNavigationWraps: false
            highlightMoveDuration: Theme.durationFast

            onCurrentIndexChanged: {
                if (currentIndex >= 0 && page.vm && page.vm.menuItems[currentIndex] !== page.vm.selectedMenuItem)
                    page.vm.selectedMenuItem = page.vm.menuItems[currentIndex]
            }
            Keys.onLeftPressed: page.onMenuLeft()
            Keys.onRightPressed: {
                const section = sectionFrame.content
                if (section && section.focusTarget)
                    section.focusTarget.forceActiveFocus()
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
            menu.currentIndex = page.vm.selectedMenuIndex
            page.onMenuSelectionChanged(page.vm.selectedMenuItem)
        }
    }

    Rectangle {
        id: rightPanel
        objectName: "RightPanel"
        x: page.narrow ? Theme.pageMargin : leftPanel.x + leftPanel.width + Theme.spacingXl
        y: page.narrow ? leftPanel.y + leftPanel.height + Theme.spacingL : Theme.pageMargin
        width: page.width - x - Theme.pageMargin
        height: page.height - y - Theme.pageMargin
        radius: Theme.radiusL
        color: Theme.surface

        Frame {
            id: sectionFrame
            objectName: "ContentFrame"
            anchors.fill: parent
            anchors.margins: Theme.spacingL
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
