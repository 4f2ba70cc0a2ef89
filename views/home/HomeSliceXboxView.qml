import QtQuick
import Rewinda.Platform.Xaml
import Rewinda.UiKit
import Rewinda.Views

// One home row on the console: three tiles and a see-all button; Right on see-all opens the row.
HomeSliceXboxViewBase {
    id: slice

    property real tileWidth: Theme.controlHeight * 6
    readonly property var items: sliceViewModel ? sliceViewModel.sliceItems : []

    implicitHeight: title.implicitHeight + Theme.spacingS + row.height
    button1: repeater.count > 0 ? repeater.itemAt(0) : null
    button2: repeater.count > 1 ? repeater.itemAt(1) : null
    button3: repeater.count > 2 ? repeater.itemAt(2) : null
    seeAllButton: seeAll

    // Focus entering the row next goes to its button named `name` (the one in the same column as the
    // row it comes from), where the row has one.
    function preferButton(name) {
        for (const button of [button1, button2, button3, seeAllButton]) {
            if (button && button.objectName === name) {
                button.focus = true;
            }
        }
    }

    Text {
        id: title
        x: Theme.pageMargin
        text: slice.sliceViewModel ? slice.sliceViewModel.title : ""
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontHeading
        font.weight: Font.Bold
    }

    Row {
        id: row
        objectName: "RootGrid"
        x: Theme.pageMargin
        anchors { top: title.bottom; topMargin: Theme.spacingS }
        spacing: Theme.spacingM
        topPadding: Theme.spacingM
        bottomPadding: Theme.spacingM

        Repeater {
            id: repeater
            model: slice.items.slice(0, 3)
            HomeTileButton {
                required property int index
                required property var modelData
                objectName: "button" + (index + 1)
                // The row's first tile takes the focus that enters the row.
                focus: index === 0
                sliceItem: modelData
                sliceViewModel: slice.sliceViewModel
                width: slice.tileWidth
                KeyNavigation.right: index < repeater.count - 1 ? repeater.itemAt(index + 1) : seeAll
                KeyNavigation.left: index > 0 ? repeater.itemAt(index - 1) : null
                onActivated: item => slice.sliceViewModel.navigateToBrandCommand.Execute(item)
            }
        }

        ActionButton {
            id: seeAll
            objectName: "seeAllButton"
            anchors.verticalCenter: parent.verticalCenter
            text: Localization.text("viewallbuttondefaulttext")
            KeyNavigation.left: repeater.count > 0 ? repeater.itemAt(repeater.count - 1) : null
            Keys.onRightPressed: event => {
                slice.seeAllButtonKeyDown(Xaml.VirtualKey.Right);
                event.accepted = false;
            }
            onClicked: slice.sliceViewModel.navigateToChildViewCommand.Execute()
        }
    }
}
