import QtQuick
import Rewinda.UiKit
import Rewinda.Views

// One home tile as a button: a brand or an episode, opened by click, Return, Enter or the controller's A.
FocusScope {
    id: button

    required property var sliceItem
    property var sliceViewModel: null
    property bool large: false
    readonly property bool isEpisode: sliceItem && sliceItem.type === "episode"

    signal activated(var item)

    activeFocusOnTab: true
    implicitWidth: Theme.controlHeight * 6
    implicitHeight: loader.item ? loader.item.implicitHeight : Theme.controlHeight * 4
    scale: ring.growth
    z: activeFocus ? 1 : 0

    Keys.onReturnPressed: button.activated(button.sliceItem)
    Keys.onEnterPressed: button.activated(button.sliceItem)

    // The tile's picture and texts run to its edges; the ring keeps clear of them.
    FocusRing { id: ring; shown: button.activeFocus; radius: Theme.radiusS; padding: Theme.focusRingPadding }

    Loader {
        id: loader
        width: parent.width
        sourceComponent: button.isEpisode ? episodeTile : brandTile
    }

    Component {
        id: episodeTile
        EpisodeTileUserControlVB {
            isHomeScreen: true
            sliceItem: button.sliceItem
        }
    }

    Component {
        id: brandTile
        BrandTileUserControlVB {
            isHomeScreen: true
            sliceItem: button.sliceItem
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            button.forceActiveFocus();
            button.activated(button.sliceItem);
        }
    }
}
