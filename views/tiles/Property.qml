import QtQuick
import Rewinda.UiKit
import Rewinda.Views

// A title over its value.
PropertyBase {
    id: property

    implicitWidth: Math.max(titleText.implicitWidth, valueText.implicitWidth)
    implicitHeight: column.implicitHeight

    Column {
        id: column
        spacing: Theme.spacingXs
        Text {
            id: titleText
            text: property.title
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontCaption
        }
        Text {
            id: valueText
            text: property.value
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
        }
    }
}
