import QtQuick
import Rewinda.UiKit

// The focus treatment shared by every focusable control: a thick ring in the highlight colour and a soft
// shadow around its parent. The parent grows slightly by binding its scale to `growth`.
Item {
    id: ring

    property bool shown: false
    property real radius: Theme.radiusM
    // Room between the parent's edge and the ring, for parents whose content runs to their edges.
    property real padding: 0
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
            x: -spread - ring.padding
            y: -spread - ring.padding + Theme.shadowRadius / 4
            width: ring.width + 2 * (spread + ring.padding)
            height: ring.height + 2 * (spread + ring.padding)
            radius: ring.radius + ring.padding + spread
            color: Theme.shadow
            opacity: ring.shown ? 0.35 / (index + 1) : 0
            Behavior on opacity { NumberAnimation { duration: Theme.durationNormal } }
        }
    }

    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        anchors.margins: -(Theme.focusBorderWidth + ring.padding)
        radius: ring.radius + ring.padding + Theme.focusBorderWidth
        color: "transparent"
        border.color: Theme.highlight
        border.width: Theme.focusBorderWidth
        opacity: ring.shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.durationFast } }
    }
}
