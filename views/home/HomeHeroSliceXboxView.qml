import QtQuick
import Rewinda.Platform.Xaml as Platform
import Rewinda.UiKit
import Rewinda.Views

// The hero row on the console: a sliding carousel of large tiles with an index indicator.
HomeHeroSliceXboxViewBase {
    id: carousel

    readonly property real unit: Theme.scale
    readonly property var items: sliceViewModel ? sliceViewModel.sliceItems : []

    // Room above the row for the current tile to grow into with its ring, inside the carousel's clip.
    readonly property real focusAllowance: rootGrid.height * (Theme.focusScale - 1) / 2 + Theme.focusBorderWidth
                                           + Theme.focusRingPadding

    implicitHeight: focusAllowance + rootGrid.height + indicator.height + Theme.spacingM
    clip: true

    Item {
        id: rootGrid
        objectName: "RootGrid"
        x: Theme.pageMargin
        y: carousel.focusAllowance
        width: carousel.rootWidth * carousel.unit
        height: (504 - 24) * carousel.unit * 200 / 360 + Theme.controlHeight * 2.5

        // Each button sits at its own slot from the moment it exists: a row that lays its children out
        // later would leave them stacked, the last on top of the first, until then.
        Item {
            id: sliceItemsControl
            objectName: "SliceItemsControl"
            width: carousel.rootWidth * carousel.unit
            height: childrenRect.height
            transform: Translate {
                id: tilesGridTransform
                objectName: "TilesGridTransform"
                x: carousel.targetOffset * carousel.unit
                Behavior on x {
                    NumberAnimation { duration: Theme.durationNormal; easing.type: Easing.OutCubic }
                }
            }

            Repeater {
                model: carousel.items
                HomeTileButton {
                    id: itemButton
                    required property int index
                    required property var modelData
                    objectName: "heroButton" + index
                    sliceItem: modelData
                    sliceViewModel: carousel.sliceViewModel
                    x: index * 504 * carousel.unit
                    width: (504 - 24) * carousel.unit
                    Platform.Lifecycle.onLoaded: carousel.buttonLoaded(itemButton, modelData)
                    Platform.RoutedEvents.onKeyDown: e => {
                        if (carousel.buttonKeyDown(itemButton, e.originalKey) || carousel.buttonKeyDown(itemButton, e.key)) {
                            e.handled = true;
                        }
                    }
                    onActivated: item => carousel.buttonClick(item)
                }
            }
        }
    }

    Row {
        id: indicator
        objectName: "IndicatorItemsControl"
        anchors { top: rootGrid.bottom; topMargin: Theme.spacingS; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.spacingS
        Repeater {
            model: carousel.selectableItems
            Rectangle {
                required property var modelData
                width: Theme.spacingS
                height: width
                radius: width / 2
                color: modelData.isSelected ? Theme.highlight : Theme.textMuted
            }
        }
    }
}
