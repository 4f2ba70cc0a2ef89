import QtQuick
import QtQuick.Controls
import Rewinda.UiKit

// Page-up and page-down buttons stacked on the edge of a scrolling area.
ScrollViewPagerBase {
    id: pager

    implicitWidth: Theme.controlHeight
    implicitHeight: Theme.controlHeight * 2 + Theme.spacingS

    component Chevron: Button {
        id: chevron
        property bool pointsUp: true
        width: Theme.controlHeight
        height: Theme.controlHeight
        focusPolicy: Qt.NoFocus
        opacity: enabled ? 1 : 0.35
        background: Rectangle {
            radius: Theme.radiusM
            color: chevron.down ? Theme.surfaceRaised : Theme.surface
        }
        contentItem: Item {
            Rectangle {
                width: Theme.iconSize / 2
                height: width
                anchors.centerIn: parent
                anchors.verticalCenterOffset: chevron.pointsUp ? width / 4 : -width / 4
                rotation: 45
                color: "transparent"
                border.width: Theme.focusBorderWidth / 2
                border.color: Theme.textPrimary
                // Only two sides of the square show: the chevron's arms.
                Rectangle {
                    color: chevron.background.color
                    width: parent.width
                    height: parent.height
                    x: chevron.pointsUp ? parent.border.width : -parent.border.width
                    y: chevron.pointsUp ? parent.border.width : -parent.border.width
                }
            }
        }
    }

    Column {
        spacing: Theme.spacingS
        Chevron { objectName: "T_UpButton"; pointsUp: true }
        Chevron { objectName: "T_DownButton"; pointsUp: false }
    }
}
