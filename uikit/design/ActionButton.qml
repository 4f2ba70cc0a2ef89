import QtQuick
import QtQuick.Controls
import Rewinda.UiKit

// The kit's push button: the accent fill for the main action (`primary`), a quiet surface otherwise, and the
// shared focus treatment. Return, Enter and the controller's A press it through the window's input layer,
// like every other button.
Button {
    id: control

    property bool primary: false

    implicitHeight: Theme.controlHeight
    leftPadding: Theme.spacingL
    rightPadding: Theme.spacingL
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    font.weight: Font.DemiBold
    scale: ring.growth

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.enabled ? Theme.textOnAccent : Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: Theme.controlHeight * 3
        radius: Theme.radiusM
        color: control.primary ? Theme.accent : Theme.surfaceRaised
        opacity: control.enabled ? (control.down ? 0.8 : 1.0) : 0.5

        FocusRing {
            id: ring
            shown: control.activeFocus
            radius: Theme.radiusM
        }
    }
}
