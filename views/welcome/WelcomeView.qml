import QtQuick
import QtQuick.Controls
import Rewinda.Views

WelcomeView {
    id: page
    objectName: "welcomeView"

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#2b3137" }
            GradientStop { position: 1.0; color: "#1e2226" }
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 20
        width: Math.min(parent.width - 64, 800)

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: page.isFirstLaunch ? "Welcome to Rewinda" : "Welcome back"
            color: "white"
            font.pixelSize: 48
            font.bold: true
        }

        Repeater {
            model: page.messageLines
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: modelData
                color: "#d0d6dc"
                font.pixelSize: 24
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24

            Button {
                objectName: "signInButton"
                text: "Sign in"
                font.pixelSize: 22
                onClicked: page.signIn()
            }

            Button {
                objectName: "continueButton"
                text: "Continue"
                font.pixelSize: 22
                focus: true
                onClicked: page.continueToMenu()
            }
        }
    }
}
