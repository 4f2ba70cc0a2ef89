import QtQuick
import Rewinda.UiKit
import Rewinda.Views

BrandHubPeopleAlsoWatchedView {
    id: page
    objectName: "brandHubPeopleAlsoWatchedView"
    readonly property Item focusTarget: brandsGrid
    readonly property var vm: page.viewModel

    GridView {
        id: brandsGrid
        objectName: "brandsGrid"
        anchors.fill: parent
        clip: true
        readonly property int columns: Math.max(1, Math.floor(width / (Theme.controlHeight * 7)))
        cellWidth: Math.floor(width / columns)
        cellHeight: Theme.controlHeight * 3
        model: page.vm ? page.vm.brands : []
        keyNavigationWraps: false
        Keys.onReturnPressed: if (currentItem) page.openBrand(currentItem.brand)
        Keys.onEnterPressed: if (currentItem) page.openBrand(currentItem.brand)

        delegate: Item {
            id: cell
            required property var modelData
            required property int index
            readonly property var brand: modelData
            objectName: "brand" + index
            width: GridView.view.cellWidth
            height: GridView.view.cellHeight

            Rectangle {
                anchors.fill: parent
                anchors.margins: Theme.spacingS
                radius: Theme.radiusM
                color: Theme.surfaceRaised
                scale: ring.growth
                FocusRing { id: ring; shown: cell.GridView.isCurrentItem && brandsGrid.activeFocus; radius: Theme.radiusM }

                Column {
                    anchors.fill: parent
                    anchors.margins: Theme.spacingM
                    spacing: Theme.spacingXs
                    Text {
                        width: parent.width
                        text: cell.brand && cell.brand.wrappedValue ? cell.brand.wrappedValue.title : ""
                        color: Theme.textPrimary
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSubtitle
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                    }
                    Text {
                        width: parent.width
                        text: cell.brand ? cell.brand.summaryHeader : ""
                        color: Theme.textMuted
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontCaption
                    }
                    Text {
                        width: parent.width
                        text: cell.brand ? cell.brand.shortSummary : ""
                        color: Theme.textSecondary
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontCaption
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: page.openBrand(cell.brand)
                }
            }
        }
    }
}
