import QtQuick
import QtQuick.Controls
import Rewinda.UiKit
import Rewinda.Views

WelcomeView {
    id: page
    objectName: "welcomeView"

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.surface }
            GradientStop { position: 1.0; color: Theme.background }
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: Theme.spacingM
        width: Math.min(parent.width - 2 * Theme.pageMargin, Theme.controlHeight * 16)

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Localization.text(page.isFirstLaunch ? "WelcomeRewinda" : "LiveSignInInstructionsLabelWelcome")
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
        }

        Repeater {
            model: page.messageLines
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: modelData
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSubtitle
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacingL
            topPadding: Theme.spacingL

            ActionButton {
                objectName: "signInButton"
                text: Localization.text("SignInSignInButtonLabel")
                onClicked: page.signIn()
            }

            ActionButton {
                objectName: "continueButton"
                primary: true
                text: Localization.text("ContinueButtonText")
                focus: true
                onClicked: page.continueToMenu()
            }
        }
    }
}
