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

    // Read by hosts instead of `visible`, which also follows the host's own visibility.
    readonly property bool shown: label !== ""

    visible: shown
    implicitWidth: shown ? name.implicitWidth + 2 * Theme.spacingS : 0
    implicitHeight: shown ? name.implicitHeight + Theme.spacingXs : 0
    radius: Theme.radiusS
    color: colour && shown ? ValueConverters.channelCodeToBrandColour(code) : "transparent"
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
