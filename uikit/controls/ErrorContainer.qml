import QtQuick
import Rewinda.UiKit

// One of three error presentations, chosen by the flags; the texts come from the string table and a page
// may name other keys.
ErrorContainerBase {
    id: container

    property string serviceErrorTitleKey: "ErrorPromptServerErrorTitle"
    property string serviceErrorMessageKey: "ErrorPromptServerErrorMessage"
    property string connectionErrorTitleKey: "ErrorPromptGeneralErrorTitle"
    property string connectionErrorMessageKey: "ConfigUnavailableMessageText"
    property string atoZErrorMessageKey: "NoResultsFoundText"

    readonly property bool showing: isServiceError || isConnectionError || isAtoZError
    readonly property string titleKey: isServiceError ? serviceErrorTitleKey
                                     : isConnectionError ? connectionErrorTitleKey : ""
    readonly property string messageKey: isServiceError ? serviceErrorMessageKey
                                       : isConnectionError ? connectionErrorMessageKey
                                       : isAtoZError ? atoZErrorMessageKey : ""

    visible: showing
    implicitWidth: Theme.controlHeight * 10
    implicitHeight: column.implicitHeight + 2 * Theme.spacingL

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusL
        color: Theme.surfaceRaised
        border.color: container.isAtoZError ? Theme.divider : Theme.error
        border.width: Math.max(1, Theme.focusBorderWidth / 2)
    }

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.spacingL }
        spacing: Theme.spacingS

        Text {
            objectName: "errorTitle"
            width: parent.width
            visible: text !== ""
            text: container.titleKey === "" ? "" : Localization.text(container.titleKey)
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSubtitle
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }

        Text {
            objectName: "errorMessage"
            width: parent.width
            text: container.messageKey === "" ? "" : Localization.text(container.messageKey)
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
