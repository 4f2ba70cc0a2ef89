import QtQuick
import Rewinda.Platform.Xaml
import Rewinda.UiKit
import Rewinda.Views

// The simpler episode tile: picture with the play mark and the page's play text, the title, the running
// time and the summary. The list that holds it says whether it is the current one (`selected`).
OosPlayableContentTileViewBase {
    id: userControl

    property bool selected: false
    readonly property var vm: viewModel
    property real imageWidth: Theme.controlHeight * 4

    function shown(visibility) {
        return visibility === Xaml.Visibility.Visible
    }

    implicitHeight: layoutRoot.implicitHeight

    Item {
        id: layoutRoot
        objectName: "layoutRoot"
        width: parent.width
        implicitHeight: Math.max(imageAndControls.height, detailsPanel.implicitHeight) + 2 * Theme.spacingM

        Rectangle {
            objectName: "HighlightBorder"
            anchors.fill: parent
            radius: Theme.radiusM
            color: userControl.selected ? Theme.surfaceRaised : Theme.surface
            border.color: Theme.highlight
            border.width: userControl.selected ? Theme.focusBorderWidth : 0
        }

        Item {
            id: imageAndControls
            objectName: "ImageAndControls"
            x: Theme.spacingM
            y: Theme.spacingM
            width: userControl.imageWidth
            height: width * 9 / 16

            CatalogueImage {
                objectName: "image"
                anchors.fill: parent
                placeholderColor: Theme.background
                source: userControl.vm ? ValueConverters.imageResize(userControl.vm.thumbnailImageUrl, 360, 200) : ""
            }

            Rectangle {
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

            Row {
                objectName: "grid"
                anchors.centerIn: parent
                spacing: Theme.spacingS

                Rectangle {
                    objectName: "PlayIcon"
                    width: Theme.iconSize * 1.6
                    height: width
                    radius: width / 2
                    color: userControl.playFill

                    Canvas {
                        objectName: "PlayIconVector"
                        anchors.fill: parent
                        onPaint: {
                            const ctx = getContext("2d");
                            ctx.reset();
                            ctx.fillStyle = Theme.iconForeground;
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
                    objectName: "PlayTextContainer"
                    visible: userControl.isPlayTextContainerVisible && playText.text !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    width: playText.implicitWidth + 2 * Theme.spacingS
                    height: playText.implicitHeight + Theme.spacingXs
                    radius: Theme.radiusS
                    color: Theme.scrim
                    Text {
                        id: playText
                        objectName: "PlayText"
                        anchors.centerIn: parent
                        visible: userControl.isPlayTextVisible
                        text: userControl.playText
                        color: Theme.textPrimary
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        font.weight: Font.DemiBold
                    }
                }
            }
        }

        Column {
            id: detailsPanel
            objectName: "DetailsPanel"
            anchors {
                left: imageAndControls.right; leftMargin: Theme.spacingM
                right: parent.right; rightMargin: Theme.spacingM
                top: parent.top; topMargin: Theme.spacingM
            }
            spacing: Theme.spacingXs

            Text {
                objectName: "title"
                width: parent.width
                visible: text !== ""
                text: userControl.vm ? userControl.vm.title : ""
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSubtitle
                font.weight: Font.DemiBold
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
            Text {
                objectName: "durationAndDays"
                text: userControl.vm ? userControl.vm.availabilitySummary : ""
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontCaption
            }
            Text {
                objectName: "summary"
                width: parent.width
                text: userControl.vm ? userControl.vm.summary : ""
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                elide: Text.ElideRight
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
                when: Theme.isConsole
                PropertyChanges { target: userControl; imageWidth: Theme.controlHeight * 4.5 }
            }
        ]
    }
    TavioSmallSizeStateTrigger { id: small }
    TavioMediumSizeStateTrigger { id: medium }
    TavioLargeSizeStateTrigger { id: large }

    VisualStateGroup {
        name: "SelectedStates"
        states: [
            State { name: "SelectedState"; when: userControl.selected },
            State { name: "NotSelectedState"; when: !userControl.selected }
        ]
    }
}
