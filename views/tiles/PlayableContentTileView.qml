import Rewinda.Platform.Xaml
import Rewinda.UiKit
import Rewinda.Views
// After the platform layer, whose own Behavior would hide the animation type.
import QtQuick

// The expandable episode tile: picture with the play mark on the left, texts beside it, the channel's
// logo and the expander on the right. Closed it keeps to one compact row; open it adds the summary and About.
// The list that holds it says which tile is current (`highlighted`) and which part has the focus
// (`focusedPart`: 0 play, 1 expander, 2 About in the open tile, -1 none).
PlayableContentTileViewBase {
    id: userControl

    property bool highlighted: false
    property int focusedPart: -1
    // A pointer press on one of the parts, so that the list can make this tile current.
    signal partTapped(int part)
    signal aboutRequested()

    readonly property var vm: viewModel
    readonly property bool consoleLayout: Theme.isConsole
    property real imageWidth: Theme.controlHeight * 4

    function shown(visibility) {
        return visibility === Xaml.Visibility.Visible
    }

    implicitHeight: layoutRoot.implicitHeight

    Item {
        id: layoutRoot
        objectName: "layoutRoot"
        width: parent.width
        implicitHeight: Math.max(imageAndControls.height, detailsPanel.implicitHeight, channelAndExpand.height)
                        + 2 * Theme.spacingM

        Rectangle {
            id: highlightBorder
            objectName: "HighlightBorder"
            anchors.fill: parent
            radius: Theme.radiusM
            color: userControl.highlighted ? Theme.surfaceRaised : Theme.surface
            border.color: Theme.accent
            border.width: userControl.highlighted ? Theme.focusBorderWidth / 2 : 0
            Behavior on color { ColorAnimation { duration: Theme.durationFast } }
        }

        Item {
            id: imageAndControls
            objectName: "ImageAndControls"
            x: Theme.spacingM
            y: Theme.spacingM
            width: userControl.imageWidth
            height: width * 9 / 16
            scale: playRing.growth

            FocusRing {
                id: playRing
                shown: userControl.focusedPart === 0
                radius: Theme.radiusS
                grown: shown && userControl.consoleLayout ? Theme.focusScale : 1.0
            }

            CatalogueImage {
                id: image
                objectName: "image"
                anchors.fill: parent
                placeholderColor: Theme.background
                source: userControl.vm ? ValueConverters.imageResize(userControl.vm.thumbnailImageUrl, 360, 200) : ""
            }

            Rectangle {
                id: guidanceVector
                objectName: "guidanceVector"
                visible: userControl.vm !== null && userControl.shown(userControl.vm.guidanceVisibility)
                anchors { left: parent.left; top: parent.top; margins: Theme.spacingXs }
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
                id: playIcon
                objectName: "PlayIcon"
                anchors.centerIn: parent
                width: Theme.iconSize * 1.6
                height: width
                radius: width / 2
                color: userControl.playFill
                opacity: 0.92

                Canvas {
                    id: playIconVector
                    objectName: "PlayIconVector"
                    anchors.fill: parent
                    property color foreground: userControl.playIconForeground
                    onForegroundChanged: requestPaint()
                    onPaint: {
                        const ctx = getContext("2d");
                        ctx.reset();
                        ctx.fillStyle = foreground;
                        ctx.beginPath();
                        ctx.moveTo(width * 0.4, height * 0.3);
                        ctx.lineTo(width * 0.72, height * 0.5);
                        ctx.lineTo(width * 0.4, height * 0.7);
                        ctx.closePath();
                        ctx.fill();
                    }
                }
            }

            Rectangle {
                objectName: "progress"
                visible: userControl.vm !== null && userControl.shown(userControl.vm.progressVisibility)
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: Theme.spacingXs
                color: Theme.divider
                Rectangle {
                    width: parent.width * Math.max(0, Math.min(1, userControl.vm ? userControl.vm.progress : 0))
                    height: parent.height
                    color: Theme.accent
                }
            }

            MouseArea {
                objectName: "playTapRegion"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onPressed: userControl.partTapped(0)
                PlayOnTappedBehaviour {
                    playableContent: userControl.vm ? userControl.vm.content : null
                }
            }
        }

        Column {
            id: detailsPanel
            objectName: "DetailsPanel"
            anchors {
                left: imageAndControls.right; leftMargin: Theme.spacingM
                right: channelAndExpand.left; rightMargin: Theme.spacingM
                top: parent.top; topMargin: Theme.spacingM
            }
            spacing: Theme.spacingXs

            Text {
                id: title
                objectName: "title"
                width: parent.width
                visible: text !== ""
                text: userControl.vm ? userControl.vm.title : ""
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSubtitle
                font.weight: Font.DemiBold
                wrapMode: Text.WordWrap
                maximumLineCount: userControl.isExpanded ? 3 : 1
                elide: Text.ElideRight
            }

            Text {
                objectName: "Subtitle"
                width: parent.width
                visible: userControl.vm !== null && userControl.shown(userControl.vm.subTitleVisibility) && text !== ""
                text: userControl.vm ? userControl.vm.subTitle : ""
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                elide: Text.ElideRight
            }

            Row {
                id: durationLayoutContainer
                objectName: "DurationLayoutContainer"
                spacing: Theme.spacingS

                Text {
                    id: broadcastTime2
                    objectName: "BroadcastTime2"
                    visible: userControl.vm !== null && userControl.shown(userControl.vm.broadcastTimeVisibility)
                    text: userControl.vm ? userControl.vm.broadcastTime : ""
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontCaption
                }

                Text {
                    objectName: "durationAndDays"
                    width: Math.min(implicitWidth, detailsPanel.width
                                    - (broadcastTime2.visible ? broadcastTime2.width + parent.spacing : 0))
                    elide: Text.ElideRight
                    text: userControl.vm ? userControl.vm.availabilitySummary : ""
                    color: Theme.textMuted
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontCaption
                }
            }

            // Play, Resume or Watched; the brand's latest episode says so instead.
            Item {
                id: playIconAndText
                objectName: "playIconAndText"
                width: parent.width
                height: playTextContainer.implicitHeight

                Row {
                    id: playTextContainer
                    objectName: "PlayTextContainer"
                    visible: !userControl.isLatest
                    spacing: Theme.spacingS
                    Text {
                        objectName: "PlayText"
                        visible: userControl.vm !== null && userControl.shown(userControl.vm.playTextVisibility)
                        text: Localization.text("PlayText")
                        color: userControl.highlighted ? Theme.textPrimary : Theme.textSecondary
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        font.weight: Font.DemiBold
                    }
                    Text {
                        objectName: "ResumeText"
                        visible: userControl.vm !== null && userControl.shown(userControl.vm.resumeTextVisibility)
                        text: Localization.text("ResumePlayText")
                        color: userControl.highlighted ? Theme.textPrimary : Theme.textSecondary
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        font.weight: Font.DemiBold
                    }
                    Text {
                        objectName: "WatchedText"
                        visible: userControl.vm !== null && userControl.vm.watchedTextVisibility !== undefined
                                 && userControl.shown(userControl.vm.watchedTextVisibility)
                        text: Localization.text("WatchedText")
                        color: Theme.textSecondary
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                    }
                }

                Row {
                    id: playLatestTextContainer
                    objectName: "PlayLatestTextContainer"
                    visible: userControl.isLatest
                    spacing: Theme.spacingS
                    Text {
                        objectName: "PlayLatestText"
                        text: userControl.vm !== null && userControl.shown(userControl.vm.resumeTextVisibility)
                              ? Localization.text("ResumePlayText") : Localization.text("PlayLatestText")
                        color: userControl.highlighted ? Theme.textPrimary : Theme.textSecondary
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        font.weight: Font.DemiBold
                    }
                }
            }

            // The details behind the expander.
            Column {
                id: title2Container
                objectName: "title2Container"
                visible: false
                width: parent.width
                spacing: Theme.spacingS
                topPadding: Theme.spacingXs

                Text {
                    objectName: "summary"
                    width: parent.width
                    text: userControl.vm ? userControl.vm.summary : ""
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    wrapMode: Text.WordWrap
                }

                ActionButton {
                    id: aboutButton
                    objectName: "aboutButton"
                    focusPolicy: Qt.NoFocus
                    text: Localization.text("AboutThisEpisodeHeader")
                    FocusRing { shown: userControl.focusedPart === 2; radius: Theme.radiusM }
                    onPressed: userControl.partTapped(2)
                    onClicked: userControl.aboutRequested()
                }
            }
        }

        Row {
            id: channelAndExpand
            objectName: "ChannelAndExpand"
            anchors { right: parent.right; rightMargin: Theme.spacingM; top: parent.top; topMargin: Theme.spacingM }
            spacing: Theme.spacingS

            // The channel's logo, in colour while the tile is the current one.
            Loader {
                id: channelIconContainer
                objectName: "channelIconContainer"
                readonly property bool channelShown: userControl.vm !== null
                                                    && userControl.shown(userControl.vm.broadcastChannelVisibility)
                active: channelShown && !userControl.highlighted
                visible: active
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: userControl.vm ? ChannelLogoResources.logo(userControl.vm.channelIcon) : null
            }
            Loader {
                id: channelIconFocusedContainer
                objectName: "channelIconFocusedContainer"
                active: channelIconContainer.channelShown && userControl.highlighted
                visible: active
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: userControl.vm ? ChannelLogoResources.logo(userControl.vm.channelIconFocused) : null
            }

            // The expander: a chevron that turns over when the tile is open.
            Rectangle {
                id: expander
                objectName: "Expander"
                visible: userControl.isExpanderShown
                width: Theme.controlHeight
                height: Theme.controlHeight
                radius: Theme.radiusM
                color: Theme.background
                scale: expanderRing.growth

                FocusRing { id: expanderRing; shown: userControl.focusedPart === 1; radius: Theme.radiusM }

                Canvas {
                    id: chevron
                    anchors.centerIn: parent
                    width: Theme.iconSize
                    height: Theme.iconSize
                    property color stroke: Theme.textPrimary
                    transform: Rotation {
                        id: rotateTransform
                        origin.x: chevron.width / 2
                        origin.y: chevron.height / 2
                        angle: userControl.isExpanded ? 180 : 0
                        Behavior on angle { NumberAnimation { duration: Theme.durationNormal; easing.type: Easing.OutCubic } }
                    }
                    onPaint: {
                        const ctx = getContext("2d");
                        ctx.reset();
                        ctx.strokeStyle = stroke;
                        ctx.lineWidth = Math.max(2, width / 10);
                        ctx.lineCap = "round";
                        ctx.lineJoin = "round";
                        ctx.beginPath();
                        ctx.moveTo(width * 0.22, height * 0.38);
                        ctx.lineTo(width * 0.5, height * 0.64);
                        ctx.lineTo(width * 0.78, height * 0.38);
                        ctx.stroke();
                    }
                }

                MouseArea {
                    id: tappedExpanderRegion
                    objectName: "TappedExpanderRegion"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onPressed: userControl.partTapped(1)
                    onClicked: userControl.tappedExpanderRegion()
                }
            }
        }
    }

    VisualStateGroup {
        name: "LayoutStates"
        states: [
            State {
                name: "SmallLayout"
                when: small.isActive
                PropertyChanges { target: userControl; imageWidth: Theme.controlHeight * 3 }
            },
            State {
                name: "MediumLayout"
                when: medium.isActive
                PropertyChanges { target: userControl; imageWidth: Theme.controlHeight * 4 }
            },
            State {
                name: "LargeLayout"
                when: large.isActive
                PropertyChanges { target: userControl; imageWidth: Theme.controlHeight * 5 }
            },
            State {
                name: "XboxLayout"
                when: userControl.consoleLayout
                PropertyChanges { target: userControl; imageWidth: Theme.controlHeight * 4.5 }
            }
        ]
    }
    TavioSmallSizeStateTrigger { id: small }
    TavioMediumSizeStateTrigger { id: medium }
    TavioLargeSizeStateTrigger { id: large }

    VisualStateGroup {
        name: "VisualStateGroup"
        states: [
            State {
                name: "HighlightedState"
                when: userControl.highlighted && !userControl.consoleLayout
            },
            State {
                name: "HighlightedStateForXbox"
                when: userControl.highlighted && userControl.consoleLayout
                PropertyChanges { target: title; color: Theme.highlight }
            },
            State {
                name: "NotHighlightedState"
                when: !userControl.highlighted && !userControl.consoleLayout
            },
            State {
                name: "NotHighlightedStateForXbox"
                when: !userControl.highlighted && userControl.consoleLayout
            }
        ]
    }

    VisualStateGroup {
        name: "ExpanderStates"
        states: [
            State {
                name: "ExpandedTrig"
                when: userControl.isExpanded
                PropertyChanges { target: title2Container; visible: true }
            },
            State {
                name: "DeExpandedTrig"
                when: !userControl.isExpanded
                PropertyChanges { target: title2Container; visible: false }
            }
        ]
    }
}
