import QtQuick
import QtQuick.Controls
import Rewinda.Platform.Xaml
import Rewinda.UiKit
import Rewinda.Views

SearchResultsPageView {
    id: page
    objectName: "searchResultsPageView"
    analyticsPageName: "search"

    readonly property var vm: page.viewModel
    readonly property int columns: Theme.isConsole ? 4 : Theme.tileColumns(width)

    Rectangle { anchors.fill: parent; color: Theme.background }

    // No menu column here: entering the content gives focus to the query field.
    MultiLevelMenuContainer {
        id: multiLevelMenuContainer
        objectName: "multiLevelMenuContainer"
        anchors.fill: parent
        contentFocusControl: searchTextBox
        content: Item {
            Column {
                id: header
                x: Theme.pageMargin
                y: Theme.spacingL
                width: parent.width - 2 * Theme.pageMargin
                spacing: Theme.spacingS

                Text {
                    id: pageSummaryTitle
                    objectName: "pageSummaryTitle"
                    text: Localization.text("SearchResultsText")
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                }

                TextField {
                    id: searchTextBox
                    objectName: "searchTextBox"
                    width: Math.min(parent.width, Theme.controlHeight * 14)
                    height: Theme.controlHeight
                    enabled: page.isSearchEnabled
                    focus: true
                    placeholderText: Localization.text("StartSearchText")
                    placeholderTextColor: Theme.textMuted
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    leftPadding: Theme.spacingM
                    rightPadding: Theme.spacingM
                    text: page.vm ? page.vm.queryText : ""
                    background: Rectangle {
                        radius: Theme.radiusS
                        color: Theme.surfaceRaised
                        border.width: searchTextBox.activeFocus ? Theme.focusBorderWidth : 1
                        border.color: searchTextBox.activeFocus ? Theme.highlight : Theme.divider
                    }
                    onTextEdited: if (page.vm) page.vm.queryText = text
                    // Directional focus never leaves the field by Up, Down or Right.
                    XYFocus.up: searchTextBox
                    XYFocus.down: searchTextBox
                    XYFocus.right: searchTextBox
                }

                Row {
                    id: queryTextStackPanel
                    objectName: "queryTextStackPanel"
                    visible: page.vm && page.vm.hasResults
                    spacing: Theme.spacingS
                    Text {
                        text: page.vm ? page.vm.queryTextLabel : ""
                        color: Theme.textSecondary
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSubtitle
                    }
                }
            }

            Column {
                id: noItemsToShowPanel
                objectName: "NoItemsToShowPanel"
                anchors { top: header.bottom; topMargin: Theme.spacingXl; horizontalCenter: parent.horizontalCenter }
                visible: page.vm && page.vm.isNothingToShow
                Text {
                    text: Localization.text("NoResultsFoundText")
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontHeading
                }
            }

            Spinner {
                objectName: "busySpinner"
                anchors { top: header.bottom; topMargin: Theme.spacingXl; horizontalCenter: parent.horizontalCenter }
                isActive: page.vm ? page.vm.isWorking : false
            }

            ErrorContainer {
                anchors { top: header.bottom; topMargin: Theme.spacingXl; horizontalCenter: parent.horizontalCenter }
                isServiceError: page.vm ? page.vm.isServiceError : false
                isConnectionError: page.vm ? page.vm.isConnectionError : false
            }

            GridView {
                id: itemGridView
                objectName: "itemGridView"
                anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom
                          topMargin: Theme.spacingM; leftMargin: Theme.pageMargin; rightMargin: Theme.pageMargin }
                // Cells are as tall as the tallest tile shown, so that no tile's texts run out of its cell
                // (and out of its focus ring) whatever the font sizes of the family.
                property real tallestTile: 0
                cellWidth: width / page.columns
                cellHeight: Math.max(cellWidth * 424 / 752 + Theme.controlHeight * 2.5, tallestTile + 2 * Theme.spacingS)
                onModelChanged: tallestTile = 0
                clip: true
                keyNavigationEnabled: true
                keyNavigationWraps: false
                model: page.vm ? page.vm.results : []
                // Each cell is the result's button; Up from the top row returns to the field, and directional
                // focus never leaves the grid by Down or Right.
                delegate: FocusScope {
                    id: cell
                    required property var modelData
                    width: itemGridView.cellWidth
                    height: itemGridView.cellHeight
                    activeFocusOnTab: true
                    focus: GridView.isCurrentItem
                    z: activeFocus ? 1 : 0
                    XYFocus.up: searchTextBox
                    XYFocus.down: itemGridView
                    XYFocus.right: itemGridView
                    Keys.onReturnPressed: page.vm.navigateToBrandHubCommand.Execute(cell.modelData)
                    Keys.onEnterPressed: page.vm.navigateToBrandHubCommand.Execute(cell.modelData)
                    Item {
                        anchors { fill: parent; margins: Theme.spacingS }
                        scale: ring.growth
                        FocusRing { id: ring; shown: cell.activeFocus; radius: Theme.radiusS }
                        BrandTileUserControlVB {
                            width: parent.width
                            brand: cell.modelData.wrappedValue
                            onImplicitHeightChanged: itemGridView.tallestTile = Math.max(itemGridView.tallestTile, implicitHeight)
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: page.vm.navigateToBrandHubCommand.Execute(cell.modelData)
                    }
                }
            }
        }
    }
}
