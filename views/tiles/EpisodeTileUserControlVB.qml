import QtQuick
import Rewinda.Platform.Xaml
import Rewinda.UiKit
import Rewinda.Views

// An episode tile: its picture with the guidance and play marks, and its texts under it.
EpisodeTileUserControlVBBase {
    id: control

    property real imageHeight: width * 200 / 360
    readonly property alias image: picture

    implicitHeight: imageHeight + Theme.spacingS + element.implicitHeight

    CatalogueImage {
        id: picture
        objectName: "tileImage"
        width: parent.width
        height: control.imageHeight
        placeholderColor: Theme.surfaceRaised
        source: control.episode ? ValueConverters.imageResize(control.episode.thumbnailImageUrl, 360, 200) : ""

        Rectangle {
            visible: element.guidanceOverlayVisibility === Xaml.Visibility.Visible
            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.spacingS }
            width: guidanceText.implicitWidth + 2 * Theme.spacingS
            height: guidanceText.implicitHeight + Theme.spacingXs
            radius: Theme.radiusS
            color: Theme.scrim
            Text {
                id: guidanceText
                anchors.centerIn: parent
                text: Localization.text("ComplianceTextHeading")
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontCaption
            }
        }

        Rectangle {
            visible: element.playVisibility === Xaml.Visibility.Visible
            anchors.centerIn: parent
            width: Theme.iconSize * 1.5
            height: width
            radius: width / 2
            color: Theme.accent
            Canvas {
                anchors.fill: parent
                onPaint: {
                    const ctx = getContext("2d");
                    ctx.reset();
                    ctx.fillStyle = Theme.textOnAccent;
                    ctx.beginPath();
                    ctx.moveTo(width * 0.4, height * 0.3);
                    ctx.lineTo(width * 0.72, height * 0.5);
                    ctx.lineTo(width * 0.4, height * 0.7);
                    ctx.closePath();
                    ctx.fill();
                }
            }
        }
    }

    ContentTile {
        id: element
        objectName: "EpisodeElement"
        anchors { left: parent.left; right: parent.right; top: picture.bottom; topMargin: Theme.spacingS }
        title: control.episode ? control.episode.brandTitle : ""
        subtitle: control.episode ? control.episode.name : ""
        summaryHeader: control.episode ? control.episode.episodeDuration : ""
        summary: control.episode ? control.episode.shortSummary : ""
        progressVisibility: ValueConverters.booleanToVisibility(control.hasResume)
        progress: control.episode ? TileConverters.episodeModelToProgress(control.episode) : 0
        nextEpisodeVisibility: ValueConverters.booleanToVisibility(control.episode ? control.episode.nextEpisode : false)
        newEpisodeVisibility: ValueConverters.booleanToVisibility(control.episode ? control.episode.newEpisode : false)
        newSeriesVisibility: ValueConverters.booleanToVisibility(control.episode ? control.episode.newSeries : false)
        aboutToExpireVisibility: ValueConverters.booleanToVisibility(control.episode ? control.episode.aboutToExpire : false)
        timeUntilExpiry: control.episode ? control.episode.timeUntilExpiry : ""
        guidanceOverlayVisibility: ValueConverters.episodeModelGuidanceToVisibility(control.episode)
        playVisibility: control.playIconVisibility
        isAutoplayCounterActive: control.isAutoplayCounterActive
        autoplayMaxCount: control.autoplayMaxCount
    }
}
