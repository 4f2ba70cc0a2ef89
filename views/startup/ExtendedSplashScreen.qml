import QtQuick
import QtQuick.Controls
import Rewinda.Platform.Xaml
import Rewinda.Views

ExtendedSplashScreen {
    id: page
    objectName: "extendedSplashScreen"

    Rectangle {
        anchors.fill: parent
        color: "#101418"
    }

    Column {
        anchors.centerIn: parent
        spacing: 24
        width: Math.min(parent.width - 64, 720)

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Rewinda"
            color: "white"
            font.pixelSize: 64
            font.bold: true
        }

        BusyIndicator {
            objectName: "busy"
            anchors.horizontalCenter: parent.horizontalCenter
            running: page.visualState === ""
            visible: running
        }

        Text {
            id: message
            objectName: "message"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: "#d0d6dc"
            font.pixelSize: 24
            visible: text !== ""
        }

        Button {
            id: store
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
