import QtQuick
import Rewinda.UiKit
import Rewinda.Views

BrandHubVaultiaView {
    id: page
    objectName: "brandHubVaultiaView"
    readonly property Item focusTarget: page.vm && page.vm.isSignedIn ? null : signIn
    readonly property var vm: page.viewModel

    Column {
        objectName: "stackPanel"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: Theme.spacingM

        Text {
            width: parent.width
            text: Localization.text("MyRewindaFavouritesButtonTextLabel")
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontHeading
            font.weight: Font.Bold
        }

        Text {
            objectName: "myListStatus"
            width: parent.width
            visible: page.vm ? page.vm.isSignedIn : false
            text: page.vm && page.vm.isBrandInMyList ? Localization.text("MyRewindaLandingPageFavouritesDescription")
                                                     : Localization.text("MyRewindaEmptyFavouritesInfoLine4")
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            wrapMode: Text.WordWrap
        }

        Text {
            width: parent.width
            visible: page.vm ? !page.vm.isSignedIn : true
            text: Localization.text("MyRewindaLandingPageLinkAccountText")
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            wrapMode: Text.WordWrap
        }

        ActionButton {
            id: signIn
            objectName: "signInButton"
            visible: page.vm ? !page.vm.isSignedIn : true
            primary: true
            text: Localization.text("MyRewindaSignInButtonTextLabel")
            onClicked: page.signInRequiredClicked()
        }
    }
}
