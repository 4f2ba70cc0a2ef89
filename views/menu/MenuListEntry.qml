import QtQuick
import Rewinda.UiKit

// One entry of a menu list: its text, the selection bar and the focus treatment.
Item {
    id: entry

    required property var modelData
    required property int index
    property bool selected: false
    property bool vertical: true

    signal chosen(var item)

    implicitWidth: label.implicitWidth + 2 * Theme.spacingM
    implicitHeight: Theme.controlHeight
    activeFocusOnTab: true

    Keys.onReturnPressed: entry.chosen(entry.modelData)
    Keys.onEnterPressed: entry.chosen(entry.modelData)

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusS
        color: entry.activeFocus ? Theme.surfaceRaised : "transparent"
        border.width: entry.activeFocus ? Theme.focusBorderWidth : 0
        border.color: Theme.highlight
    }

    Rectangle {
        visible: entry.selected
        color: Theme.accent
        width: entry.vertical ? Theme.spacingXs : label.implicitWidth
        height: entry.vertical ? parent.height * 0.6 : Theme.spacingXs
        anchors.left: entry.vertical ? parent.left : undefined
        anchors.verticalCenter: entry.vertical ? parent.verticalCenter : undefined
        anchors.bottom: entry.vertical ? undefined : parent.bottom
        anchors.horizontalCenter: entry.vertical ? undefined : parent.horizontalCenter
    }

    Text {
        id: label
        anchors { verticalCenter: parent.verticalCenter; left: parent.left; leftMargin: Theme.spacingM }
        text: entry.modelData ? entry.modelData.text : ""
        color: entry.selected || entry.activeFocus ? Theme.textPrimary : Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSubtitle
        font.weight: entry.selected ? Font.DemiBold : Font.Normal
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: entry.chosen(entry.modelData)
    }
}
