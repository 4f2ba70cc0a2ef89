import QtQuick
import QtQuick.Controls
import Rewinda.UiKit

// The kit's drop-down: a ComboBox in the design system's look, with the shared focus treatment and the
// ComboBoxEx behaviour (arrow keys open the list, the controller's directions move on, the prompt while
// nothing is chosen, a command on a committed choice). Pages give it a model and, for object entries,
// the `textRole` to show.
ComboBox {
    id: control

    // The behaviour, for its prompt and command.
    readonly property alias extension: ex

    implicitHeight: Theme.controlHeight
    leftPadding: Theme.spacingM
    rightPadding: Theme.spacingM + Theme.iconSize
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSubtitle
    scale: ring.growth

    ComboBoxEx { id: ex }

    // Enter and the controller's A open the closed list, as Space does; in the open list they choose. The
    // list opens on the release, which the box would otherwise take as the choice.
    Keys.onPressed: event => {
        event.accepted = (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && !control.popup.visible
    }
    Keys.onReleased: event => {
        event.accepted = (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && !control.popup.visible
        if (event.accepted)
            control.popup.open()
    }

    contentItem: Text {
        objectName: "T_DisplayText"
        text: control.displayText
        font: control.font
        color: control.enabled ? Theme.textPrimary : Theme.textMuted
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    indicator: Canvas {
        id: chevron
        x: control.width - width - Theme.spacingM
        y: (control.height - height) / 2
        width: Theme.iconSize
        height: Theme.iconSize
        readonly property bool pointsUp: control.popup.visible
        onPointsUpChanged: requestPaint()
        onWidthChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            const arm = width / 3
            const cx = width / 2
            const cy = height / 2
            const rise = chevron.pointsUp ? -arm / 2 : arm / 2
            ctx.reset()
            ctx.strokeStyle = Theme.textPrimary
            ctx.lineWidth = Theme.focusBorderWidth / 2
            ctx.lineCap = "round"
            ctx.lineJoin = "round"
            ctx.beginPath()
            ctx.moveTo(cx - arm, cy - rise)
            ctx.lineTo(cx, cy + rise)
            ctx.lineTo(cx + arm, cy - rise)
            ctx.stroke()
        }
    }

    background: Rectangle {
        implicitWidth: Theme.controlHeight * 4
        radius: Theme.radiusM
        color: Theme.surfaceRaised
        opacity: control.enabled ? (control.pressed ? 0.8 : 1.0) : 0.5

        FocusRing {
            id: ring
            shown: control.activeFocus
            radius: Theme.radiusM
        }
    }

    delegate: ItemDelegate {
        id: entry
        required property int index
        required property var modelData
        objectName: "T_Entry" + index
        width: ListView.view ? ListView.view.width : implicitWidth
        height: Theme.controlHeight
        leftPadding: Theme.spacingM
        rightPadding: Theme.spacingM
        highlighted: control.highlightedIndex === index
        hoverEnabled: true
        contentItem: Text {
            text: control.textRole ? (entry.modelData ? entry.modelData[control.textRole] : "")
                                   : entry.modelData
            font.family: control.font.family
            font.pixelSize: control.font.pixelSize
            font.weight: entry.index === control.currentIndex ? Font.DemiBold : Font.Normal
            color: entry.highlighted ? Theme.textOnAccent : Theme.textPrimary
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            radius: Theme.radiusS
            color: entry.highlighted ? Theme.accent : (entry.hovered ? Theme.surface : "transparent")
        }
    }

    popup: Popup {
        objectName: "T_Popup"
        y: control.height + Theme.spacingXs
        width: control.width
        implicitHeight: Math.min(contentItem.implicitHeight + topPadding + bottomPadding,
                                 control.Window.height - control.mapToItem(null, 0, y).y - Theme.spacingM)
        padding: Theme.spacingXs

        contentItem: ListView {
            objectName: "T_List"
            clip: true
            implicitHeight: contentHeight
            spacing: Theme.spacingXs
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds
        }

        background: Rectangle {
            radius: Theme.radiusM
            color: Theme.surfaceRaised
            border.width: 1
            border.color: Theme.divider
        }
    }
}
