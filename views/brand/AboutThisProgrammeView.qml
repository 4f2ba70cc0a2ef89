import QtQuick
import Rewinda.UiKit
import Rewinda.Views

AboutThisProgrammeView {
    id: page
    objectName: "aboutThisProgrammeView"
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
            text: Localization.text("AboutTheShowHeader")
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontHeading
            font.weight: Font.Bold
        }
        Text {
            objectName: "summaryText"
            width: parent.width
            text: page.vm ? page.vm.summary : ""
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            wrapMode: Text.WordWrap
        }
        Text {
            objectName: "contentSummaryText"
            width: parent.width
            text: page.vm ? page.vm.contentSummary : ""
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontCaption
        }
        ActionButton {
            objectName: "closeButton"
            focus: true
            primary: true
            text: Localization.text("ErrorPromptOkButtonLabel")
            onClicked: page.CloseParentModalDialog()
            Component.onCompleted: forceActiveFocus()
        }
    }
}
