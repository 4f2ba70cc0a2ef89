import QtQuick
import QtQuick.Controls
import Rewinda.UiKit

// Four digit boxes in a row; a digit that has been hidden leaves a filled marker in its place.
PinSegmentedFourBase {
    id: control

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        spacing: Theme.spacingM

        Cell { index: 0; pin: control }
        Cell { index: 1; pin: control }
        Cell { index: 2; pin: control }
        Cell { index: 3; pin: control }
    }

    component Cell: Item {
        id: cell
        property int index
        property PinSegmentedFourBase pin
        readonly property int tag: index + 1
        width: Theme.controlHeight * 1.2
        height: Theme.controlHeight * 1.4
        scale: ring.growth

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusM
            color: Theme.surfaceRaised
            border.color: box.activeFocus ? Theme.highlight : Theme.divider
            border.width: Math.max(1, Theme.focusBorderWidth / 2)

            FocusRing { id: ring; shown: box.activeFocus }
        }

        Rectangle {
            id: marker
            objectName: "Filled" + cell.tag
            property int tag: cell.tag
            anchors.centerIn: parent
            width: Theme.spacingL
            height: width
            radius: width / 2
            color: Theme.textPrimary
            visible: !box.visible && pin.password.length >= cell.tag

            TapHandler { onTapped: pin.starBorderTapped(marker.tag) }
        }

        TextField {
            id: box
            objectName: cell.index === 0 ? "T_SingleDigitPasswordBox" : "T_SingleDigitPasswordBox" + cell.tag
            property int tag: cell.tag
            anchors.fill: parent
            background: null
            maximumLength: 1
            inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            horizontalAlignment: TextInput.AlignHCenter
            verticalAlignment: TextInput.AlignVCenter
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontHeading
            text: [pin.passwordCharacter1, pin.passwordCharacter2, pin.passwordCharacter3, pin.passwordCharacter4][cell.index]
            onTextEdited: {
                if (cell.index === 0) pin.passwordCharacter1 = text
                else if (cell.index === 1) pin.passwordCharacter2 = text
                else if (cell.index === 2) pin.passwordCharacter3 = text
                else pin.passwordCharacter4 = text
            }
            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_Backspace || event.key === Qt.Key_Delete)
                    event.accepted = pin.deleteLastDigit()
            }
        }
    }
}
