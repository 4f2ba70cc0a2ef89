import QtQuick
import Rewinda.Platform.Xaml
import Rewinda.UiKit
import Rewinda.Views

// The texts, marks and progress of a content tile, under the tile's picture.
ContentTileBase {
    id: tile

    readonly property bool hasMarks: newSeriesVisibility === Xaml.Visibility.Visible
                                     || newEpisodeVisibility === Xaml.Visibility.Visible
                                     || nextEpisodeVisibility === Xaml.Visibility.Visible
                                     || aboutToExpireVisibility === Xaml.Visibility.Visible

    implicitHeight: texts.implicitHeight

    Column {
        id: texts
        anchors { left: parent.left; right: parent.right }
        spacing: Theme.spacingXs

        Rectangle {
            objectName: "progress"
            visible: tile.progressVisibility === Xaml.Visibility.Visible
            width: parent.width
            height: Theme.spacingXs
            color: Theme.divider
            Rectangle {
                width: parent.width * Math.max(0, Math.min(1, tile.progress))
                height: parent.height
                color: Theme.accent
            }
        }

        Row {
            visible: tile.hasMarks
            spacing: Theme.spacingS
            Repeater {
                model: [
                    { shown: tile.newSeriesVisibility === Xaml.Visibility.Visible, key: "NewSeriesMark" },
                    { shown: tile.newEpisodeVisibility === Xaml.Visibility.Visible, key: "NewEpisodeMark" },
                    { shown: tile.nextEpisodeVisibility === Xaml.Visibility.Visible, key: "NextEpisodeMark" },
                    { shown: tile.aboutToExpireVisibility === Xaml.Visibility.Visible, key: "" }
                ]
                Text {
                    required property var modelData
                    visible: modelData.shown
                    text: modelData.key !== "" ? Localization.text(modelData.key) : tile.timeUntilExpiry
                    color: Theme.highlight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontCaption
                    font.weight: Font.DemiBold
                }
            }
        }

        Text {
            objectName: "title"
            width: parent.width
            text: tile.title
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSubtitle
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
            maximumLineCount: tile.maxTitleLines
            elide: Text.ElideRight
        }

        Text {
            objectName: "subtitle"
            visible: text !== ""
            width: parent.width
            text: tile.subtitle
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            elide: Text.ElideRight
        }

        Text {
            visible: text !== ""
            width: parent.width
            text: tile.summaryHeader
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontCaption
            elide: Text.ElideRight
        }

        Text {
            visible: text !== ""
            width: parent.width
            text: tile.summary
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontCaption
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
