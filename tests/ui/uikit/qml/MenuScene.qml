import QtQuick
import QtQuick.Controls
import Rewinda.Platform.Xaml
import Rewinda.UiKit

// A main menu and a grid of programme tiles, as a page composes them from the kit.
Rectangle {
    width: 1280
    height: 720
    color: Theme.background

    MultiLevelMenuContainer {
        id: container
        anchors.fill: parent
        anchors.margins: Theme.pageMargin
        anchors.rightMargin: Theme.pageMargin + pager.width + Theme.spacingM

        menu1: ListView {
            id: mainMenu
            objectName: "mainMenu"
            model: ["Home", "Brands", "Catch-up", "Categories", "Settings"]
            spacing: Theme.spacingXs
            MenuListView { navigationItem: "Home" }
            delegate: Rectangle {
                id: entry
                required property string modelData
                required property int index
                objectName: "entry_" + index
                width: mainMenu.width
                height: Theme.controlHeight
                radius: Theme.radiusM
                color: entryStates.currentState === "ActiveSelected" ? Theme.accent
                     : entryStates.currentState === "NotActiveSelected" ? Theme.surfaceRaised : "transparent"
                VisualStateGroup {
                    id: entryStates
                    states: [ State { name: "Active" }, State { name: "NotActive" },
                              State { name: "ActiveSelected" }, State { name: "NotActiveSelected" } ]
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: Theme.spacingM
                    text: entry.modelData
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                }
            }
        }

        content: GridView {
            id: grid
            objectName: "tiles"
            model: 24
            cellWidth: width / 4
            cellHeight: cellWidth * 9 / 16 + Theme.spacingL
            // Room for the current tile to grow without being clipped.
            topMargin: Theme.spacingM
            clip: true
            StretchColumnsBehaviour { numberOfColumns: 4 }
            // The cell is the current item the grid hands focus to; its face shows the focus treatment.
            delegate: Item {
                id: cell
                required property int index
                objectName: "tile_" + index
                width: grid.cellWidth
                height: grid.cellHeight
                activeFocusOnTab: true
                ParentHighlight.selfHighlight: ParentHighlight.FocusOrPointerOver
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: Theme.spacingS
                    radius: Theme.radiusM
                    color: Theme.surface
                    scale: ring.growth
                    FocusRing { id: ring; shown: cell.activeFocus; radius: Theme.radiusM }
                }
            }
        }
    }

    ScrollViewPager {
        id: pager
        objectName: "pager"
        anchors.right: parent.right
        anchors.rightMargin: Theme.pageMargin
        anchors.verticalCenter: parent.verticalCenter
        scrollViewer: container.content
    }
}
