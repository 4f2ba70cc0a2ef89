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

    RoutedEvents.onKeyDown: (e) => page.PlayerView_KeyDown(e)

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_MediaTogglePlayPause) {
            page.TogglePlayPause()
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
            objectName: "PlayerSurface"
            anchors.fill: parent
            hoverEnabled: true
            onPositionChanged: page.OnPointerMoved()
            onPressed: page.OnPointerPressed()
            onClicked: if (page.mediaPlayer) page.mediaPlayer.RaiseTapped()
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

    Column {
        id: pauseStackPanel
        objectName: "PauseStackPanel"
        visible: false
        anchors { left: parent.left; top: parent.top; margins: Theme.pageMargin }
        spacing: Theme.spacingS
        Text {
            text: page.vm ? page.vm.episodeTitle : ""
            textFormat: Text.PlainText
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
        }
        Text {
            text: page.vm ? page.vm.episodeSubtitle : ""
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSubtitle
        }
    }

    // Filled by the watch-next panel; collapsed unless one of its states opens it.
    Item {
        id: watchNextGrid
        objectName: "WatchNextGrid"
        anchors.fill: parent
        visible: false
    }

    Rectangle {
        id: controlPanel
        objectName: "ControlPanel"
        property bool shown: false
        visible: page.playerVisible && shown
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.barHeight + 2 * Theme.spacingM
        color: Theme.scrim

        Row {
            id: transport
            anchors { left: parent.left; leftMargin: Theme.pageMargin; verticalCenter: parent.verticalCenter }
            spacing: Theme.spacingM

            PlayerControlButton {
                objectName: "CustomRewindButton"
                visible: page.isXbox
                glyph: "rewind"
                QzRewindButtonBehaviour { player: page.mediaPlayer }
                Component.onCompleted: if (page.isXbox) page.Button_Loaded(this)
            }
            PlayerControlButton {
                id: playButton
                objectName: "CustomPlayButton"
                glyph: "play"
                enabled: !page.advertising
                onClicked: page.TogglePlayPause()
                QzPlayButtonBehaviour { viewModel: page.mediaPlayer }
                VisualStateGroup {
                    name: "PlayStates"
                    states: [
                        State { name: "Paused"; PropertyChanges { target: playButton; glyph: "play" } },
                        State { name: "Playing"; PropertyChanges { target: playButton; glyph: "pause" } }
                    ]
                }
                Component.onCompleted: if (page.isXbox) page.Button_Loaded(this)
            }
            PlayerControlButton {
                objectName: "CustomForwardButton"
                visible: page.isXbox
                glyph: "forward"
                QzFastForwardButtonBehaviour { player: page.mediaPlayer }
                Component.onCompleted: if (page.isXbox) page.Button_Loaded(this)
            }
        }

        Text {
            id: elapsed
            objectName: "ElapsedTime"
            anchors { left: transport.right; leftMargin: Theme.spacingL; verticalCenter: parent.verticalCenter }
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            visible: !page.advertising
            QzTimeElapsedBehavior { viewModel: page.mediaPlayer }
        }

        Item {
            id: timeline
            objectName: "Timeline"
            anchors {
                left: elapsed.right; leftMargin: Theme.spacingM
                right: total.left; rightMargin: Theme.spacingM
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

        Text {
            id: total
            objectName: "TotalDuration"
            anchors {
                right: fullscreenButton.visible ? fullscreenButton.left : parent.right
                rightMargin: fullscreenButton.visible ? Theme.spacingM : Theme.pageMargin
                verticalCenter: parent.verticalCenter
            }
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            visible: !page.advertising
            QzTotalDurationBehaviour { viewModel: page.mediaPlayer }
        }

        PlayerControlButton {
            id: fullscreenButton
            objectName: "FullscreenButton"
            visible: !page.isXbox
            anchors { right: parent.right; rightMargin: Theme.pageMargin; verticalCenter: parent.verticalCenter }
            glyph: "fullscreen"
            QzFullscreenButtonBehaviour {}
            VisualStateGroup {
                name: "FullscreenStates"
                states: [
                    State { name: "IsFullscreen"; PropertyChanges { target: fullscreenButton; glyph: "exitFullscreen" } },
                    State { name: "IsNotFullscreen"; PropertyChanges { target: fullscreenButton; glyph: "fullscreen" } }
                ]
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
            State { name: "StartInteracting"; PropertyChanges { target: controlPanel; shown: true } },
            State { name: "StopInteracting"; PropertyChanges { target: controlPanel; shown: false } }
        ]
    }
    VisualStateGroup {
        name: "PauseElementStates"
        states: [
            State { name: "PauseElementVisible"; PropertyChanges { target: pauseStackPanel; visible: true } },
            State { name: "PauseElementCollapsed" }
        ]
    }
    VisualStateGroup {
        name: "InfoPanelStates"
        states: [
            State { name: "InfoPanelOpen" },
            State { name: "InfoPanelClosed" }
        ]
    }
    VisualStateGroup {
        name: "WatchNextPanelStates"
        states: [
            State { name: "WatchNextPanelOpen"; PropertyChanges { target: watchNextGrid; visible: true } },
            State { name: "WatchNextPanelClosed" },
            State { name: "WatchNextPanelEndCreditsOpen"; PropertyChanges { target: watchNextGrid; visible: true } }
        ]
    }
}
