import QtQuick
import QtQuick.Controls
import Rewinda.Platform.Xaml
import Rewinda.Views

MenuView {
    id: page
    objectName: "menuView"
    contentFrame: content

    Rectangle {
        id: menuBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 72
        color: "#1e2226"

        Text {
            anchors { left: parent.left; leftMargin: 32; verticalCenter: parent.verticalCenter }
            text: "Rewinda"
            color: "white"
            font.pixelSize: 32
            font.bold: true
        }

        Row {
            anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter }
            spacing: 32
            Repeater {
                model: ["Home", "Catch Up", "Categories", "A-Z", "My List", "Search"]
                Text { text: modelData; color: "#d0d6dc"; font.pixelSize: 22 }
            }
        }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: menuBar.bottom; bottom: parent.bottom }
        color: "#2b3137"
    }

    Frame {
        id: content
        objectName: "contentFrame"
        anchors { left: parent.left; right: parent.right; top: menuBar.bottom; bottom: parent.bottom }
    }
}
