import QtQuick
import Rewinda.Platform.Xaml
import Rewinda.UiKit

// Two menu columns and the content side by side. While focus picks in a menu the columns show in full;
// while it views the content the menus narrow so the content has the room.
MultiLevelMenuContainerBase {
    id: root

    property real menuWidth: width / 4
    property real narrowMenuWidth: width / 12

    VisualStateGroup {
        name: "FocusStates"
        states: [
            State { name: "Preview" },
            State { name: "PickLevel1" },
            State { name: "PickLevel2" },
            State { name: "View0" },
            State { name: "View1"; PropertyChanges { target: menu1Host; width: root.narrowMenuWidth } },
            State {
                name: "View2"
                PropertyChanges { target: menu1Host; width: root.narrowMenuWidth }
                PropertyChanges { target: menu2Host; width: root.narrowMenuWidth }
            }
        ]
    }
    VisualStateGroup {
        name: "BackStates"
        states: [ State { name: "BackShowingState" }, State { name: "BackHiddenState" } ]
    }

    Row {
        anchors.fill: parent
        anchors.leftMargin: root.centeringMargin
        anchors.rightMargin: root.centeringMargin
        Item {
            id: menu1Host
            objectName: "T_Menu1Host"
            visible: root.menu1Visibility === Xaml.Visibility.Visible
            width: visible ? root.menuWidth : 0
            height: parent.height
            clip: true
        }
        Item {
            id: menu2Host
            objectName: "T_Menu2Host"
            visible: root.menu2Visibility === Xaml.Visibility.Visible
            width: visible ? root.menuWidth : 0
            height: parent.height
            clip: true
        }
        Item {
            objectName: "T_ContentHost"
            width: parent.width - menu1Host.width - menu2Host.width
            height: parent.height
        }
    }
}
