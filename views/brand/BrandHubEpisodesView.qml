import QtQuick
import Rewinda.Platform.Xaml
import Rewinda.UiKit
import Rewinda.Views

// Each episode is an expandable tile. Keys move through the list; Right and Left step along the current
// tile's parts (play, the expander, and About while it is open) and Return presses the focused part.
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
        // The tiles grow into their focus treatment; keep room for it at the ends.
        topMargin: Theme.focusBorderWidth
        bottomMargin: Theme.focusBorderWidth
        // Up and Down never leave the list, also at its ends.
        XYFocus.up: list
        XYFocus.down: list

        // 0 play, 1 the expander, 2 About (shown in an open tile).
        property int column: 0
        readonly property int lastColumn: currentItem && currentItem.isExpanded ? 2 : 1

        function press() {
            if (!currentItem)
                return
            if (column === 0)
                page.playEpisode(currentItem.dataContext)
            else if (column === 1)
                currentItem.tappedExpanderRegion()
            else
                page.showAboutThisEpisode(currentItem.dataContext)
        }
        Keys.onReturnPressed: press()
        Keys.onEnterPressed: press()
        Keys.onRightPressed: column = Math.min(column + 1, lastColumn)
        onLastColumnChanged: column = Math.min(column, lastColumn)
        Keys.onLeftPressed: event => { if (column > 0) column = column - 1; else event.accepted = false }

        delegate: PlayableContentTileView {
            id: tile
            required property var modelData
            required property int index
            // The styling comes before the item: the tile makes its view model when the item arrives.
            styling: PlayableContentTileViewBase.BrandHub
            objectName: "episode" + index
            width: ListView.view.width
            isLatest: page.vm !== null && page.vm.latestProgId !== "" && page.isLatest(modelData)
            progressList: page.progressList
            playBrush: page.vm && page.vm.themeCta !== "" ? page.vm.themeCta : Theme.accent
            highlighted: ListView.isCurrentItem && list.activeFocus
            focusedPart: highlighted ? list.column : -1
            dataContext: modelData

            onPartTapped: part => {
                list.currentIndex = index
                list.column = part
                list.forceActiveFocus()
            }
            onAboutRequested: page.showAboutThisEpisode(modelData)
            onExpandedClosed: page.playableContentTileViewExpanded()
            // An opening tile grows downwards; the current one stays whole on screen.
            onHeightChanged: if (ListView.isCurrentItem && isExpanded) Qt.callLater(list.positionViewAtIndex, index, ListView.Contain)
        }
    }
}
