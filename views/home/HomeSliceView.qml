import QtQuick
import Rewinda.UiKit
import Rewinda.Views

// One ordinary home row on desktop and phone: its title with a see-all action and a row of tiles.
FocusScope {
    id: slice

    required property var sliceViewModel
    property real tileWidth: Theme.controlHeight * 6
    property bool showSeeAll: true
    // Where Down goes from this row, when the rows below are not its own list.
    property Item downTarget: null
    property int titleSize: Theme.fontHeading
    readonly property alias tilesList: tilesGrid

    implicitHeight: titleGrid.height + Theme.spacingS + tilesGrid.height

    Item {
        id: titleGrid
        objectName: "TitleGrid"
        width: parent.width
        height: titleTextBlock.implicitHeight

        Text {
            id: titleTextBlock
            objectName: "TitleTextBlock"
            anchors { left: parent.left; leftMargin: Theme.pageMargin }
            // Narrow windows shorten the title rather than run it into the count and "View all".
            width: Math.min(implicitWidth, parent.width - 2 * Theme.pageMargin
                            - (slice.showSeeAll ? countText.width + seeAll.width + 3 * Theme.spacingM : 0))
            elide: Text.ElideRight
            text: slice.sliceViewModel ? slice.sliceViewModel.title : ""
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: slice.titleSize
            font.weight: Font.Bold
        }

        Text {
            id: countText
            objectName: "SliceItemCountTextBlock"
            visible: slice.showSeeAll
            anchors { left: titleTextBlock.right; leftMargin: Theme.spacingM; baseline: titleTextBlock.baseline }
            text: slice.sliceViewModel ? slice.sliceViewModel.sliceItemsCount : ""
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
        }

        Text {
            id: seeAll
            objectName: "RightSeeAllButton"
            visible: slice.showSeeAll
            anchors { right: parent.right; rightMargin: Theme.pageMargin; baseline: titleTextBlock.baseline }
            text: Localization.text("viewallbuttondefaulttext")
            color: seeAllArea.containsMouse ? Theme.textPrimary : Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            MouseArea {
                id: seeAllArea
                anchors.fill: parent
                anchors.margins: -Theme.spacingS
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: slice.sliceViewModel.navigateToChildViewCommand.Execute()
            }
        }
    }

    ListView {
        id: tilesGrid
        objectName: "TilesGrid"
        // Room under the title for the focused tile to grow into with its ring.
        anchors { top: titleGrid.bottom; topMargin: Theme.spacingS + Theme.focusRingPadding }
        width: parent.width
        height: contentItem.childrenRect.height + 2 * Theme.spacingM
        orientation: ListView.Horizontal
        spacing: Theme.spacingM
        leftMargin: Theme.pageMargin
        rightMargin: Theme.pageMargin
        topMargin: Theme.spacingM
        clip: false
        focus: true
        keyNavigationEnabled: true
        highlightFollowsCurrentItem: true
        highlightRangeMode: ListView.ApplyRange
        preferredHighlightBegin: Theme.pageMargin
        preferredHighlightEnd: width - Theme.pageMargin
        boundsBehavior: Flickable.StopAtBounds
        model: slice.sliceViewModel ? slice.sliceViewModel.sliceItems : []
        delegate: HomeTileButton {
            required property int index
            required property var modelData
            sliceItem: modelData
            sliceViewModel: slice.sliceViewModel
            width: slice.tileWidth
            focus: ListView.isCurrentItem
            onActivated: item => slice.sliceViewModel.navigateToBrandCommand.Execute(item)
        }
        // "View all" as the row's last stop for keyboard and controller.
        footer: slice.showSeeAll ? seeAllFooter : null
        Keys.onDownPressed: event => {
            if (slice.downTarget) {
                slice.downTarget.forceActiveFocus();
                event.accepted = true;
            } else {
                event.accepted = false;
            }
        }
        Keys.onRightPressed: event => {
            if (currentIndex === count - 1 && footerItem) {
                footerItem.children[0].forceActiveFocus();
                event.accepted = true;
            } else {
                event.accepted = false;
            }
        }
    }

    Component {
        id: seeAllFooter
        Item {
            width: footerButton.width + Theme.spacingM
            height: slice.tileWidth * 200 / 360
            ActionButton {
                id: footerButton
                objectName: "BottomSeeAllButton"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                text: Localization.text("viewallbuttondefaulttext")
                onClicked: slice.sliceViewModel.navigateToChildViewCommand.Execute()
                Keys.onLeftPressed: tilesGrid.currentItem.forceActiveFocus()
            }
        }
    }
}
