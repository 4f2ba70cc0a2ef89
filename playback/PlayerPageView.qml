import QtQuick
import Rewinda.UiKit
import Rewinda.Playback

PlayerPageView {
    id: page
    objectName: "playerPageView"

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.pageMargin
        spacing: Theme.spacingS

        Text {
            objectName: "brandTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: page.brandTitle
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSubtitle
        }

        Text {
            objectName: "episodeTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: page.episodeTitle
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
        }
    }
}
