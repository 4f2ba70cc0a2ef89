import QtQuick
import Rewinda.Platform.Xaml
import Rewinda.UiKit
import Rewinda.Views

HomeChildView {
    id: page
    objectName: "homeChildView"
    analyticsPageName: "home child"

    readonly property var vm: page.viewModel
    readonly property int columns: Theme.isConsole ? 4 : Theme.tileColumns(width)

    Rectangle { anchors.fill: parent; color: Theme.background }

    // No menu column here: the container holds the title and the grid, and entering it focuses the grid.
    MultiLevelMenuContainer {
        id: multiLevelMenuContainer
        objectName: "multiLevelMenuContainer"
        anchors.fill: parent
        contentFocusControl: itemGridView
        content: Item {
            Text {
                id: pageTitleTextBlock
                objectName: "PageTitleTextBlock"
                x: Theme.pageMargin
                y: Theme.spacingL
                text: page.vm ? page.vm.title : ""
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
            }

            GridView {
                id: itemGridView
                objectName: "itemGridView"
                anchors { left: parent.left; right: parent.right; top: pageTitleTextBlock.bottom; bottom: parent.bottom
                          leftMargin: Theme.pageMargin - Theme.spacingM; rightMargin: Theme.pageMargin - Theme.spacingM }
                // Room inside the clip for the focused tile to grow.
                leftMargin: Theme.spacingM
                rightMargin: Theme.spacingM
                topMargin: Theme.spacingM
                cellWidth: (width - leftMargin - rightMargin) / page.columns
                cellHeight: cellWidth * 200 / 360 + Theme.controlHeight * 2.5
                clip: true
                focus: true
                keyNavigationEnabled: true
                model: page.vm ? page.vm.sliceItems : []
                delegate: Item {
                    required property var modelData
                    width: itemGridView.cellWidth
                    height: itemGridView.cellHeight
                    HomeTileButton {
                        anchors { fill: parent; margins: Theme.spacingS }
                        sliceItem: parent.modelData
                        focus: parent.GridView.isCurrentItem
                        // Directional focus never leaves the grid upwards, downwards or to the right.
                        XYFocus.up: itemGridView
                        XYFocus.down: itemGridView
                        XYFocus.right: itemGridView
                        onActivated: item => page.vm.sliceItemActionedCommand.Execute(item)
                    }
                }
                Keys.onLeftPressed: event => {
                    // Left that the grid cannot use (the first column) goes back.
                    if (currentIndex % page.columns === 0) {
                        page.itemGridViewKeyDown(Xaml.VirtualKey.Left);
                    }
                    event.accepted = false;
                }
            }
        }
    }
}
