import QtQuick
import Rewinda.UiKit
import Rewinda.Views

// Each episode is a row: the shared episode tile, then Play (or Resume) and About.
BrandHubEpisodesView {
    id: page
    objectName: "brandHubEpisodesView"
    readonly property Item focusTarget: list
    readonly property var vm: page.viewModel

    ListView {
        id: list
        objectName: "EpisodesListView"
        anchors.fill: parent
        clip: true
        spacing: Theme.spacingS
        model: page.vm ? page.vm.episodes : []
        keyNavigationWraps: false
        highlightMoveDuration: Theme.durationFast
        property int column: 0

        function press() {
            if (currentItem)
                column === 0 ? page.playEpisode(currentItem.episode) : page.showAboutThisEpisode(currentItem.episode)
        }
        Keys.onReturnPressed: press()
        Keys.onEnterPressed: press()
        Keys.onRightPressed: column = 1
        Keys.onLeftPressed: event => { if (column === 1) column = 0; else event.accepted = false }

        delegate: Rectangle {
            id: row
            required property var modelData
            required property int index
            readonly property var episode: modelData
            readonly property bool current: ListView.isCurrentItem && list.activeFocus
            readonly property bool latest: page.vm !== null && page.isLatest(episode)
            objectName: "episode" + index
            width: ListView.view.width
            height: tile.implicitHeight + 2 * Theme.spacingM
            radius: Theme.radiusM
            color: Theme.surfaceRaised
            border.width: row.latest ? Theme.focusBorderWidth / 2 : 0
            border.color: Theme.accent

            EpisodeTileUserControlVB {
                id: tile
                objectName: "episodeTile"
                x: Theme.spacingM
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(Theme.controlHeight * 6, parent.width - buttons.width - 3 * Theme.spacingM)
                episode: row.episode
            }

            Row {
                id: buttons
                anchors { right: parent.right; rightMargin: Theme.spacingM; verticalCenter: parent.verticalCenter }
                spacing: Theme.spacingS
                ActionButton {
                    objectName: "playButton"
                    primary: true
                    focusPolicy: Qt.NoFocus
                    text: page.vm && page.vm.progressCount >= 0 && page.isResumeable(row.episode)
                          ? Localization.text("ResumePlayText") : Localization.text("PlayText")
                    FocusRing { shown: row.current && list.column === 0; radius: Theme.radiusM }
                    onClicked: page.playEpisode(row.episode)
                }
                ActionButton {
                    objectName: "aboutButton"
                    focusPolicy: Qt.NoFocus
                    text: Localization.text("AboutThisEpisodeHeader")
                    FocusRing { shown: row.current && list.column === 1; radius: Theme.radiusM }
                    onClicked: page.showAboutThisEpisode(row.episode)
                }
            }
        }
    }
}
