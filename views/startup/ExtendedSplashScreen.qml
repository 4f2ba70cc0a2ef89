import QtQuick
import QtQuick.Controls
import Rewinda.Platform.Xaml
import Rewinda.UiKit
import Rewinda.Views

ExtendedSplashScreen {
    id: page
    objectName: "extendedSplashScreen"

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Column {
        anchors.centerIn: parent
        spacing: Theme.spacingL
        width: Math.min(parent.width - 2 * Theme.pageMargin, Theme.controlHeight * 14)

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            // The application's own name, as the build sets it.
            text: Qt.application.name
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontDisplay
            font.weight: Font.Bold
        }

        Spinner {
            objectName: "busy"
            anchors.horizontalCenter: parent.horizontalCenter
            isActive: page.visualState === ""
            visible: isActive
        }

        Text {
            id: message
            objectName: "message"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSubtitle
            visible: text !== ""
        }

        ActionButton {
            id: store
            primary: true
            objectName: "storeButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Localization.text("UpgradeButtonLabel")
            visible: false
            onClicked: page.openStore()
        }
    }

    VisualStateGroup {
        name: "StartupStates"
        states: [
            State {
                name: "ConnectionError"
                PropertyChanges { target: message; text: Localization.text("ConfigUnavailableMessageText") }
            },
            State {
                name: "ServiceError"
                PropertyChanges { target: message; text: Localization.text("ErrorPromptServerErrorMessage") }
            },
            State {
                name: "Blocked"
                PropertyChanges { target: store; visible: true }
            }
        ]
    }
}
