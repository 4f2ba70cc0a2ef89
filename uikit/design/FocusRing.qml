import QtQuick
import Rewinda.UiKit

// The focus treatment shared by every focusable control: a thick ring in the highlight colour and a soft
// shadow around its parent. The parent grows slightly by binding its scale to `growth`.
Item {
    id: ring

    property bool shown: false
    property real radius: Theme.radiusM
    readonly property real growth: grown
    property real grown: shown ? Theme.focusScale : 1.0

    anchors.fill: parent
    z: -1

    Behavior on grown {
        NumberAnimation { duration: Theme.durationNormal; easing.type: Easing.OutCubic }
    }

    // Three widening, fading outlines stand in for a blurred shadow.
    Repeater {
        model: 3
        Rectangle {
            required property int index
            readonly property real spread: Theme.shadowRadius * (index + 1) / 3
            x: -spread
            y: -spread + Theme.shadowRadius / 4
            width: ring.width + 2 * spread
            height: ring.height + 2 * spread
            radius: ring.radius + spread
            color: Theme.shadow
            opacity: ring.shown ? 0.35 / (index + 1) : 0
            Behavior on opacity { NumberAnimation { duration: Theme.durationNormal } }
        }
    }

    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        anchors.margins: -Theme.focusBorderWidth
        radius: ring.radius + Theme.focusBorderWidth
        color: "transparent"
        border.color: Theme.highlight
        border.width: Theme.focusBorderWidth
        opacity: ring.shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.durationFast } }
    }
}
