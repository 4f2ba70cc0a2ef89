import QtQuick
import Rewinda.UiKit

// Every kit control in a state worth seeing, for the gallery screenshot.
Rectangle {
    id: page
    color: Theme.background

    function prepare() {
        counter.maxCount = 10
        counter.isActive = true
        spinner.isActive = true
        pin.password = "12"
        focused.forceActiveFocus()
    }

    Column {
        x: Theme.pageMargin
        y: Theme.pageMargin
        spacing: Theme.spacingL

        Row {
            spacing: Theme.spacingL
            ActionButton { objectName: "buttonPrimary"; primary: true; text: Localization.text("ContinueButtonText") }
            ActionButton { id: focused; objectName: "buttonFocused"; text: Localization.text("SignInSignInButtonLabel") }
            ActionButton { text: Localization.text("BackButtonText"); enabled: false }
        }

        Row {
            spacing: Theme.spacingXl
            PinSegmentedFour { id: pin; objectName: "pin" }
            AutoplayCounter { id: counter; objectName: "counter" }
            Spinner { id: spinner; objectName: "spinner"; delay: 500; anchors.verticalCenter: parent.verticalCenter }
        }

        Row {
            spacing: Theme.spacingL
            ErrorContainer { objectName: "serviceError"; isServiceError: true; width: Theme.controlHeight * 9 }
            ErrorContainer { objectName: "connectionError"; isConnectionError: true; width: Theme.controlHeight * 9 }
        }

        LoadableContentPage {
            objectName: "loadable"
            width: Theme.controlHeight * 18
            height: Theme.controlHeight * 3
            isLoading: true
            isHideDivider: false
            titleContent: Text {
                text: Localization.text("c3catchup")
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontHeading
            }
        }
    }
}
