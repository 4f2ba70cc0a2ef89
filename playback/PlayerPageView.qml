import QtQuick
import QtMultimedia
import Rewinda.Platform.Xaml
import Rewinda.UiKit
import Rewinda.Playback

// The player: video, the advert and buffering indications, a control panel with the timeline and its
// break markers, and the page's error states.
PlayerPageView {
    id: page
    objectName: "playerPageView"
    focus: true

    readonly property var vm: page.viewModel
    readonly property var mediaPlayer: page.player
    readonly property bool advertising: mediaPlayer !== null && mediaPlayer.isAdvertising

    function togglePlay() {
        if (!mediaPlayer || advertising)
            return
        if (mediaPlayer.isPlaying)
            mediaPlayer.Pause()
        else
            mediaPlayer.PlayResume()
    }

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                || event.key === Qt.Key_MediaTogglePlayPause) {
            page.togglePlay()
            event.accepted = true
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Item {
        id: playerGrid
        objectName: "PlayerGrid"
        anchors.fill: parent
        visible: page.playerVisible

        VideoOutput {
            id: video
            objectName: "videoOutput"
            anchors.fill: parent
            fillMode: VideoOutput.PreserveAspectFit
        }

        Binding {
            target: page.mediaPlayer
            property: "videoSink"
            value: video.videoSink
            when: page.mediaPlayer !== null
        }

        MouseArea {
            anchors.fill: parent
            onClicked: page.togglePlay()
            onDoubleClicked: if (page.mediaPlayer) page.mediaPlayer.RaiseDoubleTapped()
        }
    }

    Spinner {
        objectName: "bufferingSpinner"
        anchors.centerIn: parent
        isActive: page.mediaPlayer !== null && page.mediaPlayer.isBuffering && page.playerVisible
    }

    Text {
        id: playbackRateTextBlock
        objectName: "PlaybackRateTextBlock"
        visible: page.isXbox && text.length > 0
        anchors { top: parent.top; right: parent.right; margins: Theme.pageMargin }
        text: page.playbackRateText
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontHeading
        font.weight: Font.Bold
    }

    Rectangle {
        id: mergedGuidance
        objectName: "MergedGuidance"
        visible: false
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; margins: Theme.pageMargin }
        width: Math.min(parent.width - 2 * Theme.pageMargin, guidanceText.implicitWidth + 2 * Theme.spacingL)
        height: guidanceText.implicitHeight + 2 * Theme.spacingM
        radius: Theme.radiusM
        color: Theme.scrim
        Text {
            id: guidanceText
            anchors.fill: parent
            anchors.margins: Theme.spacingM
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: page.vm ? page.vm.guidanceText : ""
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
        }
    }

    Rectangle {
        id: controlPanel
        objectName: "ControlPanel"
        visible: page.playerVisible
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.barHeight + 2 * Theme.spacingM
        color: Theme.scrim

        Row {
            id: transport
            anchors { left: parent.left; leftMargin: Theme.pageMargin; verticalCenter: parent.verticalCenter }
            spacing: Theme.spacingM

            Rectangle {
                id: playButton
                objectName: "CustomPlayButton"
                width: Theme.controlHeight
                height: Theme.controlHeight
                radius: height / 2
                color: page.advertising ? Theme.surface : Theme.accent
                border.width: activeFocus ? Theme.focusBorderWidth : 0
                border.color: Theme.highlight
                activeFocusOnTab: true
                // Pause bars while playing, a play triangle otherwise.
                Row {
                    anchors.centerIn: parent
                    spacing: Theme.spacingXs
                    visible: page.mediaPlayer !== null && page.mediaPlayer.isPlaying
                    Rectangle { width: Theme.spacingXs; height: Theme.iconSize / 2; color: Theme.textOnAccent }
                    Rectangle { width: Theme.spacingXs; height: Theme.iconSize / 2; color: Theme.textOnAccent }
                }
                Canvas {
                    anchors.centerIn: parent
                    width: Theme.iconSize / 2
                    height: Theme.iconSize / 2
                    visible: !(page.mediaPlayer !== null && page.mediaPlayer.isPlaying)
                    onPaint: {
                        const context = getContext("2d")
                        context.reset()
                        context.fillStyle = Theme.textOnAccent
                        context.beginPath()
                        context.moveTo(0, 0)
                        context.lineTo(width, height / 2)
                        context.lineTo(0, height)
                        context.closePath()
                        context.fill()
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: page.togglePlay()
                }
                Keys.onReturnPressed: page.togglePlay()
            }
        }

        Item {
            id: timeline
            objectName: "Timeline"
            anchors {
                left: transport.right; leftMargin: Theme.spacingL
                right: parent.right; rightMargin: Theme.pageMargin
                verticalCenter: parent.verticalCenter
            }
            height: Theme.spacingS
            visible: !page.advertising
            readonly property real duration: page.mediaPlayer ? page.mediaPlayer.duration : 0

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Theme.divider
            }
            Rectangle {
                objectName: "TimelineProgress"
                height: parent.height
                radius: height / 2
                color: Theme.accent
                width: timeline.duration > 0 && page.mediaPlayer
                       ? parent.width * Math.min(1, page.mediaPlayer.position / timeline.duration) : 0
            }
            Repeater {
                objectName: "TimelineMarkers"
                model: page.mediaPlayer ? page.mediaPlayer.visualMarkerTimes : []
                Rectangle {
                    required property var modelData
                    width: Theme.spacingXs
                    height: parent.height * 2
                    anchors.verticalCenter: parent.verticalCenter
                    x: timeline.duration > 0 ? timeline.width * modelData / timeline.duration : 0
                    color: Theme.highlight
                }
            }
        }
    }

    Rectangle {
        objectName: "ErrorGrid"
        anchors.fill: parent
        color: Theme.background
        visible: page.vm !== null && (page.vm.isServiceError || page.vm.isConnectionError || page.vm.isGeoBlockingError)

        ErrorContainer {
            objectName: "ServiceErrorGrid"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.pageMargin
            isServiceError: page.vm !== null && page.vm.isServiceError
            isConnectionError: page.vm !== null && page.vm.isConnectionError
        }

        Text {
            objectName: "GeoBlockingErrorGrid"
            visible: page.vm !== null && page.vm.isGeoBlockingError
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.pageMargin
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSubtitle
            text: Localization.text("ErrorPromptContentNotFoundErrorMessage")
        }
    }

    VisualStateGroup {
        name: "AdvertisingStates"
        states: [
            State { name: "PlayingAd"; PropertyChanges { target: controlPanel; opacity: 0.6 } },
            State { name: "NotPlayingAd" }
        ]
    }
    VisualStateGroup {
        name: "MergedGuidanceStates"
        states: [
            State { name: "MergedGuidanceVisible"; PropertyChanges { target: mergedGuidance; visible: true } },
            State { name: "MergedGuidanceCollapsed" }
        ]
    }
    VisualStateGroup {
        name: "PlaybackRateStates"
        states: [
            State { name: "PlaybackRateOpen" },
            State { name: "PlaybackRateClosed" }
        ]
    }
    VisualStateGroup {
        name: "InteractiveStates"
        states: [
            State { name: "StartInteracting" },
            State { name: "StopInteracting" }
        ]
    }
}
