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
            text: "Rewinda"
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
            text: "Open the store page"
            visible: false
            onClicked: page.openStore()
        }
    }

    VisualStateGroup {
        name: "StartupStates"
        states: [
            State {
                name: "ConnectionError"
                PropertyChanges { target: message; text: "No internet connection. Please check your connection and try again." }
            },
            State {
                name: "ServiceError"
                PropertyChanges { target: message; text: "Sorry, the service is not available at the moment. Please try again later." }
            },
            State {
                name: "Blocked"
                PropertyChanges { target: message; text: "A newer version of Rewinda is needed. Please update it from the store." }
                PropertyChanges { target: store; visible: true }
            }
        ]
    }
}
