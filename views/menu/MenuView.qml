import QtQuick
import QtQuick.Controls
import Rewinda.Platform.Xaml
import Rewinda.UiKit
import Rewinda.Views

MenuView {
    id: page
    objectName: "menuView"
    contentFrame: content

    Rectangle {
        id: menuBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: Theme.barHeight
        color: Theme.background

        Text {
            anchors { left: parent.left; leftMargin: Theme.pageMargin; verticalCenter: parent.verticalCenter }
            text: "Rewinda"
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontHeading
            font.weight: Font.Bold
        }

        Row {
            anchors { right: parent.right; rightMargin: Theme.pageMargin; verticalCenter: parent.verticalCenter }
            spacing: Theme.spacingXl
            Repeater {
                model: ["LegendAppHome", "c3catchup", "c4genres", "AtoZSearchPageTitle", "MyRewindaFavouritesButtonTextLabel", "c1search"]
                Text {
                    required property string modelData
                    text: Localization.text(modelData)
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSubtitle
                }
            }
        }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: menuBar.bottom; bottom: parent.bottom }
        color: Theme.surface
    }

    Frame {
        id: content
        objectName: "contentFrame"
        anchors { left: parent.left; right: parent.right; top: menuBar.bottom; bottom: parent.bottom }
    }
}
