import QtQuick
import Rewinda.UiKit
import Rewinda.Views

BrandHubWatchView {
    id: page
    objectName: "brandHubWatchView"
    readonly property Item focusTarget: watchNow
    readonly property var vm: page.viewModel
    readonly property var episode: vm ? vm.episode : null

    Column {
        objectName: "RootGrid"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: Theme.spacingM

        Text {
            width: parent.width
            text: page.episode ? page.episode.name : ""
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontHeading
            font.weight: Font.Bold
            wrapMode: Text.WordWrap
        }

        Text {
            width: parent.width
            text: page.episode ? page.episode.summary : ""
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            wrapMode: Text.WordWrap
        }

        // The buttons go under each other where the panel is too narrow for both.
        Flow {
            width: parent.width
            spacing: Theme.spacingM
            ActionButton {
                id: watchNow
                objectName: "WatchNowTileButton"
                primary: true
                text: page.vm && page.vm.isResumeable ? Localization.text("ResumePlayText") : Localization.text("PlayText")
                onClicked: page.watchNowClicked()
                KeyNavigation.right: about
                KeyNavigation.down: about
            }
            ActionButton {
                id: about
                objectName: "aboutEpisodeButton"
                text: Localization.text("AboutThisEpisodeHeader")
                onClicked: page.showAboutThisEpisode()
                KeyNavigation.left: watchNow
                KeyNavigation.up: watchNow
            }
        }
    }
}
