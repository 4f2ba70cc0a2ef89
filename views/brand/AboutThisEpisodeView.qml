import QtQuick
import Rewinda.UiKit
import Rewinda.Views

AboutThisEpisodeView {
    id: page
    objectName: "aboutThisEpisodeView"
    readonly property var vm: page.viewModel
    implicitWidth: Theme.controlHeight * 14
    implicitHeight: content.implicitHeight + 2 * Theme.spacingXl

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusL
        color: Theme.surfaceRaised
    }

    Column {
        id: content
        x: Theme.spacingXl
        y: Theme.spacingXl
        width: parent.width - 2 * Theme.spacingXl
        spacing: Theme.spacingM

        Text {
            width: parent.width
            text: page.vm && page.vm.episode ? page.vm.episode.name : Localization.text("AboutThisEpisodeHeader")
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontHeading
            font.weight: Font.Bold
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width
            text: page.vm ? page.vm.summary : ""
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            wrapMode: Text.WordWrap
        }
        Text {
            visible: page.vm ? page.vm.guidance !== "" : false
            text: Localization.text("ComplianceTextHeading")
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSubtitle
            font.weight: Font.DemiBold
        }
        Text {
            width: parent.width
            text: page.vm ? page.vm.guidance : ""
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width
            text: page.vm ? page.vm.compliance : ""
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontCaption
            wrapMode: Text.WordWrap
        }
        ActionButton {
            objectName: "closeButton"
            primary: true
            text: Localization.text("ErrorPromptOkButtonLabel")
            onClicked: page.CloseParentModalDialog()
            Component.onCompleted: forceActiveFocus()
        }
    }
}
