import QtQuick
import Rewinda.Platform.Xaml
import Rewinda.UiKit

// The countdown as a bar that fills in the accent colour, with the counter's text on it.
AutoplayCounterBase {
    id: counter

    implicitWidth: Theme.controlHeight * 5
    implicitHeight: Theme.controlHeight

    Item {
        id: layoutRoot
        objectName: "LayoutRoot"
        anchors.fill: parent

        property real fill: 0

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusM
            color: Theme.surfaceRaised
            clip: true

            Rectangle {
                objectName: "highlight"
                width: parent.width * layoutRoot.fill
                height: parent.height
                radius: Theme.radiusM
                color: Theme.accent
            }
        }

        Text {
            anchors.centerIn: parent
            text: counter.text
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.weight: Font.DemiBold
        }

        NumberAnimation {
            id: filling
            target: layoutRoot
            property: "fill"
            from: 0
            to: 1
            duration: counter.highlightDuration
        }

        VisualStateGroup {
            name: "HighlightStates"
            states: [
                State { name: "Highlighted"; StateChangeScript { script: filling.restart() } },
                State { name: "NotHighlighted"; StateChangeScript { script: { filling.stop(); layoutRoot.fill = 0 } } }
            ]
        }
    }
}
