import QtQuick
import Rewinda.UiKit

// A channel's mark: its name set in a badge, filled with the channel's colour in the colour variant.
// The unknown channel draws nothing.
Rectangle {
    id: logo

    property string code: ""
    property bool colour: false
    // "", "BrandHubSmall" or "BrandHubLarge".
    property string size: ""

    readonly property string label: code !== "" ? (ValueConverters.channelCodeToDisplayName(code) || "") : ""
    readonly property int fontSize: size === "BrandHubLarge" ? Theme.fontHeading
                                  : size === "BrandHubSmall" ? Theme.fontBody : Theme.fontCaption

    visible: label !== ""
    implicitWidth: visible ? name.implicitWidth + 2 * Theme.spacingS : 0
    implicitHeight: visible ? name.implicitHeight + Theme.spacingXs : 0
    radius: Theme.radiusS
    color: colour && visible ? ValueConverters.channelCodeToBrandColour(code) : "transparent"
    border.width: colour ? 0 : Math.max(1, Theme.focusBorderWidth / 3)
    border.color: Theme.textSecondary

    Text {
        id: name
        anchors.centerIn: parent
        text: logo.label
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: logo.fontSize
        font.weight: Font.Bold
    }
}
